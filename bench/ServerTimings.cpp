/*
 * Times statements directly through libpq, with no screen involved. listStatement translates the
 * order list's SQL and binds its values, and fetchAll or fetchFirst then times that statement,
 * whole or by its first page. msRolledBack times other SQL inside a transaction that it undoes,
 * and the begin strings built here choose that transaction's plan settings or user. Failures
 * surface as std::runtime_error carrying libpq's message.
 */
#include "ServerTimings.h"

#include "Stats.h"

#include <data/OracleDialect.h>
#include <frame/SessionSetUp.h>
#include <transfer/Statements.h>

#include <QDate>
#include <QElapsedTimer>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

PGresult *exec(PGconn *conn, const QByteArray &sql, const ListStatement &s)
{
    // The pointers refer to the bytes held in s.values, so s must outlive the call. An empty value
    // becomes a null pointer, which libpq sends as NULL.
    std::vector<const char *> values;
    for (const QByteArray &v : s.values)
        values.push_back(v.isEmpty() ? nullptr : v.constData());
    return PQexecParams(conn, sql.constData(), int(values.size()), s.types.constData(), values.data(), nullptr,
                        nullptr, 0);
}

// On failure the result is cleared here before throwing; on success it stays the caller's to
// clear. The message is copied first because libpq reuses its buffer.
void check(PGresult *res, PGconn *conn)
{
    const ExecStatusType st = PQresultStatus(res);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        const std::string message = PQerrorMessage(conn);
        PQclear(res);
        throw std::runtime_error(message);
    }
}

} // namespace

void run(PGconn *conn, const char *command)
{
    PGresult *res = PQexec(conn, command);
    check(res, conn);
    PQclear(res);
}

PGconn *connect(const QString &conninfo, const char *settings)
{
    PGconn *conn = PQconnectdb(conninfo.toUtf8().constData());
    // libpq returns a connection object even when connecting fails, so it is finished here. On
    // success the caller must finish it.
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error(message);
    }
    if (settings)
        run(conn, settings);
    return conn;
}

int firstNumber(PGconn *conn, const QByteArray &sql)
{
    PGresult *r = PQexec(conn, sql.constData());
    check(r, conn);
    // A NULL value reads as empty text and so also gives 0.
    const int value = PQntuples(r) ? QByteArray(PQgetvalue(r, 0, 0)).toInt() : 0;
    PQclear(r);
    return value;
}

double msRolledBack(PGconn *conn, const QByteArray &sql, const QByteArray &begin)
{
    run(conn, begin.constData());
    QElapsedTimer timer;
    timer.start();
    PGresult *r = PQexec(conn, sql.constData());
    // The clock stops before the status is examined and before ROLLBACK, so neither adds to the
    // figure.
    const double elapsed = ms(timer);
    const ExecStatusType status = PQresultStatus(r);
    // Copied before ROLLBACK, whose own outcome would replace the message. Throwing waits until
    // after it, so a failed statement does not leave the transaction open.
    const std::string message = PQerrorMessage(conn);
    PQclear(r);
    run(conn, "ROLLBACK");
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        throw std::runtime_error(message);
    return elapsed;
}

// Joins the settings without a trailing semicolon: a = 1 and b = 2 with "SET LOCAL" give "SET
// LOCAL a = 1; SET LOCAL b = 2". PQexec accepts several commands in one string, so run can send
// them after a BEGIN.
QByteArray modulePlanSettings(const char *set)
{
    QByteArray commands;
    for (const frame::SessionSetting &s : frame::planSettings())
        commands += QByteArray(commands.isEmpty() ? "" : "; ") + set + ' ' + s.name + " = " + s.value;
    return commands;
}

QByteArray beginWithModulePlans()
{
    return "BEGIN; " + modulePlanSettings("SET LOCAL");
}

QByteArray beginAs(PGconn *conn, const char *user)
{
    char *quoted = PQescapeIdentifier(conn, user, std::strlen(user));
    // SET LOCAL lasts until the transaction ends, so the connection then returns to its own user.
    const QByteArray begin = QByteArray("BEGIN; SET LOCAL SESSION AUTHORIZATION ") + quoted;
    PQfreemem(quoted);
    return begin;
}

ListStatement listStatement(PGconn *conn, int days)
{
    // The server's date is used, so the period does not depend on this machine's clock.
    PGresult *today = PQexec(conn, "select current_date");
    check(today, conn);
    const QDate last = QDate::fromString(QString::fromLatin1(PQgetvalue(today, 0, 0)), Qt::ISODate);
    PQclear(today);

    const data::Translation t =
        data::OracleDialect::translateCached(transfer::Statements::ordens().join(QLatin1Char('\n')));
    const data::TranslatedStatement &st = t.statements.constFirst();
    ListStatement s;
    s.sql = st.sql.toUtf8();
    for (const QString &name : st.paramNames) {
        // Parameters not recognised below get 1 with type 0, which leaves the type to the server.
        QByteArray value = "1";
        unsigned int type = 0;
        if (name.compare(QLatin1String("PERIODO"), Qt::CaseInsensitive) == 0) {
            value = days > 0 ? "1" : "0";
        } else if (name.startsWith(QLatin1String("DATA_"), Qt::CaseInsensitive)) {
            type = 1114; // timestamp, as the module binds dates
            // With 30 days on the 31st, the start is the 1st and the end the 31st, both at
            // midnight. With 0 days the dates stay empty, and exec sends them as NULL.
            const QDate day = name.endsWith(QLatin1String("INICIAL"), Qt::CaseInsensitive) ? last.addDays(-days) : last;
            value = days > 0 ? day.toString(Qt::ISODate).toLatin1() + " 00:00:00" : QByteArray();
        }
        s.values << value;
        s.types << type;
    }
    return s;
}

FetchTiming fetchAll(PGconn *conn, const ListStatement &statement)
{
    FetchTiming t;
    QElapsedTimer timer;
    timer.start();
    PGresult *res = exec(conn, statement.sql, statement);
    check(res, conn);
    // Taken before the lengths are summed, so that loop is not counted.
    t.ms = ms(timer);
    t.rows = PQntuples(res);
    const int columns = PQnfields(res);
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < columns; ++c)
            t.textBytes += PQgetlength(res, r, c);
    PQclear(res);
    return t;
}

FetchTiming fetchFirst(PGconn *conn, const ListStatement &statement, int rows, const QByteArray &begin)
{
    FetchTiming t;
    QElapsedTimer timer;
    timer.start();
    run(conn, begin.constData());
    // A cursor without WITH HOLD exists only inside a transaction, so begin must open one. COMMIT
    // closes the cursor, which frees its name for the next call.
    PGresult *declared = exec(conn, "DECLARE bench_rows NO SCROLL CURSOR FOR " + statement.sql, statement);
    check(declared, conn);
    PQclear(declared);
    PGresult *page = PQexec(conn, QByteArray("FETCH " + QByteArray::number(rows) + " FROM bench_rows").constData());
    check(page, conn);
    t.ms = ms(timer);
    t.rows = PQntuples(page);
    PQclear(page);
    run(conn, "COMMIT");
    return t;
}

} // namespace bench
