#pragma once

#include "core/rules/rows.h"
#include "enforcement/rules/list_lines.h"

#include <QHash>

#include <vector>

namespace zumiro {

// Two lists go through all of the largest tables, and keep of each row only these few columns.

struct InitialDebt {
    Id IDGOS = 0;
    QString GRUPA;
    QDate DINDATA;
    Lei SUMA2;
    Lei RESTINI;
};

struct CollectedAmounts {
    Id IDGOS = 0;
    QString GRUPA;
    Lei DEPOZIT;
    Lei CURENT;
    Lei REDUCERE;
};

/// The tables that one list reads. Those that it does not need stay empty.
struct ListSources {
    std::vector<Gospodar> taxpayers;
    std::vector<Datorii> debts;
    std::vector<SoldCalc> balances;
    std::vector<Debit> debits;
    std::vector<ScVeterani> exemptions;
    std::vector<AutoDet> vehicles;
    std::vector<InitialDebt> initialDebts;
    std::vector<CollectedAmounts> receipts;
    std::vector<CODCL> levies;

    /// Of each IDGOS in `taxpayers`.
    QHash<Id, int> positions;

    /// Null when the taxpayer's file has been deleted.
    const Gospodar* ownerOf(Id IDGOS) const
    {
        const int position = positions.value(IDGOS, -1);
        return position < 0 ? nullptr : &taxpayers[position];
    }

    /// The rows that have a taxpayer, in their order.
    template <class Row>
    std::vector<OwnedRow<Row>> owned(const std::vector<Row>& rows) const
    {
        std::vector<OwnedRow<Row>> joined;
        joined.reserve(rows.size());
        for (const Row& row : rows) {
            if (const Gospodar* owner = ownerOf(row.IDGOS))
                joined.push_back({owner, &row});
        }
        return joined;
    }
};

} // namespace zumiro
