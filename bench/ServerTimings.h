#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <libpq-fe.h>

namespace bench {

// The order list's statement as the module sends it (translated, with its
// values bound as the module binds them), timed the way psql runs it.
struct ListStatement
{
    QByteArray sql;
    QList<QByteArray> values; // in $n order; empty = NULL
    QList<unsigned int> types;
};

// Company 1, every situation, the last `days` days up to the server's date
// (0: no period).
ListStatement listStatement(PGconn *conn, int days);

struct FetchTiming
{
    double ms = 0;
    int rows = 0;
    long long textBytes = 0; // the rows' values as text
};

// Every row, in one result.
FetchTiming fetchAll(PGconn *conn, const ListStatement &statement);
// The first `rows` rows through a cursor (transaction, declare, fetch); the
// transaction opened by `begin`.
FetchTiming fetchFirst(PGconn *conn, const ListStatement &statement, int rows, const QByteArray &begin = "BEGIN");

// Runs a command; throws on failure.
void run(PGconn *conn, const char *command);
// Connects and runs the settings (when given); throws on failure.
PGconn *connect(const QString &conninfo, const char *settings = nullptr);
// The first column of the first row as a whole number; 0 without a row.
int firstNumber(PGconn *conn, const QByteArray &sql);
// Milliseconds the statements take inside a transaction that `begin` opens
// and that is then rolled back (the transaction's own round trips not
// counted).
double msRolledBack(PGconn *conn, const QByteArray &sql, const QByteArray &begin = "BEGIN");
// The plan settings of the module's statements, as commands: `set` is "SET"
// for a session, "SET LOCAL" for a transaction.
QByteArray modulePlanSettings(const char *set);
// What opens a transaction with the plans the module's cursors use, on a
// connection whose session does not keep them (the module's own).
QByteArray beginWithModulePlans();
// What opens a transaction as `user`, on a superuser's connection.
QByteArray beginAs(PGconn *conn, const char *user);

} // namespace bench
