#pragma once

#include "core/rules/units.h"

#include <algorithm>

namespace zumiro {

/// The parts of a yearly tax that fall due on Termen1 and on Termen2.
struct Instalments {
    Lei first;
    Lei second;

    bool operator==(const Instalments&) const = default;
};

/// A tax under 50 lei is due all at once; the odd leu of a larger one waits for the second deadline.
inline Instalments instalments(Lei yearlyTax)
{
    const Lei first = yearlyTax >= 50 ? (yearlyTax / 2).truncated() : yearlyTax;
    return {.first = first, .second = yearlyTax - first};
}

/// Payments go to the first instalment, so the second is the last to be paid off.
inline Instalments unpaidInstalments(Lei yearlyTax, Lei unpaid)
{
    const Lei owed = std::max<Lei>(unpaid, 0);
    const Lei second = std::min(owed, instalments(yearlyTax).second);
    return {.first = owed - second, .second = second};
}

} // namespace zumiro
