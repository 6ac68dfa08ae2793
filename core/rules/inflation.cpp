/*
 * Compounds the yearly rates held in the settings into one percentage and spells out the terms
 * behind it. The results for zero to five years are worked out on the first call, and later calls
 * only look one up.
 */
#include "core/rules/inflation.h"

#include "core/rules/edition.h"
#include "core/rules/settings.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace zumiro {
namespace {

constexpr int mostYears = 5;

CumulatedInflation compounded(int years)
{
    static const Settings constants;
    Fraction factor = 1;
    QStringList terms;
    // The highest number comes first and Inf0 last. With two years, rates of 10.4 and 5.6 give
    // 1.104 * 1.056 = 1.165824, so 16.5824%.
    for (int k = years - 1; k >= 0; --k) {
        const QString name = "Inf" + QString::number(k);
        factor *= 1 + constants.exact(name) / 100;
        terms << constants.text(name) + "%";
    }
    const Fraction percent = (factor - 1) * 100;
    return {percent, terms.isEmpty() ? QString() : terms.join(" + ") + " = " + percent.toString(13) + "%"};
}

} // namespace

CumulatedInflation InflatieCumulata(int sinceYear)
{
    // Asked for once per building of the town.
    static const auto byYears = [] {
        std::array<CumulatedInflation, mostYears + 1> results;
        for (int years = 0; years <= mostYears; ++years)
            results[years] = compounded(years);
        return results;
    }();
    // A year after AnFiscal takes the entry for zero years, and the clamp keeps the index inside
    // the array.
    return byYears[std::clamp(AnFiscal - sinceYear, 0, mostYears)];
}

} // namespace zumiro
