#pragma once

#include "platform/base/fraction.h"

namespace zumiro {

struct CumulatedInflation {
    Fraction percent;
    /// "10.4% + 5.6% = 16.5824%"; empty when no year has passed.
    QString explanation;
};

/// The inflation compounded from the given year to the fiscal year, over five years at most.
CumulatedInflation InflatieCumulata(int sinceYear);

} // namespace zumiro
