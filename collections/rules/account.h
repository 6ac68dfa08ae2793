#pragma once

#include "core/rules/grouping.h"
#include "core/rules/rows.h"

#include <QStringList>

#include <vector>

namespace zumiro {

/// Everything that one taxpayer owes or has in credit, as it is stored. Rows keep their table's order.
struct Account {
    Gospodar taxpayer;
    std::vector<SoldCalc> balances;
    /// The fees and fines: the rows of Datorii that are not one of the four taxes.
    std::vector<Datorii> fees;
    std::vector<Debit> debits;
    /// The levies on which a receipt of this year already granted the bonus. Only the desk needs them.
    QStringList bonusesGranted;

    /// Whether the taxpayer is excused from late-payment penalties.
    bool noPenalties() const { return taxpayer.NOTAX == u"DA"; }

    bool operator==(const Account&) const = default;
};

/// The accounts of the whole town, for lists.
struct TownAccounts {
    /// In the order of the table; a list is free to filter and sort them.
    std::vector<Gospodar> taxpayers;
    ByTaxpayer<SoldCalc> balances;
    ByTaxpayer<Datorii> fees;
    ByTaxpayer<Debit> debits;

    Account of(const Gospodar& taxpayer) const
    {
        const auto rowsOf = [&](const auto& table) {
            const auto rows = table.of(taxpayer.IDGOS);
            return std::vector(rows.begin(), rows.end());
        };
        return {taxpayer, rowsOf(balances), rowsOf(fees), rowsOf(debits), {}};
    }
};

} // namespace zumiro
