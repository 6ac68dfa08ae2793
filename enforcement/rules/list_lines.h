#pragma once

#include "core/rules/selection.h"
#include "core/rules/texts.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

// What the lists, the rolls and the auditors' annexes make their lines of.

namespace zumiro {

/// A row of any table with its taxpayer. Both live in the tables that were loaded for the list.
template <class Row>
struct OwnedRow {
    const Gospodar* owner;
    const Row* row;
};

inline QString fullAddress(const Gospodar& taxpayer)
{
    return AdresaCompleta(taxpayer.STRADA, taxpayer.ADRESA);
}

/// In the order given.
inline std::vector<const Gospodar*> admittedTaxpayers(std::span<const Gospodar> taxpayers,
                                                      const TaxpayerFilter& filter)
{
    std::vector<const Gospodar*> admitted;
    for (const Gospodar& taxpayer : taxpayers) {
        if (filter.admits(taxpayer))
            admitted.push_back(&taxpayer);
    }
    return admitted;
}

/// What exemptions took off each of the four taxes, in the order of GrupeImpozite.
inline std::array<Lei, 4> waivedTaxes(const ScVeterani& waived)
{
    return {waived.SCCLAD, waived.SCCC + waived.SCTI, waived.SCTE, waived.SCAUTO};
}

/// The budget account of a line that sums up a levy: the largest, should the nomenclator hold it twice.
inline QString summedLevyAccount(std::span<const CODCL> levies, const QString& GRUPA, bool naturalPerson)
{
    QString account;
    for (const CODCL& levy : levies) {
        if (levy.GRUPA == GRUPA)
            account = std::max(account, naturalPerson ? levy.CODCLF : levy.CODCLJ);
    }
    return account;
}

/// The lines that were summed up under their keys, in the order of the keys.
template <class Key, class Line, class Less>
std::vector<Line> valuesOf(std::map<Key, Line, Less> groups)
{
    std::vector<Line> lines;
    lines.reserve(groups.size());
    for (auto& [key, line] : groups)
        lines.push_back(std::move(line));
    return lines;
}

} // namespace zumiro
