#pragma once

#include "register/rules/land_tax.h"
#include "register/rules/property.h"

#include <optional>

namespace zumiro {

/// The rows that the yearly assessment keeps in line with a taxpayer's property.
struct AssessedDebts {
    /// Fees and fines that were typed in are among them, and pass through untouched.
    std::vector<Datorii> lines;
    std::vector<SoldCalc> balances;
    ScVeterani waived;

    bool waivesAnything() const
    {
        return waived.SCCLAD + waived.SCCC + waived.SCTI + waived.SCAUTO + waived.SCTE > 0;
    }
};

/// What the assessment needs of the settings, looked up once for a whole town.
struct AssessmentRates {
    /// Throws Error when a rate is one that the administration window would not save.
    explicit AssessmentRates(const Settings& settings);

    /// The bonus for paying one of the four taxes early.
    Fixed bonusPercent(const QString& GRUPA) const;

    Settings settings;
    LandRates land;
    std::array<Fixed, 6> otherFees;
};

/// The taxpayer's debts for the year, given those that stand now. What was paid stays paid, and
/// assessing the result again changes no amount.
///
/// Rows that remain keep their order and their keys; new ones follow them, with the key 0.
AssessedDebts assessProperty(const Gospodar& taxpayer, const Property& property, AssessedDebts standing,
                             const AssessmentRates& rates);

} // namespace zumiro
