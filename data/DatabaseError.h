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

    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QString m_sqlState;
    QString m_primary;
    QString m_detail;
    QString m_context;
    QByteArray m_what;
};

} // namespace data
