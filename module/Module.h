#pragma once

#include <data/PgHandles.h>

namespace module {

// The module's side of the host boundary. The exported C functions forward
// here; tests call these directly.

// Adopts the host's open connection (never closed by the module), consumes
// the host's session-parameter rows, sets up the session (SetUpSession) and
// selects the interface language. These functions throw; the exports do not.
void DBSync(PGconn *hostConnection);

// Opens the transfer-order list: modal after the clock check, or modeless.
void Ex_F_OrdemTransferencia(bool modal);

// Releases the module's global objects before the host unloads it.
void LibExit();

// The start-up block: creates the application object when the host has none,
// then the global objects. Runs once; every export makes sure it ran.
void EnsureStarted();
bool IsStarted();

} // namespace module
