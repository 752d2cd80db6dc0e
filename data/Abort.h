#pragma once

#include <exception>

namespace data {

// The silent abort: stops the action under way without any message. Event
// handlers throw it to refuse an operation (the screens show nothing for it).
class Abort : public std::exception
{
public:
    const char *what() const noexcept override { return "operation aborted"; }
};

} // namespace data
