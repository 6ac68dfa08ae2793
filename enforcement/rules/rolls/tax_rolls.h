#pragma once

#include "core/rules/grouping.h"
#include "core/rules/settings.h"
#include "enforcement/rules/selections.h"

#include <array>

// The lines of the land roll, the cumulated roll and the lists of buildings. They point into the
// RollSources that they came from.

namespace zumiro {

/// A line that the yearly assessment wrote for one of the four taxes.
struct AssessedTaxLine {
    Id IDGOS = 0;
    int tax = 0; ///< in GrupeImpozite
    Lei SUMA2;
};

/// The tables that one roll reads. Those that it does not need stay empty.
struct RollSources {
    ByTaxpayer<Gospodar> taxpayers;
    ByTaxpayer<Pag4> intravilan;
    ByTaxpayer<Pag1> extravilan;
    ByTaxpayer<Pag2> buildings;
    ByTaxpayer<AssessedTaxLine> assessed;
    ByTaxpayer<ScVeterani> exemptions;
};

struct TaxedArea {
    Fixed area;
    Lei tax;
};

struct LandRollLine {
    const Gospodar* owner = nullptr;
    /// The yards in square metres, then the eight categories in hectares.
    std::array<TaxedArea, 9> intravilan;
    /// Without the vineyards and orchards that do not bear yet.
    std::array<TaxedArea, 9> extravilan;

    Lei intravilanTax() const { return sumOf(intravilan, &TaxedArea::tax); }
    Lei extravilanTax() const { return sumOf(extravilan, &TaxedArea::tax); }
};

/// By roll number, at the rates in force and without exemptions. `SiZero` keeps those with no land tax.
std::vector<LandRollLine> landRollLines(const RollSources& town, const RollSelection& selection,
                                        const Settings& settings);

struct CumulatedRollLine {
    const Gospodar* owner = nullptr;
    /// Residential dwellings and annexes, then non-residential ones.
    std::array<int, 4> buildings{};
    /// Yards, arable land, pastures with hayfields, vineyards, orchards, woods, water, unproductive land.
    std::array<Fixed, 8> intravilan;
    /// Arable land, pastures, vineyards, orchards, woods, built land, water without and with fish farms.
    std::array<Fixed, 8> extravilan;
    /// As assessed, with what exemptions waived added back; in the order of GrupeImpozite.
    std::array<Lei, 4> taxes;
};

/// By roll number. Files with the same roll number, name and code make one line, and a file without a
/// roll number makes none.
std::vector<CumulatedRollLine> cumulatedRollLines(const RollSources& town, const TaxpayerFilter& filter);

struct ListedBuilding {
    /// Null when the taxpayer's file has been deleted.
    const Gospodar* owner = nullptr;
    const Pag2* building = nullptr;
};

/// The buildings that entered before the fiscal year, by locality, roll number and their own number.
/// `SiZero` keeps those whose use was never stated.
std::vector<ListedBuilding> buildingRollLines(const RollSources& town, const RollSelection& selection);

/// What the roll marks as "Evaluata". For a legal person it counts three years, whatever the tax does.
bool countsAsEvaluated(const Pag2& building, bool naturalPerson);

enum class EvaluationState { ExpiresThisYear, Expired };

/// The non-residential buildings to be evaluated again, in the order of the roll. Those that must be
/// evaluated this year include those that should have been already.
std::vector<ListedBuilding> buildingsToEvaluate(const RollSources& town, PersonType type,
                                                EvaluationState state, const Settings& settings);

} // namespace zumiro
