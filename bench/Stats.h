#pragma once

#include <QElapsedTimer>
#include <vector>

namespace bench {

// The median of a set of measurements (0 when there are none).
double median(std::vector<double> values);

// The p-th percentile (0..100) of a set of measurements, interpolated
// between the two nearest ranks (0 when there are none); the 50th is the median.
double percentile(std::vector<double> values, double p);

// Resident memory of this process, after giving freed heap back.
long long residentBytes();

// Milliseconds since the timer started, with fractions.
inline double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace bench
