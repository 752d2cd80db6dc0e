/*
 * Wraps two libpq needs: the escaped name is copied before PQfreemem releases libpq's buffer, and
 * notices go nowhere.
 */
#include "SessionText.h"

#include <libpq-fe.h>

namespace data {

QByteArray quotedIdentifier(PGconn *conn, const QString &name)
{
    const QByteArray bytes = name.toUtf8();
    char *quoted = PQescapeIdentifier(conn, bytes.constData(), size_t(bytes.size()));
    if (!quoted)
        return {};
    QByteArray out(quoted);
    PQfreemem(quoted);
    return out;
}

void dropNotices(void *, const char *)
{
}

} // namespace data
