/*
 * Builds the land roll, the cumulated roll and the lists of buildings from the tables in
 * RollSources. The two rolls start from the taxpayers, which taxpayersByRoll filters and sorts,
 * and look up the land, buildings and taxes of each by IDGOS. The lists of buildings go the other
 * way, from building to owner, so that a building without a taxpayer can still appear. The lines
 * point into RollSources, which must outlive them unchanged.
 */
#include "enforcement/rules/rolls/tax_rolls.h"

#include "core/rules/taxes.h"
#include "enforcement/rules/list_lines.h"
#include "register/rules/land_tax.h"

namespace zumiro {

namespace {

constexpr int naturalEvaluationYears = 5;
// Used only by countsAsEvaluated; buildingsToEvaluate takes the years for other than natural
// persons from the setting EvalPJAni.
constexpr int legalEvaluationYearsInRoll = 3;

Fixed totalArea(std::span<const Fixed> zones)
{
    return sumOf(zones, std::identity());
}

// QDate orders an invalid date before every valid one, so without the first test a missing date
// would pass as an early one.
bool isBefore(QDate day, QDate limit)
{
    return day.isValid() && day < limit;
}

std::vector<const Gospodar*> taxpayersByRoll(const RollSources& town, const TaxpayerFilter& filter)
{
    auto chosen = admittedTaxpayers(town.taxpayers.all(), filter);
    sortByKey(chosen, [](const Gospodar* taxpayer) { return rollNumber(taxpayer->ROL); });
    return chosen;
}

LandRollLine landRollLine(const Gospodar& owner, const Pag4& inside, const Pag1& outside,
                          const LandRates& rates)
{
    // Categories 3 and 5 are left out, so from place 3 on the place and the category differ: place
    // 3 takes category 4 and place 4 takes category 6. The list must not be longer than the line's
    // nine places.
    static constexpr int extravilanCategories[] = {0, 1, 2, 4, 6, 7, 8, 9, 10};

    LandRollLine line{&owner};
    line.intravilan[0] = {totalArea(inside.CC), rates.yardTax(inside)};
    // Place 0 belongs to the yards, so each category lands one place further on: category 7 fills
    // place 8, the last one.
    for (int category = 0; category < std::ssize(inside.AL); ++category)
        line.intravilan[category + 1] = {totalArea(inside.AL[category]),
                                         rates.intravilanTax(inside, category)};
    std::ranges::transform(extravilanCategories, line.extravilan.begin(), [&](int category) {
        return TaxedArea{totalArea(outside.L[category]), rates.extravilanTax(outside, category)};
    });
    return line;
}

void addBuildings(CumulatedRollLine& line, std::span<const Pag2> buildings, QDate newYear)
{
    for (const Pag2& building : buildings) {
        const bool residential = building.TIPC == u"R";
        // The first term picks the pair and DESTINATIE the place within it: a residential building
        // with DESTINATIE 2 counts in place 1, a non-residential one with DESTINATIE 1 in place 2.
        // A building with another TIPC is not counted at all.
        if (isBefore(building.DATAIN, newYear) && (residential || building.TIPC == u"N"))
            ++line.buildings[(residential ? 0 : 2) + (building.DESTINATIE == 1 ? 0 : 1)];
    }
}

void addLand(CumulatedRollLine& line, const Pag4& inside, const Pag1& outside)
{
    // The place in the line of each category of Pag4, and the category of Pag1 that each place takes.
    static constexpr int intravilanPlaces[] = {1, 2, 2, 3, 4, 7, 5, 6};
    static constexpr int extravilanCategories[] = {0, 1, 2, 4, 6, 7, 9, 10};

    line.intravilan[0] += totalArea(inside.CC);
    // Categories 1 and 2 add up in place 2, and category 5 goes to the last place, 7. The table of
    // places needs an element for each category in AL.
    for (std::size_t category = 0; category < inside.AL.size(); ++category)
        line.intravilan[intravilanPlaces[category]] += totalArea(inside.AL[category]);
    // Categories 3, 5 and 8 have no place in this roll, one more than the land roll leaves out.
    for (std::size_t place = 0; place < line.extravilan.size(); ++place)
        line.extravilan[place] += totalArea(outside.L[extravilanCategories[place]]);
}

void addTaxes(CumulatedRollLine& line, std::span<const AssessedTaxLine> assessed,
              std::span<const ScVeterani> exemptions)
{
    // `tax` is used directly as an index, so it must lie between 0 and 3.
    for (const AssessedTaxLine& row : assessed)
        line.taxes[row.tax] += row.SUMA2;
    // What was waived is added to what was assessed: 70 assessed and 30 waived show as 100.
    // waivedTaxes must give its amounts in the order of `taxes`, and no more than four, since
    // `tax` simply counts along.
    for (const ScVeterani& waived : exemptions) {
        for (int tax = 0; const Lei amount : waivedTaxes(waived))
            line.taxes[tax++] += amount;
    }
}

/// A building without a taxpayer is filtered and sorted as if every field of his were empty.
template <class Wanted>
std::vector<ListedBuilding> listedBuildings(const RollSources& town, const TaxpayerFilter& filter,
                                            Wanted wanted)
{
    const QDate newYear = PrimaZiAn();
    std::vector<ListedBuilding> lines;
    for (const Pag2& building : town.buildings.all()) {
        if (!isBefore(building.DATAIN, newYear) || !wanted(building))
            continue;
        const auto owners = town.taxpayers.of(building.IDGOS);
        if (owners.empty() ? filter.admits({}) : filter.admits(owners.front()))
            lines.push_back({owners.empty() ? nullptr : &owners.front(), &building});
    }
    // Stands in for a missing owner during the sort. The accessor returns a reference, so this
    // object has to live until the sort ends, and the lambda's return type must stay a reference
    // to avoid a copy.
    const Gospodar nobody;
    sortByLocalityAndRollOf(
        lines,
        [&](const ListedBuilding& line) -> const Gospodar& { return line.owner ? *line.owner : nobody; },
        [](const ListedBuilding& line) { return line.building->IDMANUAL; });
    return lines;
}

} // namespace

std::vector<LandRollLine> landRollLines(const RollSources& town, const RollSelection& selection,
                                        const Settings& settings)
{
    const LandRates rates(settings);
    const auto owners = taxpayersByRoll(town, selection);
    std::vector<LandRollLine> lines;
    lines.reserve(owners.size());
    for (const Gospodar* owner : owners) {
        const LandRollLine line =
            landRollLine(*owner, town.intravilan.one(owner->IDGOS), town.extravilan.one(owner->IDGOS), rates);
        // The test looks at the tax and not at the area, so without SiZero an owner whose land
        // bears no tax is left out too.
        if (selection.SiZero || line.intravilanTax() != 0 || line.extravilanTax() != 0)
            lines.push_back(line);
    }
    return lines;
}

std::vector<CumulatedRollLine> cumulatedRollLines(const RollSources& town, const TaxpayerFilter& filter)
{
    const QDate newYear = PrimaZiAn();
    std::vector<CumulatedRollLine> lines;
    // Holds indexes into `lines` rather than pointers, because push_back may move the lines.
    QHash<QStringList, std::size_t> positions;
    for (const Gospodar* owner : taxpayersByRoll(town, filter)) {
        if (owner->ROL.isEmpty())
            continue;
        const QStringList identity = {owner->ROL, owner->NUMEP, owner->CNP};
        // An unknown identity yields lines.size(), which is exactly the index that the line pushed
        // below will get.
        const std::size_t position = positions.value(identity, lines.size());
        if (position == lines.size()) {
            positions.insert(identity, position);
            lines.push_back({owner});
        }
        // Every file with this identity adds its own buildings, land and taxes here, while `owner`
        // remains the first file in roll order.
        CumulatedRollLine& line = lines[position];
        const Id IDGOS = owner->IDGOS;
        addBuildings(line, town.buildings.of(IDGOS), newYear);
        addLand(line, town.intravilan.one(IDGOS), town.extravilan.one(IDGOS));
        addTaxes(line, town.assessed.of(IDGOS), town.exemptions.of(IDGOS));
    }
    return lines;
}

std::vector<ListedBuilding> buildingRollLines(const RollSources& town, const RollSelection& selection)
{
    return listedBuildings(
        town, selection, [&](const Pag2& building) { return selection.SiZero || !building.TIPC.isEmpty(); });
}

bool countsAsEvaluated(const Pag2& building, bool naturalPerson)
{
    const int years = naturalPerson ? naturalEvaluationYears : legalEvaluationYearsInRoll;
    // The last day still counts: for a natural person, an evaluation of 1 January 2020 holds when
    // PrimaZiAn gives 1 January 2025, and one of 31 December 2019 does not.
    return building.DATAEVAL.isValid() && building.DATAEVAL.addYears(years) >= PrimaZiAn();
}

std::vector<ListedBuilding> buildingsToEvaluate(const RollSources& town, PersonType type,
                                                EvaluationState state, const Settings& settings)
{
    const int validYears =
        type == PersonType::Natural ? naturalEvaluationYears : int(settings.number("EvalPJAni").whole());
    // With five years and a PrimaZiAn of 1 January 2025, Expired takes evaluations before 1
    // January 2020 and ExpiresThisYear those before 1 January 2021, which includes the expired
    // ones. A building without a valid DATAEVAL is in neither list, as isBefore refuses it.
    const QDate limit = PrimaZiAn().addYears((state == EvaluationState::Expired ? 0 : 1) - validYears);
    return listedBuildings(town, {.type = type}, [limit](const Pag2& building) {
        return building.TIPC == u"N" && isBefore(building.DATAEVAL, limit);
    });
}

} // namespace zumiro
