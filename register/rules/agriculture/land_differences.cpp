/*
 * Compares the land in the taxpayer files with that in the agricultural register, roll number by
 * roll number, and prepares the documents that settle the differences. byRoll brings both sides
 * together under a roll, RollAreas sums them by category in square metres, and compareLand turns
 * the categories that differ into lines in their own unit. isSettledBy then tells which list of
 * documents a line belongs to, and settlingDocument writes the purchase or sale for it.
 */
#include "register/rules/agriculture/land_differences.h"

#include "core/rules/taxes.h"
#include "register/rules/agriculture/conversion.h"
#include "register/rules/debits.h"

#include <map>
#include <numeric>
#include <unordered_map>

namespace zumiro {
namespace {

/// Areas are compared in square metres, in which both sides are exact.
struct CategoryAreas {
    bool extravilan;
    // Rows count from 1. In the intravilan 0 is the yards, and on either side it is also the
    // number of a line added for a document with an unlisted name.
    int NRLIN;
    QString CATEG;
    Fixed taxed;
    Fixed registered;

    // The yards are kept in square metres and the rows in hectares. The threshold of differ
    // follows from this: one raw unit of a hectare is 1 square metre, one of a square metre is
    // 0.0001.
    Fixed unit() const { return !extravilan && NRLIN == 0 ? 1 : squareMetresPerHectare; }
    /// By at least the last decimal that a taxpayer file can hold.
    bool differ() const { return (taxed - registered).abs() >= Fixed::fromRaw(unit().whole()); }
};

/// Everything that bears one roll number.
struct RollHolders {
    // These point into the rows given to compareLand, which must stay in place while the rolls are
    // in use. Either list may be empty, when the roll is known on one side alone.
    std::vector<const Gospodar*> files;
    std::vector<const RaLand*> registered;
};

/// The sums of one roll number after another.
class RollAreas {
public:
    RollAreas()
    {
        // The lines stand in the order of the rows of Pag1::L, then CC, then the rows of Pag4::AL.
        // The sums below find their line by this position, so debitCategories must list the names
        // in the same order.
        for (int row = 1; const QString& name : debitCategories(DebitTax::Extravilan))
            empty_.push_back({true, row++, name});
        yards_ = empty_.size();
        for (int row = 0; const QString& name : debitCategories(DebitTax::Intravilan))
            empty_.push_back({false, row++, name});
    }

    // The result is overwritten by the next call, so it must be used up before then.
    const std::vector<CategoryAreas>& of(const RollHolders& holders, const TaxedLand& taxed)
    {
        // Starting from the empty lines also drops those that documents of the previous roll
        // added.
        areas_ = empty_;
        for (const Gospodar* file : holders.files) {
            for (const Pag1& page : taxed.extravilan.of(file->IDGOS))
                addTaxed(0, page.L);
            for (const Pag4& page : taxed.intravilan.of(file->IDGOS)) {
                // CC is a single row, wrapped in an array so that addTaxed can go through it like
                // the others.
                addTaxed(yards_, std::array<decltype(page.CC), 1>{page.CC});
                addTaxed(yards_ + 1, page.AL);
            }
            for (const Debit& document : taxed.documents.of(file->IDGOS))
                addDocument(document);
        }
        for (const RaLand* land : holders.registered)
            addRegistered(*land);
        return areas_;
    }

private:
    void addTaxed(std::size_t first, const auto& rows)
    {
        for (const auto& byZone : rows) {
            CategoryAreas& category = areas_[first++];
            // The zones of a row are added up before the change of unit: 0.5 and 0.25 ha give 7500
            // square metres.
            category.taxed += std::accumulate(byZone.begin(), byZone.end(), Fixed()) * category.unit();
        }
    }

    /// A document under a name that is none of ours is listed on a line of its own.
    void addDocument(const Debit& document)
    {
        const bool extravilan = document.FISIER == u"PAG1";
        auto category = std::ranges::find_if(areas_, [&](const CategoryAreas& known) {
            return known.extravilan == extravilan && known.CATEG == document.DENUM;
        });
        // The new line goes to the end, so the positions of the listed ones do not move, and a
        // later document with the same name finds it. The insertion may move the lines in memory,
        // hence the new iterator.
        if (category == areas_.end())
            category = areas_.insert(areas_.end(), {extravilan, 0, document.DENUM});
        // A value that cannot be read as a number counts as 0. The kind of document decides
        // whether the area is added or taken off.
        const Fixed area = Fixed::parse(document.VAL[0]).value_or(0) * category->unit();
        category->taxed += isDecrease(document.CATEG) ? -area : area;
    }

    void addRegistered(const RaLand& land)
    {
        // Unlike the import, the comparison leaves category 6 among the young vineyards, and takes
        // the register's waters for waters without fish farms.
        auto outside = extravilanRows(land.EXTRA);
        // With category 6 given back, row 3 is category 4 less category 5.
        outside[3] += land.EXTRA[6];
        std::swap(outside[9], outside[10]);

        // One walk over the fixed lines: the extravilan rows, the yards, then the intravilan rows.
        // Lines added for documents lie behind them and are not reached.
        auto category = areas_.begin();
        for (const Fixed area : outside)
            (category++)->registered += area;
        (category++)->registered += land.INTRA[raYards];
        for (const Fixed area : intravilanRows(land.INTRA))
            (category++)->registered += area;
    }

