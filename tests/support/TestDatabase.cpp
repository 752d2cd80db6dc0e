#include "TestDatabase.h"

#include <QUuid>
#include <stdexcept>

namespace testsupport {

namespace {

QString quoted(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

PGconn *connectOrThrow(const QString &conninfo)
{
    PGconn *c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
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

const TestCluster &TestCluster::get()
{
    static const TestCluster cluster = [] {
        TestCluster c;
        c.host = qEnvironmentVariable("OT_TEST_PGHOST");
        c.port = qEnvironmentVariable("OT_TEST_PGPORT", QStringLiteral("5432"));
        c.superuser = qEnvironmentVariable("OT_TEST_PGUSER");
        c.templateName = qEnvironmentVariable("OT_TEST_TEMPLATE", QStringLiteral("ot_template"));
        if (c.host.isEmpty())
            throw std::runtime_error("database tests need the test cluster: run them through scripts/test");
        return c;
    }();
    return cluster;
}

QString TestCluster::conninfo(const QString &database, const QString &user) const
{
    QString s = QStringLiteral("host=%1 port=%2 dbname=%3").arg(quoted(host), quoted(port), quoted(database));
    const QString u = user.isEmpty() ? superuser : user;
    if (!u.isEmpty())
        s += QStringLiteral(" user=") + quoted(u);
    return s;
}

TestDatabase::TestDatabase()
{
    const TestCluster &cluster = TestCluster::get();
    m_name = QStringLiteral("ot_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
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
    try {
        PGconn *admin = connectOrThrow(TestCluster::get().conninfo(QStringLiteral("postgres")));
        PGresult *r = PQexec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name).toUtf8().constData());
        PQclear(r);
        PQfinish(admin);
    } catch (...) {
    }
}

QString TestDatabase::conninfo(const QString &user) const
{
    return TestCluster::get().conninfo(m_name, user);
}

PGconn *TestDatabase::connection()
{
    return m_conn;
}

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
    if (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

} // namespace testsupport
