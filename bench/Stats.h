#pragma once

#include <QElapsedTimer>

#include <functional>
#include <vector>

namespace bench {

// The measurements of one figure.
class Samples
{
public:
    void add(double value) { m_values.push_back(value); }
    bool empty() const { return m_values.empty(); }
    // 0 when there are none.
    double min() const;
    double median() const;
    double max() const;

private:
    std::vector<double> m_values;
};

// The p-th percentile (0..100) of a set of measurements, interpolated
// between the two nearest ranks (0 when there are none); the 50th is the median.
double percentile(std::vector<double> values, double p);

// Runs the module's measurement and its reference alternately (module,
// reference, module, ...), `runs` times each, so that both meet the same
// moments of a busy machine.
void interleave(int runs, const std::function<void()> &module, const std::function<void()> &reference);

// Resident memory of this process, as it holds it.
long long residentBytes();
// The most resident memory this process held since it started or since the
// peak was last reset (the kernel's high-water mark).
long long peakResidentBytes();
void resetPeakResident();

// Milliseconds since the timer started, with fractions.
inline double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace bench
