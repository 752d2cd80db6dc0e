/*
 * Runs the host's requests so that nothing thrown inside them gets out. The failure is kept as an
 * exception_ptr, so it is reported after the catch block has ended and the same object serves
 * either route.
 */
#include "ExportGuard.h"

#include <widgets/ErrorRouting.h>

#include <QApplication>
#include <QScreen>

#include <cstdio>

namespace module {

namespace {

void writeLine(const char *name, std::exception_ptr error) noexcept
{
    try {
        const QString text = widgets::ErrorRouting::messageOf(error).simplified();
        std::fprintf(stderr, "ordemtransferencia: %s: %s\n", name, text.toUtf8().constData());
    } catch (...) {
        // Building the message may itself throw, and an exception leaving a noexcept function ends
        // the process.
        std::fprintf(stderr, "ordemtransferencia: %s: failed\n", name);
    }
    std::fflush(stderr);
}

} // namespace

bool CanShowWindows()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) && QGuiApplication::primaryScreen();
}

ExportStatus RunExport(const char *name, const std::function<void()> &work) noexcept
{
    std::exception_ptr error;
    try {
        work();
        return ExportDone;
    } catch (...) {
        error = std::current_exception();
    }
    // An abort still counts as a failure for the host, but nothing is shown or written.
    if (widgets::ErrorRouting::isAbort(error))
        return ExportFailed;
    bool shown = false;
    try {
        shown = CanShowWindows();
    } catch (...) {
    }
    if (shown)
        widgets::ErrorRouting::handle(error);
    else
        writeLine(name, error);
    return ExportFailed;
}

} // namespace module
