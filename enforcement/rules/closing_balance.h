#pragma once

#include "collections/rules/amounts_due.h"

namespace zumiro {

/// What the lists take as due on a day: with the bonus, and with penalties unless the taxpayer is excused.
inline AmountsDue listedAmountsDue(const Account& account, QDate date)
{
    return CalcDePlata(account, date, {.noPenalties = account.noPenalties()});
}

/// How a tax with its debits of the year, or one fee or fine, stands on a day. The four amounts add up
/// to what is due.
struct ClosingBalance {
    QString GRUPA;
    Lei SOLDLR;    ///< arrears
    Lei SOLDDEB;   ///< the year's amount
    Lei SOLDMAJ;   ///< penalties
    Lei SOLDAVANS; ///< the overpayment, negative

    bool operator==(const ClosingBalance&) const = default;
};

/// Credits and decreases go against the arrears first, then against the year's amount.
ClosingBalance closingBalance(const TaxDue& tax, std::span<const DebitDue> debits);

/// One for each tax and each fee row that is not settled, taxes first. Debits of the year count through
/// the tax that they change.
std::vector<ClosingBalance> closingBalances(const Account& account, QDate date);

} // namespace zumiro
