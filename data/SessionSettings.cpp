/*
 * Sends both settings in one PQexec, which stops at the first error, so the single result speaks
 * for both; a null handle is left alone.
 */
#include "SessionSettings.h"

#include "Database.h"
#include "DatabaseError.h"

#include <libpq-fe.h>

namespace data {

void applyStatementSettings(Database &database)
{
    PGconn *conn = database.handle();
    if (!conn)
        return;
    PGresult *res = PQexec(conn, "SET jit = off; SET plan_cache_mode = force_custom_plan");
    const bool ok = res && PQresultStatus(res) == PGRES_COMMAND_OK;
    // Copied before PQclear frees the result that owns the message.
    const QString message = QString::fromUtf8(res ? PQresultErrorMessage(res) : PQerrorMessage(conn)).trimmed();
    PQclear(res);
    if (!ok)
        throw DatabaseError(message);
}

} // namespace data
