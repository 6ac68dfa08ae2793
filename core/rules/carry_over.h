#pragma once

#include "core/rules/rows.h"

#include <span>
#include <vector>

namespace zumiro {

/// One taxpayer's rows in the previous year's tables.
struct LastYearAccount {
    const Gospodar& taxpayer;
    std::span<const SoldCalc> balances;
    std::span<const Debit> debits;
    /// Empty when the fees are not carried over.
    std::span<const Datorii> fees;
};

/// What the new year starts with.
struct CarriedOver {
    /// For each tax either arrears or an overpayment, never both.
    Pag8 opening;
    /// The fees and fines that Pag8 has no column for, still without their IDDAT.
    std::vector<Datorii> fees;
};

/// Whether a row of Datorii is a fee or a fine that was not settled.
bool isOpenFee(const Datorii& debt);

/// What was still due on 31 December of the previous year, with the penalties up to that day: what that
/// year's desk showed.
CarriedOver CalcDePlataAnAnterior(const LastYearAccount& account);

} // namespace zumiro
