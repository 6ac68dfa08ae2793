/*
 * Turns land pages and buildings into the lines of the audit annexes. Each land function flattens
 * its page's grid of areas into a table of fields, each with an accessor, a category, a rate and
 * two texts from the settings, and landLines runs that table over the pages joined with their
 * owners. Buildings need no table: each one whose owner is of the asked person type gives one
 * line. The lines keep pointers to their owners, so the taxpayers must outlive them.
 */
#include "enforcement/rules/audit/property_annexes.h"

#include "register/rules/building_tax.h"
#include "register/rules/land_tax.h"

namespace zumiro {
namespace {

/// One field of a land page, with what the settings say of it.
template <class Page>
struct LandField {
    std::function<Fixed(const Page&)> area;
    int category;
    Fraction rate;
    QString RANG;
    QString ZONA;
};

template <class Page>
std::vector<LandAnnexLine> landLines(std::vector<OwnedRow<Page>> pages,
                                     const std::vector<LandField<Page>>& fields)
{
    // Sorting the pages also settles the order of the lines, because a page's lines are pushed
    // together, in the order of the fields.
    sortByOwnersNumericRoll(pages);
    std::vector<LandAnnexLine> lines;
    for (const auto& [owner, page] : pages) {
        for (const LandField<Page>& field : fields) {
            // A field with a zero or negative area gives no line.
            if (const Fixed area = field.area(*page); area > 0) {
                lines.push_back({owner, field.category, area, field.RANG, field.ZONA,
                                 (field.rate * area).toFixed().rounded(2)});
            }
        }
    }
    return lines;
}

QString columnText(const Settings& settings, const char* family, int column)
{
    // Columns count from 0 in the pages and from 1 in the settings: family "TER" with column 0
    // reads "TER1".
    return settings.text(family + QString::number(column + 1));
}

} // namespace

std::vector<LandAnnexLine> extravilanAnnex(const AnnexTown& town, const std::vector<Pag1>& pages,
                                           const Settings& settings)
{
    // An empty page that serves only for the sizes of its arrays.
    constexpr Pag1 shape{};
    std::vector<LandField<Pag1>> fields;
    for (int category = 0; category < std::ssize(shape.L); ++category) {
        for (int column = 0; column < std::ssize(shape.L[category]); ++column) {
            // The accessor captures category and column by value, since landLines calls it after
            // these loops have ended.
            fields.push_back({[=](const Pag1& page) { return page.L[category][column]; }, category + 1,
                              settings.number(extravilanKey(category, column)),
                              columnText(settings, "TER", column), columnText(settings, "TEZ", column)});
        }
    }
    return landLines(town.withOwners(pages), fields);
}

std::vector<LandAnnexLine> intravilanAnnex(const AnnexTown& town, const std::vector<Pag4>& pages,
                                           const Settings& settings)
{
    constexpr Pag4 shape{};
    std::vector<LandField<Pag4>> fields;
    // Runs one step past AL: step 0 reads the yards in CC, and step n reads AL[n - 1], so category
    // 1 is AL[0].
    for (int category = 0; category <= std::ssize(shape.AL); ++category) {
        const bool yards = category == 0;
        for (int column = 0; column < std::ssize(shape.CC); ++column) {
            fields.push_back(
                {[=](const Pag4& page) { return (yards ? page.CC : page.AL[category - 1])[column]; },
                 category, settings.exact(yards ? yardKey(column) : intravilanKey(category - 1, column)),
                 columnText(settings, "TIR", column), columnText(settings, "TIZ", column)});
        }
    }
    return landLines(town.withOwners(pages), fields);
}

std::vector<BuildingAnnexLine> buildingAnnex(const AnnexTown& town, const std::vector<Pag2>& buildings,
                                             PersonType type, const Settings& settings)
{
    const bool natural = type == PersonType::Natural;
    const QString TIP = personTypeText(type);
    // These rates are only shown on the line. SUMA comes from CalcImpozitCladire, which is given
    // the settings itself.
    const Fixed residentialRate = settings.number(natural ? "CotaCRPF" : "CotaCRPJ");
    const Fixed otherRate = settings.number(natural ? "CotaCNPF" : "CotaCNPJ");

    std::vector<BuildingAnnexLine> lines;
    for (const OwnedRow<Pag2>& building : town.withOwners(buildings)) {
        if (building.owner->TIP != TIP)
            continue;
        const bool residential = building.row->TIPC == u"R";
        lines.push_back({building, residential, residential ? residentialRate : otherRate,
                         CalcImpozitCladire(*building.row, natural, settings).exactYearTax});
    }
    sortByOwnersNumericRoll(lines);
    return lines;
}

// With CODMAT 0 a dwelling is 1 or 2 and an outbuilding 7 or 8; with any other CODMAT they are 5
// or 6 and 11 or 12. An outbuilding with CODMAT 3 and no utilities gives 1 + 6 + 4 + 1 = 12. Every
// other DESTINATIE gives 13.
int constructionKind(const Pag2& building)
{
    constexpr int dwelling = 1;
    constexpr int outbuilding = 2;
    constexpr int atticKind = 13;
    if (building.DESTINATIE != dwelling && building.DESTINATIE != outbuilding)
        return atticKind;
    // Six kinds for each destination: concrete, brick and wood, each with and then without utilities.
    return 1 + (building.DESTINATIE == outbuilding ? 6 : 0) + (building.CODMAT != 0 ? 4 : 0) +
           (building.CUUTIL != u"DA" ? 1 : 0);
}

} // namespace zumiro
