#pragma once

#include "PgHandles.h"

#include <QByteArray>
#include <QString>

namespace data {

// A name quoted as an identifier for the session (LISTEN "a channel");
// empty when libpq cannot quote it.
QByteArray quotedIdentifier(PGconn *conn, const QString &name);

// A notice processor that drops the server's notices: a session of the
// module prints nothing of its own to the host's output.
void dropNotices(void *, const char *);

} // namespace data
