/*
 * Summarises timings and reads this process's memory use from Linux's /proc. Samples takes its
 * median from percentile, which sorts its own copy, so the samples keep the order they were added
 * in. For a peak over one stretch of work, call resetPeakResident before it and peakResidentBytes
 * after.
 */
#include "Stats.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <unistd.h>

namespace bench {

double Samples::min() const
{
    return m_values.empty() ? 0 : *std::min_element(m_values.begin(), m_values.end());
}

double Samples::max() const
{
    return m_values.empty() ? 0 : *std::max_element(m_values.begin(), m_values.end());
}

double Samples::median() const
{
    return percentile(m_values, 50);
}

void interleave(int runs, const std::function<void()> &module, const std::function<void()> &reference)
{
    for (int i = 0; i < runs; ++i) {
        module();
        reference();
    }
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // For 10, 20, 40 and p = 75 the rank is 1.5, halfway between 20 and 40, which gives 30.
    const double rank = std::clamp(p, 0.0, 100.0) / 100 * double(values.size() - 1);
    const size_t below = size_t(rank);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - double(below));
}

long long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    // statm counts in pages, hence the page size.
    return resident * sysconf(_SC_PAGESIZE);
}

long long peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long long kilobytes = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kilobytes;
            break;
        }
        // Skips the rest of the line, so the next word read is again a key.
        status.ignore(1 << 12, '\n');
    }
    return kilobytes * 1024;
}

void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace bench
