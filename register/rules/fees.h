#pragma once

#include "core/rules/rows.h"

#include <optional>
#include <span>

// Fees and fines that are typed in rather than assessed: the Datorii rows of kind "M".

namespace zumiro {

/// What is typed for one fee or fine, in whole lei.
struct FeeEntry {
    QDate DINDATA;
    QString GRUPA;
    QString DOCJUS;
    std::int64_t NR = 0;
    Lei SUMA;
    Lei REST;
    Lei REDUC;
    Fixed REDUCP;
};

/// The reduction in whole percent of the amount; 0 when there is nothing to reduce.
inline Fixed reductionPercent(const FeeEntry& entry)
{
    const Lei amount = entry.SUMA + entry.REST;
    return amount == 0 ? 0 : (Fraction(entry.REDUC) * 100 / amount).truncated();
}

/// Without its key.
Datorii newFee(const Gospodar& owner, const FeeEntry& entry);

/// The reference amounts move with the amounts, so that what was paid stays the same difference.
Datorii changedFee(Datorii fee, const FeeEntry& entry);

inline bool hasHadReceipt(const Datorii& fee)
{
    return fee.SUMA != fee.SUMA2 || fee.REST != fee.RESTINI;
}

/// A fee for the households of a whole locality, and which of them owe it.
struct LocalityFee {
    QString GRUPA;
    QDate DINDATA;
    Lei value;
    bool onlyWithBuildings = false;
    bool perSquareMetre = false;
    bool perMember = false;
    bool onlyWithoutMembers = false;
    /// The first and the last day of birth.
    std::optional<std::pair<QDate, QDate>> born;
    /// "masculin" or "feminin"; empty for both.
    QString sex;
};

/// The household's row, without its key; nothing when the fee passes the household by.
std::optional<Datorii> localityFeeOf(const LocalityFee& fee, const Gospodar& household,
                                     std::span<const Pag2> buildings);

} // namespace zumiro
