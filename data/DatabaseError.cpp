/*
 * Builds the error objects that carry a database failure. The constructor stores the parts as
 * given, and the two factory functions then overwrite what differs for a lost connection or a
 * known SQLSTATE. Whoever changes m_message must rebuild m_what, since what() returns a pointer
 * into those bytes.
 */
#include "DatabaseError.h"

#include "Messages.h"

namespace data {

DatabaseError::DatabaseError(const QString &message, const QString &sqlState, const QString &primary,
                             const QString &detail, const QString &context)
    : m_message(message.trimmed())
    , m_sqlState(sqlState)
    , m_primary(primary.isEmpty() ? message.trimmed() : primary)
    , m_detail(detail)
    , m_context(context)
    , m_what(m_message.toUtf8())
{
}

DatabaseError DatabaseError::connectionLost(bool interrupted, const QString &libpqText)
{
    // With no primary text given, the constructor also copies this message to primary().
    DatabaseError error(interrupted ? Messages::connectionLostDuringOperation() : Messages::connectionLost(),
                        QStringLiteral("08006"), {}, libpqText.trimmed());
    error.m_connectionLost = true;
    error.m_interrupted = interrupted;
    return error;
}

DatabaseError DatabaseError::fromServer(const QString &message, const QString &sqlState, const QString &primary,
                                        const QString &detail, const QString &context)
{
    DatabaseError error(message, sqlState, primary, detail, context);
    // The replacement waits until the constructor has run: an empty primary was by then filled
    // from the server's message, so that text survives here.
    if (error.isLockConflict()) {
        error.m_message = Messages::lockConflict();
        error.m_what = error.m_message.toUtf8();
    } else if (sqlState == QLatin1String("57014")) { // query_canceled: the server's bound on a statement
        error.m_message = Messages::statementTooLong();
        error.m_what = error.m_message.toUtf8();
    }
    return error;
}

bool DatabaseError::isLockConflict() const
{
    // lock_not_available, deadlock_detected, serialization_failure
    return m_sqlState == QLatin1String("55P03") || m_sqlState == QLatin1String("40P01")
        || m_sqlState == QLatin1String("40001");
}

} // namespace data
