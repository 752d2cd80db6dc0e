#pragma once

#include <functional>

namespace module {

// What an exported function returns to the host: the host may be written in
// any language, so no exception crosses the boundary.
enum ExportStatus : int {
    ExportDone = 0,
    ExportFailed = 1,
};

// Runs the work of the export `name`. Whatever escapes it reaches the user
// through the error routing (the error dialog once DBSync installed it) when
// the module can show a window; otherwise it becomes one line on standard
// error. Either way the host gets ExportFailed and goes on.
ExportStatus RunExport(const char *name, const std::function<void()> &work) noexcept;

// True when the process has a widget application with a screen to show on.
bool CanShowWindows();

} // namespace module
