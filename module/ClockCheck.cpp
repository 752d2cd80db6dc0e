/*
 * Compares the server's time with the local time, allowing a difference in either direction, and
 * reads the local time through a replaceable function shared by the whole process.
 */
#include "ClockCheck.h"

namespace module {

namespace {

constexpr qint64 kTolerance = 3LL * 60 * 60 * 1000; // 0.125 day in milliseconds

std::function<QDateTime()> &localClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

bool ClockCheckPasses(const QDateTime &server, const QDateTime &local)
{
    // Positive when the local clock is ahead: server 10:00 and local 13:00 give 10800000, which
    // passes.
    const qint64 localAhead = server.msecsTo(local);
    return localAhead >= -kTolerance && localAhead <= kTolerance;
}

QDateTime LocalNow()
{
    return localClock() ? localClock()() : QDateTime::currentDateTime();
}

void SetLocalClock(std::function<QDateTime()> clock)
{
    localClock() = std::move(clock);
}

} // namespace module
