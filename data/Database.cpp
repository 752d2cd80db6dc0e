/*
 * Runs Oracle-dialect statements on a PostgreSQL session through libpq, over a handle lent by the
 * host or a connection opened here. execute() connects if needed, has an open cursor's owner read
 * its remaining rows, translates the text, then sends each statement through runStatement(), which
 * binds values and reuses prepared statements. Transaction control and cursor fetches go through
 * runControl() instead, which prepares nothing and leaves an open cursor alone. Both paths note
 * the transaction status and end in takeResult(), where a failure is thrown. Cached statements
 * belong to one handle and one server process.
 */
#include "Database.h"

#include "DatabaseError.h"
#include "Messages.h"
#include "OracleDialect.h"
#include "Query.h"
#include "SessionText.h"
#include "SqlTrace.h"
#include "Values.h"

#include <libpq-fe.h>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <vector>

namespace data {

namespace {

// Type OIDs that are fixed in PostgreSQL's catalog, so they need no lookup per server.
constexpr Oid TimestampOid = 1114;
constexpr Oid ByteaOid = 17;

// Never destroyed: databases owned by objects that die late (at unload) may
// still unregister themselves.
QHash<QString, Database *> &registry()
{
    // Keys are lower-cased aliases; code that adds, finds or removes an entry must lower the alias
    // first.
    static auto *aliases = new QHash<QString, Database *>;
    return *aliases;
}

// Prepared statements a session keeps at most for one database object; the
// oldest go when a new one is needed outside a transaction.
constexpr int MaxPrepared = 200;

// The server's messages come in the client encoding.
QString resultMessage(const PGresult *res, PGconn *conn, const SessionFormat &format)
{
    QString msg = res ? format.decode(PQresultErrorMessage(res)) : QString();
    // Without a result, or with a blank message in it, the connection's own message is the only
    // explanation left.
    if (msg.trimmed().isEmpty() && conn)
        msg = format.decode(PQerrorMessage(conn));
    return msg.trimmed();
}

// The default format is enough for SQLSTATE, which is plain ASCII; message texts need the
// session's format.
QString errorField(const PGresult *res, int code, const SessionFormat &format = {})
{
    return res ? format.decode(PQresultErrorField(res, code)) : QString();
}

DatabaseError errorFrom(const PGresult *res, PGconn *conn)
{
    const SessionFormat format = SessionFormat::of(conn);
    return DatabaseError::fromServer(resultMessage(res, conn, format), errorField(res, PG_DIAG_SQLSTATE),
                                     errorField(res, PG_DIAG_MESSAGE_PRIMARY, format),
                                     errorField(res, PG_DIAG_MESSAGE_DETAIL, format),
                                     errorField(res, PG_DIAG_CONTEXT, format));
}

// A text in the session's client encoding; one with a character the encoding
// lacks is refused rather than stored changed.
QByteArray encoded(const QString &text, const SessionFormat &format)
{
    bool ok = false;
    QByteArray bytes = format.encode(text, &ok);
    if (!ok)
        throw DatabaseError(Messages::textNotInEncoding(format.clientEncoding()));
    return bytes;
}

bool failed(const PGresult *res)
{
    // libpq returns no result at all when it runs out of memory or cannot send the command, so
    // null counts as a failure.
    if (!res)
        return true;
    const ExecStatusType st = PQresultStatus(res);
    // An empty query counts as success because verifyConnection() sends one on purpose.
    return st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY;
}

// One parameter as sent: text (type unknown) or typed timestamp, bytea binary.
struct Bound
{
    bool isNull = true;
    QByteArray data;
    Oid type = 0;
    int format = 0;
};

// Type 0 leaves the server to infer the parameter's type from its place in the statement. A Bound
// starts as NULL, so each branch has to clear isNull once it has a value.
Bound bind(const QVariant &v, const SessionFormat &format)
{
    Bound b;
    const int id = v.metaType().id();
    if (id == QMetaType::QDateTime || id == QMetaType::QDate) {
        // Set before the validity check, so a null date is still sent as a timestamp and shares
        // its type signature, and with it the prepared statement, with a filled one.
        b.type = TimestampOid;
        const QDateTime dt = id == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        if (dt.isValid()) {
            b.isNull = false;
            // Sent as local wall-clock time without zone or fraction of a second; a QDate arrives
            // here as the start of its day.
            b.data = dt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        }
        return b;
    }
    if (Values::isNullValue(v))
        return b;
    switch (id) {
    case QMetaType::QByteArray:
        b.data = v.toByteArray();
        // An empty byte array stays NULL and untyped, like an empty text.
        if (!b.data.isEmpty()) {
            b.isNull = false;
            b.type = ByteaOid;
            // Binary format: the bytes go as they are, with no escaping, and their length comes
            // from Binding::lengths.
            b.format = 1;
        }
        return b;
    case QMetaType::Bool:
        b.isNull = false;
        b.data = v.toBool() ? "1" : "0";
        return b;
    case QMetaType::Double:
    case QMetaType::Float:
        b.isNull = false;
        b.data = Values::numberText(v.toDouble()).toLatin1();
        return b;
    default:
        break;
    }
    if (Values::isNumeric(v)) {
        b.isNull = false;
        b.data = v.toString().toLatin1();
        return b;
    }
    const QString text = v.toString();
    if (!text.isEmpty()) { // Oracle's empty text is NULL
        b.isNull = false;
        b.data = encoded(text, format);
    }
    return b;
}

} // namespace

Database::Database(QObject *parent)
    : QObject(parent)
{
    // Statement names unique on a session that several database objects (of
    // this process, perhaps from different copies of this library) share.
    m_instance = (quint64(QRandomGenerator::global()->generate()) << 32) ^ quint64(quintptr(this));
}

Database::~Database()
{
    // Queries may outlive the database; those that last ran on it must not keep a pointer to it.
    for (const QPointer<Query> &q : std::as_const(m_dataSets)) {
        if (q && q->m_ranOn == this)
            q->m_ranOn = nullptr;
    }
    stopListening();
    if (m_conn && m_owned)
        PQfinish(m_conn);
    m_conn = nullptr;
    if (!m_alias.isEmpty()) {
        auto &reg = registry();
        const QString key = m_alias.toLower();
        // Another database may have taken the alias since; its entry has to stay.
        if (reg.value(key) == this)
            reg.remove(key);
    }
}

void Database::setAlias(const QString &alias)
{
    auto &reg = registry();
    // The old entry goes only if it is still this object's. The insert below replaces whichever
    // database held the new alias before.
    if (!m_alias.isEmpty() && reg.value(m_alias.toLower()) == this)
        reg.remove(m_alias.toLower());
    m_alias = alias;
    if (!alias.isEmpty())
        reg.insert(alias.toLower(), this);
}

Database *Database::byAlias(const QString &alias)
{
    return registry().value(alias.toLower(), nullptr);
}

void Database::setParams(const QStringList &lines)
{
    if (m_conn)
        throw DatabaseError(Messages::paramsWhileConnected());
    m_params = lines;
}

bool Database::hasParam(const QString &name) const
{
    for (const QString &line : m_params) {
        const int eq = line.indexOf(QLatin1Char('='));
        // The name must match everything before the first '=', spaces included: "user name=x"
        // matches USER NAME, "USER NAME =x" does not.
        if (eq >= 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString Database::paramValue(const QString &name) const
{
    for (const QString &line : m_params) {
        const int eq = line.indexOf(QLatin1Char('='));
        // Only the first '=' separates, so "PASSWORD=a=b" gives "a=b".
        if (eq >= 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::setBeforeConnect(std::function<void(Database &)> routine)
{
    m_beforeConnect = std::move(routine);
}

void Database::setAfterConnect(std::function<void(Database &)> routine)
{
    m_afterConnect = std::move(routine);
}

void Database::setAfterReconnect(std::function<void(Database &)> routine)
{
    m_afterReconnect = std::move(routine);
}

void Database::setCursorSettings(const QStringList &statements)
{
    m_cursorSettings = statements;
}

bool Database::isConnectionLost() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_BAD;
}

void Database::reconnect()
{
    if (!isConnectionLost())
        return;
    // Must go before PQreset closes the socket it watches.
    delete m_notifier; // the new session has a socket of its own
    m_notifier = nullptr;
    // Resets in place: the PGconn pointer stays valid for everyone who holds it, while the server
    // session behind it is new.
    PQreset(m_conn);
    m_transactionOpen = false;
    // Done before the outcome is known, since the old session's statements are gone even when the
    // new one cannot be made.
    forgetStatements();
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw DatabaseError::connectionLost(false, QString::fromUtf8(PQerrorMessage(m_conn)));
    // Before the routine, so that the channels are listened to again even if it throws.
    listenAgain();
    if (m_afterReconnect)
        m_afterReconnect(*this);
}

void Database::verifyConnection()
{
    ensureConnected();
    QElapsedTimer timer;
    timer.start();
    // An empty query makes the round trip without touching an open cursor or transaction, so the
    // rows still to come need not be read first.
    PGresult *res = PQexec(m_conn, "");
    noteTransactionStatus();
    if (failed(res))
        fail(res, QString(), {}, timer.nsecsElapsed() / 1000);
    PQclear(res);
}

void Database::attach(PGconn *handle)
{
    if (!handle || PQstatus(handle) != CONNECTION_OK)
        throw DatabaseError(Messages::invalidHandle());
    // Attaching the same foreign handle again changes nothing. A handle this object owns does not
    // stop here: detach() below deals with it first.
    if (m_conn == handle && !m_owned)
        return;
    if (m_conn)
        detach();
    m_conn = handle;
    m_owned = false;
    m_transactionOpen = false;
    // The same handle may have been reset by the host and now have another server process, which
    // knows none of the prepared names; comparing the pid catches that. If both match, the cache
    // from before a detach stays usable.
    if (m_preparedOn != handle || m_preparedPid != PQbackendPID(handle))
        forgetStatements();
}

void Database::detach()
{
    if (!m_conn)
        return;
    // The rows can be read only while the handle is still set, so this comes before everything
    // else.
    readRemainingRows();
    stopListening();
    if (m_owned) {
        PQfinish(m_conn);
        forgetStatements();
        m_preparedOn = nullptr;
    }
    m_conn = nullptr;
    m_owned = false;
    m_transactionOpen = false;
}

void Database::open()
{
    if (m_conn)
        return;
    // Runs before the parameters are read and while there is no connection, so the routine may
    // still call setParams().
    if (m_beforeConnect)
        m_beforeConnect(*this);
    // A dead peer (a cable pulled, a server host gone) is noticed within about
    // two minutes instead of the system's two hours. Given first, so that the
    // SERVER NAME's own settings win.
    std::vector<QByteArray> keys{"keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count"};
    // 60 idle seconds plus 6 probes 10 seconds apart make 120 seconds until a silent peer counts
    // as dead.
    std::vector<QByteArray> values{"1", "60", "10", "6"};
    const QString server = paramValue(QStringLiteral("SERVER NAME")).trimmed();
    if (!server.isEmpty()) {
        // A connection string or URI is passed as dbname, which libpq expands into its separate
        // settings; a plain word is taken as the name of a service.
        const bool conninfo = server.contains(QLatin1Char('=')) || server.startsWith(QLatin1String("postgresql://"))
            || server.startsWith(QLatin1String("postgres://"));
        keys.emplace_back(conninfo ? "dbname" : "service");
        values.push_back(server.toUtf8());
    }
    // For libpq the later of two equal settings wins, so a user or password given here overrides
    // one inside the SERVER NAME.
    const QString user = paramValue(QStringLiteral("USER NAME"));
    if (!user.isEmpty()) {
        keys.emplace_back("user");
        values.push_back(user.toUtf8());
    }
    const QString password = paramValue(QStringLiteral("PASSWORD"));
    if (!password.isEmpty()) {
        keys.emplace_back("password");
        values.push_back(password.toUtf8());
    }
    // Comes last so that no connection string can choose another encoding for the new session.
    keys.emplace_back("client_encoding");
    values.emplace_back("UTF8");

    // These point into keys and values, which must not change until the connect call returns.
    std::vector<const char *> k, v;
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    // libpq finds the end of both arrays by the null entry.
    k.push_back(nullptr);
    v.push_back(nullptr);

    // The final 1 asks libpq to expand dbname; with 0 a connection string would be taken as a
    // literal database name.
    PGconn *conn = PQconnectdbParams(k.data(), v.data(), 1);
    if (!conn)
        throw DatabaseError(QStringLiteral("out of memory"));
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        // A failed connection still has a PGconn to free, and its message has to be copied out
        // before that.
        PQfinish(conn);
        throw DatabaseError(msg);
    }
    PQsetNoticeProcessor(conn, dropNotices, nullptr);
    m_conn = conn;
    // Handle and ownership are set before the after-connect routine runs: it can execute
    // statements without opening again, and detach() closes the connection if it throws.
    m_owned = true;
    forgetStatements();
    if (m_afterConnect) {
        try {
            m_afterConnect(*this);
        } catch (...) {
            detach();
            throw;
        }
    }
}

void Database::close()
{
    closeDataSets();
    detach();
}

void Database::closeDataSets()
{
    // A copy, so that a query which registers or unregisters while closing cannot disturb the
    // loop.
    const QList<QPointer<Query>> sets = m_dataSets;
    for (const QPointer<Query> &q : sets) {
        if (q)
            q->close();
    }
}

QList<Query *> Database::dataSets() const
{
    QList<Query *> list;
    for (const QPointer<Query> &q : m_dataSets) {
        if (q)
            list << q.data();
    }
    return list;
}

void Database::registerDataSet(Query *query)
{
    // Entries of destroyed queries have become null and are dropped here, so the list does not
    // grow with them.
    m_dataSets.removeAll(nullptr);
    for (const QPointer<Query> &q : std::as_const(m_dataSets)) {
        if (q == query)
            return;
    }
    m_dataSets << query;
}

void Database::unregisterDataSet(Query *query)
{
    // Backwards, so that removing an entry does not shift one not yet looked at.
    for (qsizetype i = m_dataSets.size() - 1; i >= 0; --i) {
        if (m_dataSets.at(i) == query || m_dataSets.at(i).isNull())
            m_dataSets.removeAt(i);
    }
}

void Database::ensureConnected()
{
    // Opens only when there is no handle at all. A lost connection is reported instead of
    // restored, since its transaction and session state are gone and the caller has to know.
    if (!m_conn)
        open();
    else if (isConnectionLost())
        throw DatabaseError::connectionLost(m_transactionOpen, QString::fromUtf8(PQerrorMessage(m_conn)));
}

// A failure on a connection that is now gone is the loss of the connection,
// whatever libpq said about the statement.
DatabaseError Database::failureOf(const PGresult *res) const
{
    if (isConnectionLost())
        return DatabaseError::connectionLost(true, resultMessage(res, m_conn, format()));
    return errorFrom(res, m_conn);
}

void Database::noteTransactionStatus()
{
    // On a dead connection libpq no longer knows the transaction status. Keeping the last one seen
    // lets commit() report that work was lost.
    if (isConnectionLost())
        return;
    const PGTransactionStatusType st = PQtransactionStatus(m_conn);
    m_transactionOpen = st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

// Clears the client's record only and sends no DEALLOCATE. It also notes the handle and server
// process that the next entries will belong to.
void Database::forgetStatements()
{
    m_prepared.clear();
    m_preparedOrder.clear();
    m_preparedOn = m_conn;
    m_preparedPid = m_conn ? PQbackendPID(m_conn) : 0;
}

bool Database::inTransaction() const
{
    if (!m_conn)
        return false;
    if (isConnectionLost())
        return m_transactionOpen;
    // An open cursor has a transaction of its own, which would be mistaken for the caller's;
    // reading its rows to the end closes it first.
    readRemainingRows();
    const PGTransactionStatusType st = PQtransactionStatus(m_conn);
    return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

void Database::startTransaction()
{
    ensureConnected();
    readRemainingRows();
    if (inTransaction())
        throw DatabaseError(Messages::transactionActive());
    begin();
}

// BEGIN and the bound on lock waits, in one round trip.
void Database::begin()
{
    runControl(QStringLiteral("BEGIN; SET LOCAL lock_timeout = %1").arg(m_lockTimeoutMs));
}

void Database::commit()
{
    if (!inTransaction())
        return;
    if (isConnectionLost()) {
        m_transactionOpen = false;
        throw DatabaseError::connectionLost(true, QString::fromUtf8(PQerrorMessage(m_conn)));
    }
    const Result r = runControl(QStringLiteral("COMMIT"));
    // PostgreSQL answers COMMIT of a failed transaction with the tag ROLLBACK and no error, so the
    // tag is the only sign that nothing was stored.
    if (r.commandStatus() == QLatin1String("ROLLBACK"))
        throw DatabaseError(Messages::transactionRolledBack());
}

void Database::rollback()
{
    if (!inTransaction())
        return;
    if (isConnectionLost()) {
        m_transactionOpen = false; // the server ended it with the session
        return;
    }
    runControl(QStringLiteral("ROLLBACK"));
}

SessionFormat Database::format() const
{
    return SessionFormat::of(m_conn);
}

// Uses PQexec, which accepts several statements separated by semicolons and returns the last one's
// result. It must not read a cursor's remaining rows, because fetching and closing the cursor run
// through here.
Result Database::runControl(const QString &sql)
{
    const QByteArray text = encoded(sql, format());
    QElapsedTimer timer;
    timer.start();
    PGresult *res = PQexec(m_conn, text.constData());
    noteTransactionStatus();
    return takeResult(res, sql, {}, timer.nsecsElapsed() / 1000);
}

// The values of a statement's parameters as libpq takes them.
struct Database::Binding
{
    Binding(const QStringList &paramNames, const Params &params, const SessionFormat &sessionFormat)
        : names(paramNames), format(sessionFormat), bound(size_t(paramNames.size())), values(bound.size()), lengths(bound.size()),
          formats(bound.size()), types(bound.size())
    {
        for (size_t i = 0; i < bound.size(); ++i) {
            // A name that params lacks gets an invalid QVariant and so binds NULL.
            const Param *p = params.findByName(names.at(qsizetype(i)));
            Bound &b = bound[i];
            b = bind(p ? p->value() : QVariant(), format);
            // Points into the bytes held by bound, which must not be resized or changed while the
            // statement runs.
            values[i] = b.isNull ? nullptr : b.data.constData();
            // libpq reads the length only for binary values; text ends at its zero byte.
            lengths[i] = static_cast<int>(b.data.size());
            formats[i] = b.format;
            types[i] = b.type;
            // A timestamp followed by a text gives "1114,0,".
            signature += QString::number(b.type) + QLatin1Char(',');
        }
    }

    int count() const { return static_cast<int>(bound.size()); }

    // "$1 NAME='value'" for the trace.
    QStringList traced() const
    {
        QStringList texts;
        for (size_t i = 0; i < bound.size(); ++i) {
            const Bound &b = bound[i];
            const QString value = b.format == 1 ? QStringLiteral("<%1 bytes>").arg(b.data.size())
                                                : format.decode(b.data.constData(), b.data.size());
            texts << SqlTrace::paramText(QLatin1Char('$') + QString::number(i + 1) + QLatin1Char(' ')
                                             + names.at(qsizetype(i)),
                                         value, b.isNull);
        }
        return texts;
    }

    // A reference: the list of names has to outlive the Binding.
    const QStringList &names;
    const SessionFormat format;
    // Declared ahead of the vectors below, whose sizes the constructor takes from it; members are
    // initialized in the order of declaration.
    std::vector<Bound> bound;
    std::vector<const char *> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
    QString signature; // the parameters' types: a statement is prepared once per signature
};

Result Database::runStatement(const QString &sql, const QStringList &paramNames, const Params &params)
{
    const Binding binding(paramNames, params, format());
    // The separator keeps the text and the signature apart. The same text with other parameter
    // types gets a statement of its own, since the types are fixed when it is prepared.
    const QString key = sql + QChar(0x1F) + binding.signature;
    if (m_preparedOn != m_conn || m_preparedPid != PQbackendPID(m_conn))
        forgetStatements();
    QElapsedTimer timer;
    timer.start();
    PGresult *res = execPrepared(key, sql, binding, timer);
    noteTransactionStatus();
    // Taken before the parameters are turned into trace text, so the time covers only preparing
    // and running.
    const qint64 micros = timer.nsecsElapsed() / 1000;
    return takeResult(res, sql, SqlTrace::enabled() ? binding.traced() : QStringList(), micros);
}

PGresult *Database::execPrepared(const QString &key, const QString &sql, const Binding &binding,
                                 const QElapsedTimer &timer)
{
    for (int attempt = 0;; ++attempt) {
        const QByteArray name = preparedStatement(key, sql, binding, timer);
        PGresult *res = PQexecPrepared(m_conn, name.constData(), binding.count(), binding.values.data(),
                                       binding.lengths.data(), binding.formats.data(), 0);
        // At most two attempts: a second failure is returned as it is, for takeResult() to throw.
        if (!failed(res) || attempt > 0 || !mayPrepareAgain(res))
            return res;
        PQclear(res);
        // With the key forgotten, the next round prepares the text under a new number, so it
        // cannot collide with the old name if the server still has it.
        m_prepared.remove(key);
        m_preparedOrder.removeOne(key);
    }
}

// The name of the statement prepared for key, prepared now when it is not yet.
QByteArray Database::preparedStatement(const QString &key, const QString &sql, const Binding &binding,
                                       const QElapsedTimer &timer)
{
    QByteArray name = m_prepared.value(key);
    if (!name.isEmpty())
        return name;
    // Before the new statement is added, so that it cannot be among those dropped.
    evictStatements();
    // Base 36 gives only lower-case letters and digits, so DEALLOCATE can use the name unquoted;
    // instance 35 and counter 1 would give "ot_z_1".
    name = "ot_" + QByteArray::number(m_instance, 36) + '_' + QByteArray::number(++m_nextStatement);
    const QByteArray text = encoded(sql, binding.format);
    PGresult *prep = PQprepare(m_conn, name.constData(), text.constData(), binding.count(), binding.types.data());
    if (failed(prep))
        fail(prep, sql, {}, timer.nsecsElapsed() / 1000);
    PQclear(prep);
    // Recorded only after success; fail() has thrown otherwise, and the next call tries again.
    m_prepared.insert(key, name);
    m_preparedOrder.append(key);
    return name;
}

// A statement the session lost (or whose plan no longer fits a changed
// table) is prepared again once, unless a transaction is now aborted.
bool Database::mayPrepareAgain(const PGresult *res) const
{
    const QString state = errorField(res, PG_DIAG_SQLSTATE);
    // 26000 is an unknown statement name; 0A000 is what the server reports when a cached plan's
    // result type has changed. Inside a transaction block the error has already aborted it, and
    // another attempt would only fail too.
    return PQtransactionStatus(m_conn) != PQTRANS_INERROR
        && (state == QLatin1String("26000") || state == QLatin1String("0A000"));
}

Result Database::takeResult(PGresult *res, const QString &sql, const QStringList &tracedParams, qint64 microseconds)
{
    if (failed(res))
        fail(res, sql, tracedParams, microseconds);
    Result result(res, format());
    // Announcements may have come in together with the result, and the socket need not signal them
    // again.
    queueDelivery();
    if (SqlTrace::enabled())
        SqlTrace::statement(sql, tracedParams, microseconds, result.rowsAffected());
    return result;
}

void Database::fail(PGresult *res, const QString &sql, const QStringList &tracedParams, qint64 microseconds)
{
    // Built before the result is cleared, because the texts are read from it.
    const DatabaseError error = failureOf(res);
    if (res)
        PQclear(res);
    if (SqlTrace::enabled()) // the server's own text, also where the user reads words
        SqlTrace::statement(sql, tracedParams, microseconds, 0,
                            error.isLockConflict() ? error.primary() : error.message());
    throw error;
}

void Database::evictStatements()
{
    // DEALLOCATE of a name the session lost would abort a transaction: only
    // outside one.
    if (m_prepared.size() < MaxPrepared || PQtransactionStatus(m_conn) != PQTRANS_IDLE)
        return;
    // Goes down to 99 once 200 are reached, so that eviction happens now and then instead of at
    // every new statement.
    while (m_prepared.size() >= MaxPrepared / 2 && !m_preparedOrder.isEmpty()) {
        const QString key = m_preparedOrder.takeFirst();
        const QByteArray name = m_prepared.take(key);
        PGresult *res = PQexec(m_conn, ("DEALLOCATE " + name).constData());
        if (res)
            PQclear(res);
    }
}

Result Database::execute(const QString &oracleSql, const Params &params)
{
    ensureConnected();
    // Otherwise the statement would run inside the cursor's transaction and end with it.
    readRemainingRows();
    const Translation t = OracleDialect::translateCached(oracleSql);
    if (t.statements.isEmpty())
        throw DatabaseError(Messages::emptyStatement());
    if (!t.isBlock) {
        // Outside a transaction each of these statements commits by itself, so an error in a later
        // one leaves the earlier ones stored.
        Result last;
        for (const TranslatedStatement &s : t.statements)
            last = runStatement(s.sql, s.paramNames, params);
        return last;
    }

    // An anonymous block: every statement or none.
    const bool nested = inTransaction();
    // Inside the caller's transaction a savepoint undoes just the block and keeps the caller's
    // earlier work.
    if (nested)
        runControl(QStringLiteral("SAVEPOINT ot_block"));
    else
        begin();
    Result last;
    try {
        for (const TranslatedStatement &s : t.statements)
            last = runStatement(s.sql, s.paramNames, params);
    } catch (...) {
        // An error while undoing is swallowed so that the caller gets the one that made the block
        // fail.
        try {
            if (nested) {
                runControl(QStringLiteral("ROLLBACK TO SAVEPOINT ot_block"));
                // Rolling back to a savepoint keeps it defined, so it still has to be released.
                runControl(QStringLiteral("RELEASE SAVEPOINT ot_block"));
            } else {
                runControl(QStringLiteral("ROLLBACK"));
            }
        } catch (...) {
        }
        throw;
    }
    if (nested) {
        runControl(QStringLiteral("RELEASE SAVEPOINT ot_block"));
    } else {
        const Result done = runControl(QStringLiteral("COMMIT"));
        if (done.commandStatus() == QLatin1String("ROLLBACK"))
            throw DatabaseError(Messages::transactionRolledBack());
    }
    return last;
}

// --- a cursor read in pages ---------------------------------------------------

namespace {
// One fixed name is enough, since a connection has one cursor at a time.
const QString CursorName = QStringLiteral("ot_pages");
}

void Database::readRemainingRows() const
{
    // The owner reads its rows to the end, which closes the cursor.
    if (const QPointer<Query> owner = m_cursorOwner)
        owner->fetchAll();
}

bool Database::openCursor(Query *owner, const QString &oracleSql, const Params &params)
{
    ensureConnected();
    readRemainingRows();
    const Translation t = OracleDialect::translateCached(oracleSql);
    // Asked after the remaining rows were read, so an earlier cursor's transaction has ended and
    // anything but idle means a transaction of somebody else.
    if (t.isBlock || t.statements.size() != 1 || PQtransactionStatus(m_conn) != PQTRANS_IDLE)
        return false;
    const TranslatedStatement &s = t.statements.constFirst();
    try {
        // With one setting "SET LOCAL a = 1" this sends "BEGIN; SET LOCAL a = 1".
        runControl((QStringList(QStringLiteral("BEGIN")) + m_cursorSettings).join(QStringLiteral("; ")));
        runStatement(QStringLiteral("DECLARE ") + CursorName + QStringLiteral(" NO SCROLL CURSOR FOR ") + s.sql,
                     s.paramNames, params);
    } catch (...) {
        try {
            runControl(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
    // Set only now: had the owner been known earlier, a failed DECLARE would leave a query
    // expected to read rows from no cursor.
    m_cursorOwner = owner;
    return true;
}

Result Database::fetchCursor(int rows)
{
    // Goes past readRemainingRows(), which would otherwise call the owner again in the middle of
    // its own fetch.
    return runControl(QStringLiteral("FETCH %1 FROM ").arg(rows) + CursorName);
}

void Database::endPagedReads()
{
    const QList<Database *> databases = registry().values();
    for (const Database *database : databases)
        database->readRemainingRows();
}

void Database::closeCursor(Query *owner)
{
    // A query whose cursor is already closed, or that never had one, must not end a transaction
    // that is not its own.
    if (!m_cursorOwner || m_cursorOwner != owner)
        return;
    // Cleared first, so that even if the statement below fails no later call asks this query for
    // more rows.
    m_cursorOwner = nullptr;
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK)
        return;
    // Only reading happened: ending the transaction either way is the same.
    runControl(PQtransactionStatus(m_conn) == PQTRANS_INERROR ? QStringLiteral("ROLLBACK")
                                                              : QStringLiteral("COMMIT"));
}

} // namespace data