    std::vector<CategoryAreas> empty_;
    std::vector<CategoryAreas> areas_;
    std::size_t yards_ = 0;
};

std::map<QString, RollHolders> byRoll(const TaxedLand& taxed, const RegisteredLand& registered)
{
    // The map is ordered by the text of the roll, and so are the differences made from it.
    std::map<QString, RollHolders> rolls;
    for (const Gospodar& file : taxed.taxpayers)
        rolls[file.ROL].files.push_back(&file);

    std::unordered_map<Id, const RaHousehold*> households;
    // Cancelled households are not entered, so their land finds no owner below and is ignored.
    for (const RaHousehold& household : registered.households) {
        if (!household.isCancelled())
            households.emplace(household.IDID, &household);
    }
    for (const RaLand& land : registered.land) {
        if (const auto owner = households.find(land.IDID); owner != households.end())
            rolls[owner->second->ROL].registered.push_back(&land);
    }
    return rolls;
}

LandDifference headerOf(const QString& ROL, const RollHolders& holders)
{
    // The largest value is taken field by field, so on a shared roll the key, the locality and the
    // name may come from different files.
    LandDifference header{.ROL = ROL, .sharedRoll = holders.files.size() > 1};
    for (const Gospodar* file : holders.files) {
        header.IDGOS = std::max(header.IDGOS, file->IDGOS);
        header.LOCALIT = std::max(header.LOCALIT, file->SATUL);
        header.NUMEP = std::max(header.NUMEP, file->NUMEP);
    }
    return header;
}

} // namespace

bool isLandPurchaseOrSale(const Debit& document)
{
    return (document.FISIER == u"PAG1" || document.FISIER == u"PAG4") && isPurchaseOrSale(document.CATEG);
}

std::vector<LandDifference> compareLand(const TaxedLand& taxed, const RegisteredLand& registered,
                                        const Settings& settings)
{
    std::vector<LandDifference> differences;
    RollAreas areas;
    for (const auto& [ROL, holders] : byRoll(taxed, registered)) {
        // One line is reused for all categories of the roll; the header fields stay and the rest
        // is set anew each time.
        LandDifference line = headerOf(ROL, holders);
        line.ZONA = zoneOfLocality(line.LOCALIT, taxed.zones, settings).ZONA;

        // A position and not an iterator, since push_back may move the lines.
        const auto first = std::ssize(differences);
        for (const CategoryAreas& category : areas.of(holders, taxed)) {
            if (!category.differ())
                continue;
            line.extravilan = category.extravilan;
            line.CATEG = category.CATEG;
            line.NRLIN = category.NRLIN;
            // Back to the unit of the category: 7500 square metres of arable land become 0.75.
            line.TSUP = category.taxed / category.unit();
            line.RSUP = category.registered / category.unit();
            differences.push_back(line);
        }
        // Sorts the lines of this roll alone: extravilan before intravilan, then by row and by
        // name.
        std::ranges::sort(differences.begin() + first, differences.end(), {}, [](const LandDifference& d) {
            return std::tuple(!d.extravilan, d.NRLIN, d.CATEG);
        });
    }
    return differences;
}

bool isSettledBy(const LandDifference& difference, LandBorderou borderou)
{
    // A shared roll does not tell which file to change, so it is not settled. A roll that is not a
    // plain number, such as "12A", converts to 0 and is not settled either. A positive difference
    // belongs to the decreases, any other to the opposite list.
    return !difference.sharedRoll && difference.ROL.toLongLong() > 0 &&
           (difference.DIF() > 0) == (borderou == LandBorderou::Decrease);
}

Debit settlingDocument(const LandDifference& difference, std::int64_t NR, QDate today)
{
    const bool sale = difference.DIF() > 0;
    const QString row = QString::number(difference.NRLIN);
    // The field's name joins row and zone: row 3 in zone B is L3B outside and AL3B inside, and the
    // yards there are CCB.
    const QString intravilanColumn = difference.NRLIN == 0 ? QString("CC") : "AL" + row;
    // The value is written without its sign, as CATEG already tells the direction.
    return {.IDGOS = difference.IDGOS,
            .GRUPA = difference.extravilan ? impozitExtravilan : impozitIntravilan,
            .DOCJUS = sale ? "BS" : "BD",
            .NR = NR,
            .CATEG = sale ? "Vanzare" : "Cumparare",
            .DENUM = difference.CATEG,
            .DINDATA = today,
            .PENDATA = today.addMonths(1),
            .FISIER = difference.extravilan ? "PAG1" : "PAG4",
            .CAMP = {(difference.extravilan ? "L" + row : intravilanColumn) + difference.ZONA},
            .VAL = {difference.DIF().abs().toString()}};
}

} // namespace zumiro
