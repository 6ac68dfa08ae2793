#include "core/rules/tax_credit.h"

#include "core/rules/instalments.h"
#include "core/rules/penalties.h"
#include "core/rules/taxes.h"

#include <algorithm>
#include <utility>

namespace zumiro {

namespace {

/// Money that a column below 0 holds for the taxpayer joins the credit. Carried penalties are nothing to
/// a taxpayer who bears none, and the REST of an exempt tax is not owed.
void gatherCredit(SoldCalc& balance, bool noPenalties)
{
    const auto gather = [&](Lei& column) {
        if (column < 0)
            balance.DEPOZ -= std::exchange(column, 0);
    };
    gather(balance.DATOR);
    if (!noPenalties)
        gather(balance.MAJOR);
    if (!isExempt(balance))
        gather(balance.REST);
}

/// The bonus takes the year's tax off with what is left of it, as a payment of REST - bonus would.
void settleYear(SoldCalc& balance, Lei bonus)
{
    balance.DEPOZ -= std::exchange(balance.REST, 0) - bonus;
}

} // namespace

bool spendCredit(SoldCalc& balance, Lei bonus, bool noPenalties)
{
    gatherCredit(balance, noPenalties);
    const bool owesYear = !isExempt(balance) && balance.REST > 0;
    const bool paidByBonus = owesYear && bonus >= balance.REST;
    if (paidByBonus)
        settleYear(balance, bonus);
    if (balance.DEPOZ <= 0)
        return paidByBonus;

    const Lei carried = noPenalties ? 0 : balance.MAJOR;
    const Lei oldDebt = balance.DATOR + carried;
    if (oldDebt > balance.DEPOZ) {
        const Lei toArrears = std::min(balance.DATOR, balance.DEPOZ);
        balance.DATOR -= toArrears;
        balance.MAJOR -= balance.DEPOZ - toArrears;
        balance.DEPOZ = 0;
    } else if (oldDebt > 0) {
        balance.MAJOR -= carried;
        balance.DATOR = 0;
        balance.DEPOZ -= oldDebt;
    }

    if (balance.DEPOZ <= 0 || !owesYear || paidByBonus)
        return paidByBonus;
    if (balance.DEPOZ >= balance.REST - bonus) {
        settleYear(balance, bonus);
        return true;
    }
    balance.REST -= std::exchange(balance.DEPOZ, 0);
    return false;
}

SoldCalc afterCredit(const SoldCalc& balance, bool noPenalties, Lei bonus)
{
    SoldCalc left = balance;
    spendCredit(left, bonus, noPenalties);
    return left;
}

Lei penaltiesOfTheYear(const SoldCalc& left, int year, QDate date, bool noPenalties)
{
    const Lei ofArrears = CalcMajorari(noPenalties, left.DATOR, date, QDate(year - 1, 12, 31));
    if (isExempt(left))
        return ofArrears;
    const Instalments unpaid = unpaidInstalments(left.SUMA, left.REST);
    return ofArrears + CalcMajorari(noPenalties, unpaid.first, date, Termen1(year)) +
           CalcMajorari(noPenalties, unpaid.second, date, Termen2(year));
}

} // namespace zumiro
