#pragma once

#include <libpq-fe.h>

struct HostOptions;

// The host's side of the session-parameter protocol: rows "*BDE*<name>" in
// korva.korva_session, in the host's own database session. Never a password.
namespace SessionRows {
// Throws std::runtime_error with the server's text on failure.
void write(PGconn *connection, const HostOptions &options);
}
