/*
 * Gives each test its own PostgreSQL database, copied from a template and dropped at the end. The
 * cluster's settings come from the environment or a file and are read once into TestCluster, which
 * builds the connection strings used here. Without a cluster, a global gtest environment skips the
 * tests before one tries to connect. Failures of libpq calls are mostly turned into
 * std::runtime_error, while the destructor swallows them.
 */
#include "TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

namespace {

QString quoted(const QString &value)
{
    QString v = value;
    // Backslashes are doubled first; the other way round, the ones added before quotes would be
    // doubled too. The value it's becomes 'it\'s'.
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

PGconn *connectOrThrow(const QString &conninfo)
{
    PGconn *c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        // PQconnectdb() returns an object even on failure, and it must be freed. The message
        // belongs to it, so it is copied first.
        const std::string err = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test database: cannot connect: " + err);
    }
    return c;
}

void execOn(PGconn *c, const QString &sql)
{
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const std::string err = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(err);
    }
    PQclear(r);
}

} // namespace

namespace {

// The test command's environment, or else what the cluster fixture of ctest
// wrote (the same names, one NAME=value a line); empty without either.
QHash<QString, QString> clusterSettings()
{
    QHash<QString, QString> settings;
    // The host decides the source: when it is set, the file is not read, and other unset variables
    // are stored as empty texts.
    if (!qEnvironmentVariableIsEmpty("OT_TEST_PGHOST")) {
        for (const char *name : {"OT_TEST_PGHOST", "OT_TEST_PGPORT", "OT_TEST_PGUSER", "OT_TEST_TEMPLATE",
                                 "OT_TEST_PGDATA", "OT_TEST_PGBIN"})
            settings.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
        return settings;
    }
    QFile file(QStringLiteral(OT_TEST_CLUSTER_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return settings;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Splits at the first equals sign, so A=b=c gives A the value b=c. Lines without a name
        // before the sign are skipped.
        if (equals > 0)
            settings.insert(line.left(equals), line.mid(equals + 1));
    }
    return settings;
}

// Why there is no cluster; empty when there is one.
const QString &unavailableReason()
{
    // Worked out on the first call and kept, so later changes to the environment have no effect on
    // it.
    static const QString reason = [] {
        const QHash<QString, QString> settings = clusterSettings();
        if (!settings.value(QStringLiteral("OT_TEST_PGHOST")).isEmpty())
            return QString();
        const QString why = settings.value(QStringLiteral("OT_TEST_UNAVAILABLE"));
        return QStringLiteral("database tests need the test cluster (scripts/test, or ctest with its cluster fixture)")
               + (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
    }();
    return reason;
}

// Skips every test of a binary that uses the database when no cluster can be had.
class ClusterEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (TestCluster::available())
            return;
        // The line ctest reads as a skip (gtest prints none for a skipped set-up).
        std::printf("[  SKIPPED ] %s\n", qPrintable(unavailableReason()));
        GTEST_SKIP() << unavailableReason().toStdString();
    }
};

// Registers the environment during static initialization, before main() runs the tests. gtest
// takes ownership of the object, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment *const clusterEnvironment =
    ::testing::AddGlobalTestEnvironment(new ClusterEnvironment);

} // namespace

bool TestCluster::available()
{
    return unavailableReason().isEmpty();
}

const TestCluster &TestCluster::get()
{
    // If the lambda throws, the static stays uninitialized and the next call tries again.
    static const TestCluster cluster = [] {
        if (!available())
            throw std::runtime_error(unavailableReason().toStdString());
        const QHash<QString, QString> settings = clusterSettings();
        TestCluster c;
        c.host = settings.value(QStringLiteral("OT_TEST_PGHOST"));
        c.port = settings.value(QStringLiteral("OT_TEST_PGPORT"));
        if (c.port.isEmpty())
            c.port = QStringLiteral("5432");
        c.superuser = settings.value(QStringLiteral("OT_TEST_PGUSER"));
        c.templateName = settings.value(QStringLiteral("OT_TEST_TEMPLATE"));
        if (c.templateName.isEmpty())
            c.templateName = QStringLiteral("ot_template");
        c.dataDir = settings.value(QStringLiteral("OT_TEST_PGDATA"));
        c.binDir = settings.value(QStringLiteral("OT_TEST_PGBIN"));
        return c;
    }();
    return cluster;
}

QString TestCluster::conninfo(const QString &database, const QString &user) const
{
    // One arg() call with three values replaces them in a single pass, so a percent sign with a
    // digit inside a value is left as it is.
    QString s = QStringLiteral("host=%1 port=%2 dbname=%3").arg(quoted(host), quoted(port), quoted(database));
    const QString u = user.isEmpty() ? superuser : user;
    // Without a user the entry is left out, and libpq chooses its default.
    if (!u.isEmpty())
        s += QStringLiteral(" user=") + quoted(u);
    return s;
}

