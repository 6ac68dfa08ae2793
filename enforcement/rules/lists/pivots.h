#pragma once

#include "collections/rules/account.h"
#include "core/rules/progress.h"
#include "enforcement/rules/selections.h"

// The lists that have a line for each taxpayer and put the levies side by side.

namespace zumiro {

struct LevyAmounts {
    Lei arrears;
    Lei arrearsPenalty;
    Lei current;
    Lei currentPenalty;

    Lei total() const { return arrears + arrearsPenalty + current + currentPenalty; }
    bool operator==(const LevyAmounts&) const = default;
};

struct PivotLine {
    const Gospodar* taxpayer = nullptr;
    /// In the order of the pivot's levies, as far as the last that this line was given.
    std::vector<LevyAmounts> amounts;

    LevyAmounts of(int levy) const { return levy < std::ssize(amounts) ? amounts[levy] : LevyAmounts(); }
    Lei total() const { return sumOf(amounts, &LevyAmounts::total); }
};

struct LevyPivot {
    static constexpr int taxCount = 4;

    LevyPivot();

    /// The four taxes, then the other levies as they were first met.
    QStringList levies;
    std::vector<PivotLine> lines;

    /// A levy is known by its name in any letter case, and added when it is new.
    LevyAmounts& amountsOf(PivotLine& line, const QString& GRUPA);
    /// The positions of the levies after the taxes, the one met last coming first.
    std::vector<int> otherLeviesLatestFirst() const;
};

enum class OpeningSide { Arrears, Overpayments };

/// One side of the balances on 1 January for `town.taxpayers`, who are already chosen and sorted. Both
/// sides are positive, and stand in `arrears`. With `exclude`, those who have nothing on it are left out.
LevyPivot openingPivot(const TownAccounts& town, OpeningSide side, bool exclude, Progress& progress);

/// Sorts the lines by address. Gives for each the total of its address when it is the last line there,
/// otherwise nothing.
std::vector<std::optional<Lei>> groupByAddress(LevyPivot& pivot);

/// Those whom the criteria choose by locality, person type and operator, by locality and roll number.
std::vector<Gospodar> taxpayersToCollect(std::vector<Gospodar> taxpayers, const CollectCriteria& criteria);

/// What `town.taxpayers` owe on the day of the criteria. The bonus is not taken off, nor an exemption.
LevyPivot collectPivot(const TownAccounts& town, const CollectCriteria& criteria, Progress& progress);

/// Of that list, only the arrears with their penalties.
LevyPivot arrearsToCollect(const LevyPivot& toCollect, const CollectCriteria& criteria);

/// The levies that `town.taxpayers` have overpaid, in negative amounts. All penalties are `currentPenalty`.
LevyPivot overpaymentPivot(const TownAccounts& town, QDate today, Progress& progress);

} // namespace zumiro
