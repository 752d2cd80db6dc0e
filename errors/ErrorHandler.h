#pragma once

namespace errors {

// Creates F_Erro when it is not there yet (at module start-up); it is not shown.
void CreateErrorDialog();
// Destroys F_Erro, clearing the global first.
void FreeErrorDialog();

// Makes F_Erro's Translate the place every error caught in a handler of the
// module's screens goes to. While F_Erro does not exist, errors are shown
// plainly.
void InstallErrorHandler();

} // namespace errors
