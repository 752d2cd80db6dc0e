#include "DatabaseError.h"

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

} // namespace data
