/*
 * Sends a caught exception to the installed handler or, when there is none or it throws, to
 * MessageService. Aborts are dropped before either is reached. An exception_ptr cannot be
 * inspected directly, so messageOf() and isAbort() rethrow it and tell the types apart by catch
 * clause.
 */
#include "ErrorRouting.h"

#include "MessageService.h"
#include "Texts.h"

#include <data/Abort.h>
#include <data/DatabaseError.h>

namespace widgets {

namespace {

ErrorRouting::Handler &installed()
{
    // Built on first use, so a handler can be set even during static initialisation.
    static ErrorRouting::Handler handler;
    return handler;
}

} // namespace

void ErrorRouting::handle(std::exception_ptr error) noexcept
{
    if (!error || isAbort(error))
        return;
    try {
        if (installed()) {
            installed()(error);
            return;
        }
    } catch (...) {
        // fall back to the default presentation of the original error
    }
    // An exception leaving a noexcept function ends the program, so a failure to show the message
    // is swallowed.
    try {
        showDefault(error);
    } catch (...) {
    }
}

void ErrorRouting::setHandler(Handler handler)
{
    installed() = std::move(handler);
}

bool ErrorRouting::hasHandler()
{
    return static_cast<bool>(installed());
}

void ErrorRouting::showDefault(std::exception_ptr error)
{
    if (!error || isAbort(error))
        return;
    MessageService::error(messageOf(error));
}

QString ErrorRouting::messageOf(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const data::Abort &) {
        return {};
    } catch (const data::DatabaseError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return Texts::unknownError();
    }
}

bool ErrorRouting::isAbort(std::exception_ptr error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const data::Abort &) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace widgets
