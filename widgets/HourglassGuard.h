#pragma once

namespace widgets {

// Shows the hourglass (Qt::WaitCursor) as the application's override cursor
// for its lifetime; the previous cursor comes back when it goes out of scope,
// also when an exception leaves the scope. Guards nest.
class HourglassGuard
{
public:
    HourglassGuard();
    ~HourglassGuard();
    HourglassGuard(const HourglassGuard &) = delete;
    HourglassGuard &operator=(const HourglassGuard &) = delete;

    // Restores the cursor before the end of the scope (once).
    void release();

private:
    bool m_active = false;
};

} // namespace widgets
