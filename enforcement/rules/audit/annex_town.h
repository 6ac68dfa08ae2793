#pragma once

#include "core/rules/grouping.h"
#include "core/rules/selection.h"
#include "enforcement/rules/list_lines.h"

// What the annexes for the Court of Accounts share. Their lines point into the town and into the rows
// that they were made from, which must outlive them.

namespace zumiro {

struct AnnexTown {
    ByTaxpayer<Gospodar> taxpayers;
    std::vector<CODCL> levies;

    /// In the order given. A row that belongs to no taxpayer is in no annex.
    template <class Row>
    std::vector<OwnedRow<Row>> withOwners(const std::vector<Row>& rows) const
    {
        std::vector<OwnedRow<Row>> owned;
        owned.reserve(rows.size());
        for (const Row& row : rows) {
            if (const auto owner = taxpayers.of(row.IDGOS); !owner.empty())
                owned.push_back({&owner.front(), &row});
        }
        return owned;
    }
};

inline QString annexAddress(const Gospodar& taxpayer)
{
    return taxpayer.SATUL + " str." + taxpayer.STRADA + ' ' + taxpayer.ADRESA;
}

/// The registers of property hold the roll as a number, which is 0 for one that is not.
inline Fixed numericRoll(const Gospodar& taxpayer)
{
    return rollNumber(taxpayer.ROL).value_or(0);
}

/// These two keep each taxpayer's lines together and in their order, even when a roll number is shared.
template <class Line>
void sortByOwnersNumericRoll(std::vector<Line>& lines)
{
    sortByKey(lines, [](const Line& line) {
        return std::tuple(numericRoll(*line.owner), QStringView(line.owner->NUMEP), line.owner->IDGOS);
    });
}

template <class Line>
void sortByOwnersRollText(std::vector<Line>& lines)
{
    sortByKey(lines, [](const Line& line) {
        return std::tuple(QStringView(line.owner->ROL), QStringView(line.owner->NUMEP), line.owner->IDGOS);
    });
}

} // namespace zumiro
