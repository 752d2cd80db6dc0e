#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace widgets {

// The single place where an error caught in a Qt slot or event handler goes.
// No exception may cross Qt's event loop: every handler entry point of the
// screens runs its work through guard(), or catches and calls handle().
//
// The application's error dialog installs its handler; until then (and after
// setHandler({})) the default shows the error's text through
// MessageService::error. data::Abort is the silent abort and shows nothing,
// whatever handler is installed.
class ErrorRouting
{
public:
    using Handler = std::function<void(std::exception_ptr)>;

    // Routes one error. Never throws: a handler that throws falls back to the
    // default presentation of the original error.
    static void handle(std::exception_ptr error) noexcept;

    // Runs fn and routes whatever escapes it. Returns true when fn finished
    // without an exception.
    template<typename Fn>
    static bool guard(Fn &&fn) noexcept
    {
        try {
            std::forward<Fn>(fn)();
            return true;
        } catch (...) {
            handle(std::current_exception());
            return false;
        }
    }

    // Replaces the handler; an empty handler restores the default.
    static void setHandler(Handler handler);
    static bool hasHandler();

    // The default: data::Abort -> nothing; otherwise MessageService::error(messageOf(error)).
    static void showDefault(std::exception_ptr error);

    // The user-facing text of an error: a data::DatabaseError's message, a
    // std::exception's what() (UTF-8), or a generic text for anything else.
    // Empty for data::Abort.
    static QString messageOf(std::exception_ptr error);
    static bool isAbort(std::exception_ptr error);
};

} // namespace widgets
