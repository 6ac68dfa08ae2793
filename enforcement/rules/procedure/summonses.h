#pragma once

#include "core/rules/selection.h"

#include <span>

namespace zumiro {

/// The debt of a line without its penalties.
inline Lei debitOf(const SomDet& line)
{
    return line.RAMASITA + line.CURENT;
}

inline Lei totalOf(const SomDet& line)
{
    return debitOf(line) + line.ACCESORII;
}

inline bool isCancelled(const Somatii& summons)
{
    return summons.ANULAT == u"DA";
}

/// A summons that the taxpayer has received, and that still stands, forbids another.
inline bool blocksNewSummons(const Somatii& summons)
{
    return summons.DATACONF > 1000 && !isCancelled(summons);
}

/// Not yet delivered, and still without its IDSOM.
Somatii newSummons(const Gospodar& taxpayer, std::int64_t NR, QDate DINDATA, Lei SUMA, const QString& OPERAT);

/// One line for each levy, with the sums of its amounts, in the order of the levies' names.
std::vector<SomDet> sumsByLevy(std::span<const SomDet> lines);

/// A debtor about whose means the tax agency is asked.
struct F2201Person {
    QString CNP;
    QString TIP;
    /// The largest number and the latest date among the debtor's summonses, which need not be the same one.
    std::int64_t NR = 0;
    QDate DINDATA;
};

/// Those with a standing summons in the period, by number.
std::vector<F2201Person> f2201Persons(std::span<const Somatii> summonses, const Period& period);

} // namespace zumiro
