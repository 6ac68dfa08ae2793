#pragma once

#include "core/rules/rows.h"

#include <QHash>

#include <map>
#include <vector>

namespace zumiro {

/// A row with its taxpayer. Both live in the ListSources that they came from.
template <class Row>
struct OwnedRow {
    const Gospodar* owner;
    const Row* row;
};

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

/// The lines that were summed up under their keys, in the order of the keys.
template <class Key, class Line>
std::vector<Line> valuesOf(std::map<Key, Line> groups)
{
    std::vector<Line> lines;
    lines.reserve(groups.size());
    for (auto& [key, line] : groups)
        lines.push_back(std::move(line));
    return lines;
}

} // namespace zumiro
