/*
 * Splits what an account owes on a day into arrears, the year's amount, penalties and overpayment.
 * The amounts due are worked out once; each tax then gathers the debits of its own GRUPA, and fees
 * follow, each on its own.
 */
#include "enforcement/rules/closing_balance.h"

namespace zumiro {

namespace {

ClosingBalance feeBalance(const FeeDue& fee)
{
    ClosingBalance balance{.GRUPA = fee.GRUPA, .SOLDLR = fee.REST1};
    // CUR1 is already net of the reduction.
    (fee.DEPLATA > 0 ? balance.SOLDDEB : balance.SOLDAVANS) = fee.CUR1;
    return balance;
}

bool isSettled(const TaxDue& tax, std::span<const DebitDue> debits)
{
    // A tax with nothing due is still listed while one of its own debits is open.
    return tax.DEPLATA == 0 && std::ranges::none_of(debits, [&](const DebitDue& debit) {
               return debit.GRUPA == tax.GRUPA && debit.DEPLATA != 0;
           });
}

} // namespace

ClosingBalance closingBalance(const TaxDue& tax, std::span<const DebitDue> debits)
{
    ClosingBalance balance{.GRUPA = tax.GRUPA, .SOLDLR = tax.RAM1, .SOLDMAJ = tax.MAJOR1};
    Lei debited;
    for (const DebitDue& debit : debits) {
        if (debit.GRUPA == tax.GRUPA) {
            debited += debit.SUMAC;
            balance.SOLDMAJ += debit.MAJOR;
        }
    }

    Lei current = tax.CUR1 - tax.SCUT1 + debited;
    // Moving the arrears into the year's amount keeps the total. With RAM1 100, debits of -150 and
    // CUR1 200 without SCUT1, current is 50, then 150, and SOLDLR becomes 0.
    if (tax.RAM1 + debited <= 0)
        current += std::exchange(balance.SOLDLR, 0);
    (tax.DEPLATA + debited > 0 ? balance.SOLDDEB : balance.SOLDAVANS) = current;
    return balance;
}

std::vector<ClosingBalance> closingBalances(const Account& account, QDate date)
{
    const AmountsDue due = listedAmountsDue(account, date);
    std::vector<ClosingBalance> balances;
    for (const TaxDue& tax : due.Ti) {
        if (!isSettled(tax, due.Td))
            balances.push_back(closingBalance(tax, due.Td));
    }
    for (const FeeDue& fee : due.Tt) {
        if (fee.DEPLATA != 0)
            balances.push_back(feeBalance(fee));
    }
    return balances;
}

} // namespace zumiro
