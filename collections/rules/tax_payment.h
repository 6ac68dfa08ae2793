#pragma once

#include "collections/rules/receipt.h"

namespace zumiro {

struct TaxPaymentTerms {
    QDate date;
    /// Granted when the year's tax is paid off by the first deadline.
    Lei bonus;
    bool noPenalties = false;
    /// A negative amount leaves the town hall, rather than moving to another debt.
    bool refund = false;
};

/// Sets the tax's credit against its debts, which takes no receipt line, and then spends `amount` in
/// the order of the law: arrears with their penalties, each instalment with its own, the rest to the
/// credit. A negative amount comes out of the credit. Gives the steps, whose totals add up to `amount`.
std::vector<ReceiptParts> payTax(SoldCalc& balance, Lei amount, const TaxPaymentTerms& terms);

/// Moves the balance by what was paid. The desk cannot show a credit below 0, so what is overdrawn
/// becomes unpaid tax.
void creditPayment(SoldCalc& balance, const ReceiptParts& paid);

} // namespace zumiro
