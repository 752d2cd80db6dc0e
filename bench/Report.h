#pragma once

#include "Stats.h"

namespace bench {

// The printed figures: min / median / max of the module beside its reference,
// the ratio of the medians, the target and whether the median meets it.
class Report
{
public:
    // The column headings.
    static void header(int runs);
    // A blank line and a heading (printf format).
    static void section(const char *format, ...);

    // module against reference, target the highest ratio allowed.
    static void ratio(const char *what, const Samples &module, const char *unit, const char *against,
                      const Samples &reference, double target);
    // module against reference where there is no target: what explains a figure.
    static void compare(const char *what, const Samples &module, const char *unit, const char *against,
                        const Samples &reference);
    // module against a fixed bound in its own unit.
    static void bound(const char *what, const Samples &module, const char *unit, double limit);
};

} // namespace bench
