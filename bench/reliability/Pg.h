#pragma once

#include <QString>
#include <QStringList>

#include <libpq-fe.h>

// A libpq connection of the reliability run, closed with the object. Errors
// are results, not exceptions: a race or a kill makes statements fail by design.
class Pg
{
public:
    explicit Pg(const QString &conninfo);
    ~Pg();
    Pg(const Pg &) = delete;
    Pg &operator=(const Pg &) = delete;

    PGconn *handle() const { return m_conn; }
    bool ok() const { return PQstatus(m_conn) == CONNECTION_OK; }
    int pid() const { return PQbackendPID(m_conn); }

    struct Outcome
    {
        bool ok = false;
        QString error;  // the server's primary message
        QString state;  // SQLSTATE
        QStringList row; // first row, as text
    };
    // Runs one statement with text parameters ($1, $2, ...).
    Outcome run(const QString &sql, const QStringList &params = {});
    // First column of the first row; empty on failure or no row.
    QString value(const QString &sql, const QStringList &params = {});

    // Sends a statement without waiting; finish() collects its outcome.
    bool send(const QString &sql, const QStringList &params = {});
    Outcome finish();

private:
    static Outcome outcomeOf(PGresult *res);
    PGconn *m_conn;
};
