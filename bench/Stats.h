#pragma once

#include <QElapsedTimer>
#include <vector>

namespace bench {

// The median of a set of measurements (0 when there are none).
double median(std::vector<double> values);

// Resident memory of this process, after giving freed heap back.
long long residentBytes();

// Milliseconds since the timer started, with fractions.
inline double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace bench
