#pragma once

#include "core/rules/rows.h"

#include <span>
#include <vector>

// What a declaration of taxation tells a taxpayer to pay in the fiscal year.

namespace zumiro {

struct DeclarationLine {
    QString name;
    Lei amount;
    /// No date when it has none.
    QDate deadline;
    /// Whose budget account it goes to; empty for a line that gathers several levies.
    QString GRUPA;
};

/// The taxes come from their balances instead, and a fine is no part of a tax decision.
bool isDeclaredFee(const Datorii& debt);

/// The taxes by name, then the fees, each due `feeMonths` after its date.
std::vector<DeclarationLine> declarationLines(std::span<const SoldCalc> taxes, std::span<const Datorii> fees,
                                              int feeMonths);

/// When there are more lines than a form has room for, its last line carries the rest.
void fitDeclarationLines(std::vector<DeclarationLine>& lines, std::size_t room);

/// In percent.
Fixed largestExemption(const Gospodar& taxpayer);

} // namespace zumiro
