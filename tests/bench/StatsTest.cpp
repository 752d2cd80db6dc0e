#include "Stats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PercentileCase
{
    std::vector<double> values;
    double p;
    double expected;
};

TEST(Percentile, InterpolatesBetweenTheNearestRanksOfTheSortedValues)
{
    const PercentileCase cases[] = {
        {{}, 50, 0},                       // nothing measured
        {{7}, 99, 7},                      // one value is every percentile
        {{3, 1, 2}, 50, 2},                // unsorted input
        {{1, 2, 3, 4}, 50, 2.5},           // the median of an even count
        {{10, 20, 30, 40, 50}, 0, 10},     // the smallest
        {{10, 20, 30, 40, 50}, 100, 50},   // the largest
        {{10, 20, 30, 40, 50}, 95, 48},    // rank 3.8: 40 + 0.8 * 10
        {{10, 20, 30, 40, 50}, 150, 50},   // out of range: clamped
        {{10, 20, 30, 40, 50}, -5, 10},
    };
    for (const PercentileCase &c : cases)
        EXPECT_DOUBLE_EQ(bench::percentile(c.values, c.p), c.expected) << "p" << c.p << " of " << c.values.size();
}

TEST(Samples, MinMedianAndMax)
{
    bench::Samples samples;
    EXPECT_DOUBLE_EQ(samples.median(), 0);
    for (double v : {5.0, 1.0, 9.0, 3.0, 7.0, 2.0})
        samples.add(v);
    EXPECT_DOUBLE_EQ(samples.min(), 1);
    EXPECT_DOUBLE_EQ(samples.median(), 4);
    EXPECT_DOUBLE_EQ(samples.max(), 9);
}

} // namespace
