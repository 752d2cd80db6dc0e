#pragma once

#include <QDateTime>

#include <functional>

namespace module {

// The modal screen opens only when the server's clock and the local clock
// agree within three hours (0.125 day); exactly three hours still passes.
bool ClockCheckPasses(const QDateTime &server, const QDateTime &local);

// The local clock; tests replace it (an empty function restores the real one).
QDateTime LocalNow();
void SetLocalClock(std::function<QDateTime()> clock);

} // namespace module
