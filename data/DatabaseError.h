#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace data {

// An error of the database or of the data-access layer itself. message() is
// the server's text as libpq reports it ("ERROR:  ...\nDETAIL:  ..."), trimmed;
// the other parts are the fields of the server's report when there is one.
// Client-side failures (an update that changes no row, an unknown field or
// parameter name, a closed data set) carry only a message.
class DatabaseError : public std::exception
{
public:
    explicit DatabaseError(const QString &message, const QString &sqlState = {},
                           const QString &primary = {}, const QString &detail = {},
                           const QString &context = {});

    QString message() const { return m_message; }
    QString sqlState() const { return m_sqlState; }
    // The primary message alone; for a client-side error, the message.
    QString primary() const { return m_primary; }
    QString detail() const { return m_detail; }
    QString context() const { return m_context; }

    // The connection to the server is gone (the server ended the session, was
    // restarted or cannot be reached). message() says so in words; detail()
    // holds libpq's own text. interrupted() tells that a statement or a
    // transaction was under way: none of it was done.
    static DatabaseError connectionLost(bool interrupted, const QString &libpqText);
    bool isConnectionLost() const { return m_connectionLost; }
    bool interrupted() const { return m_interrupted; }

    // An error the server reported. When another session stood in the way (a
    // lock not granted in time, a deadlock, a serialization failure), or the
    // server stopped a statement that ran past its bound, the message says so
    // in words and primary() keeps the server's own text.
    static DatabaseError fromServer(const QString &message, const QString &sqlState, const QString &primary,
                                    const QString &detail, const QString &context);
    // Another session stood in the way: the statement, and the transaction it
    // ran in, did nothing; the same action can simply be repeated.
    bool isLockConflict() const;

    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QString m_sqlState;
    QString m_primary;
    QString m_detail;
    QString m_context;
    QByteArray m_what;
    bool m_connectionLost = false;
    bool m_interrupted = false;
};

} // namespace data
