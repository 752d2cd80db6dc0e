/*
 * Prints the figures as aligned text on standard output, one row for each comparison. Medians
 * decide the ratio and the verdict; minimum and maximum are shown for the spread. The widths in
 * the formats match those of the column headings, so they have to be changed together.
 */
#include "Report.h"

#include <cstdarg>
#include <cstdio>

namespace bench {

namespace {

// "min / median / max unit", aligned.
void printSamples(const Samples &s, const char *unit)
{
    // Widths are minimums: a longer number is printed whole and pushes the rest of its row to the
    // right.
    std::printf("%8.1f /%8.1f /%8.1f %-2s", s.min(), s.median(), s.max(), unit);
}

const char *verdict(bool met)
{
    return met ? "met" : "missed";
}

} // namespace

void Report::header(int runs)
{
    std::printf("ot-bench: %d runs of each figure, module and reference runs interleaved; company 1, every "
                "situation\n",
                runs);
    std::printf("%-38s %-30s  %-36s %-30s %7s  %s\n", "What", "module: min / median / max", "reference",
                "min / median / max", "ratio", "target");
}

// The arguments must match the format as with printf, since they are passed straight to vprintf.
void Report::section(const char *format, ...)
{
    std::printf("\n");
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
}

void Report::ratio(const char *what, const Samples &module, const char *unit, const char *against,
                   const Samples &reference, double target)
{
    // A reference median of 0 gives a ratio of 0, which would pass a plain comparison with the
    // target; the verdict therefore tests the reference too and says "missed". It compares the
    // unrounded ratio, so 1.504 prints as 1.50x and still misses 1.5.
    const double r = reference.median() > 0 ? module.median() / reference.median() : 0;
    std::printf("  %-36s ", what);
    printSamples(module, unit);
    std::printf("  %-36s ", against);
    printSamples(reference, unit);
    std::printf(" %6.2fx  <= %gx %s\n", r, target, verdict(reference.median() > 0 && r <= target));
    // Flushed row by row so that progress shows even when the output goes to a file or pipe.
    std::fflush(stdout);
}

void Report::compare(const char *what, const Samples &module, const char *unit, const char *against,
                     const Samples &reference)
{
    const double r = reference.median() > 0 ? module.median() / reference.median() : 0;
    std::printf("  %-36s ", what);
    printSamples(module, unit);
    std::printf("  %-36s ", against);
    printSamples(reference, unit);
    std::printf(" %6.2fx  (no target)\n", r);
    std::fflush(stdout);
}

void Report::bound(const char *what, const Samples &module, const char *unit, double limit)
{
    std::printf("  %-36s ", what);
    printSamples(module, unit);
    // Empty strings fill the reference and ratio columns, keeping the limit under the target
    // heading.
    std::printf("  %-36s %30s %7s  <= %g %s %s\n", "(a fixed bound)", "", "", limit, unit,
                verdict(module.median() <= limit));
    std::fflush(stdout);
}

} // namespace bench