bool TestCluster::canRestart() const
{
    return !dataDir.isEmpty() && !binDir.isEmpty();
}

// Fast mode disconnects the clients, so connections opened before the restart are unusable after
// it. Call canRestart() first, as both directories are needed.
void TestCluster::restart() const
{
    // The cluster's owner runs its programs: as root, through runuser.
    QStringList command{binDir + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), dataDir, QStringLiteral("-l"),
                        QFileInfo(dataDir).absolutePath() + QStringLiteral("/server.log"), QStringLiteral("-m"),
                        QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                        QStringLiteral("restart")};
    if (::getuid() == 0)
        command = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QFileInfo(dataDir).owner(),
                              QStringLiteral("--")}
                  + command;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    // start() takes the list by reference, so it sees the arguments without the program whichever
    // argument is evaluated first.
    p.start(command.takeFirst(), command);
    // pg_ctl gives up after 60 s by its own -t option; the 90 s here leave it time to report that.
    if (!p.waitForFinished(90000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("test cluster: pg_ctl restart failed");
}

TestDatabase::TestDatabase()
{
    const TestCluster &cluster = TestCluster::get();
    // The prefix and 16 hexadecimal digits make 21 characters, within PostgreSQL's limit of 63
    // bytes and valid in SQL without quotes.
    m_name = QStringLiteral("ot_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    // A database cannot be created from inside itself, so this goes through the postgres database
    // and closes that connection afterwards.
    PGconn *admin = connectOrThrow(cluster.conninfo(QStringLiteral("postgres")));
    try {
        execOn(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, cluster.templateName));
    } catch (...) {
        PQfinish(admin);
        throw;
    }
    PQfinish(admin);
    m_conn = connectOrThrow(conninfo());
}

TestDatabase::~TestDatabase()
{
    for (PGconn *c : m_others)
        PQfinish(c);
    if (m_conn)
        PQfinish(m_conn);
    // An exception leaving a destructor would end the program, so a failed connection just leaves
    // the database behind.
    try {
        PGconn *admin = connectOrThrow(TestCluster::get().conninfo(QStringLiteral("postgres")));
        // FORCE ends sessions that others still hold on the database; without it they would make
        // the drop fail.
        PGresult *r = PQexec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name).toUtf8().constData());
        PQclear(r);
        PQfinish(admin);
    } catch (...) {
    }
}

void TestDatabase::terminateBackend(int pid) const
{
    PGconn *killer = connectOrThrow(conninfo());
    // The second argument makes the server wait up to 10000 ms for the backend to be gone.
    execOn(killer, QStringLiteral("select pg_terminate_backend(%1, 10000)").arg(pid));
    PQfinish(killer);
}

// The caller must join the returned thread. It holds copies of the connection string and the pid,
// so it does not use this object while running.
std::thread TestDatabase::terminateWhenBlocked(int pid) const
{
    return std::thread([info = conninfo(), pid] {
        PGconn *killer = PQconnectdb(info.toUtf8().constData());
        const QByteArray waiting = QStringLiteral("select pg_terminate_backend(pid, 10000) from pg_stat_activity "
                                                  "where pid = %1 and wait_event_type = 'Lock'")
                                       .arg(pid)
                                       .toUtf8();
        for (int tries = 0; tries < 3000; ++tries) { // 30 s at most
            PGresult *r = PQexec(killer, waiting.constData());
            // The query finds and terminates in one statement; a returned row means the backend
            // was waiting for a lock when it was read.
            const bool done = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0;
            PQclear(r);
            if (done)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        PQfinish(killer);
    });
}

QString TestDatabase::conninfo(const QString &user) const
{
    return TestCluster::get().conninfo(m_name, user);
}

PGconn *TestDatabase::connection()
{
    return m_conn;
}

// The connection stays owned by this object, whose destructor closes it; the caller must not call
// PQfinish() on it.
PGconn *TestDatabase::connectAs(const QString &user)
{
    PGconn *c = connectOrThrow(conninfo(user));
    m_others.push_back(c);
    return c;
}

void TestDatabase::exec(const QString &sql)
{
    execOn(m_conn, sql);
}

QString TestDatabase::scalar(const QString &sql)
{
    PGresult *r = PQexec(m_conn, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string err = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(err);
    }
    QString v;
    // NULL and a result without rows both leave a null QString.
    if (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

} // namespace testsupport
