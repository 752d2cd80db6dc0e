#pragma once

// The libpq handles the data layer's headers name, declared as libpq declares
// them, so that only the layer's sources include libpq itself.
struct pg_conn;
struct pg_result;
typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace data {

// A PostgreSQL type's object identifier (libpq's Oid).
using TypeOid = unsigned int;

} // namespace data
