#pragma once

#include "core/rules/rows.h"
#include "core/rules/settings.h"

// The yearly tax on a building, by articles 457 to 460 of the Fiscal Code.

namespace zumiro {

/// A building's tax, with the steps that its calculation sheet shows.
struct BuildingTax {
    /// The tax of the year in whole lei; 0 in the year in which the building enters the records.
    Lei IMPOZIT;
    /// The same to two decimals, as the registers of buildings show it: the exact tax rounded, yet
    /// never a figure that rounds to another whole leu than IMPOZIT.
    Lei exactYearTax;
    /// The taxable value, to two decimals.
    Lei VALIMPOZ;

    Fraction inflationPercent;
    /// The yearly rates that inflationPercent compounds, when it compounds any.
    QString inflationExplained;
    QDate evaluationExpiry;
    bool evaluationExpired = false;
    Fraction value;
    Fixed quotaPercent;
    Fraction luxuryTax;
    /// Before rounding, and whatever the year of entry.
    Fraction exactTax;

    Fraction taxAtQuota() const { return value * quotaPercent / 100; }
};

enum class BuildingUse { Residential, NonResidential, Unknown };

/// By the first letter of TIPC. Imported buildings have none, and are dwellings.
BuildingUse buildingUse(const Pag2& building);

/// DATAEVAL; a building that has none counts as evaluated long ago.
QDate evaluationDate(const Pag2& building);

/// A building of unknown use has neither value nor tax. A sold one keeps its tax for the year.
BuildingTax CalcImpozitCladire(const Pag2& building, bool naturalPerson, const Settings& settings);

/// The value of a square metre in lei, by destination, material and utilities.
Fixed ValoareMpCladire(const Pag2& building);
/// An unknown zone counts as "A", and a rank outside 0 to 5 as the nearest one.
Fixed CoefZonaRang(const QString& ZONA, int RANG);
/// What is left of the value after the reduction for age.
Fixed CoefVechime(int ANUL);

/// 1.1 for 10 %.
inline Fraction raisedBy(const Fraction& percent)
{
    return 1 + percent / 100;
}

} // namespace zumiro
