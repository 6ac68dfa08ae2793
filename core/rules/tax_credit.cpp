#include "core/rules/tax_credit.h"

#include "core/rules/instalments.h"
#include "core/rules/penalties.h"
#include "core/rules/taxes.h"

#include <algorithm>
#include <utility>

namespace zumiro {

bool spendCredit(SoldCalc& balance, Lei bonus, bool noPenalties)
{
    if (balance.DEPOZ <= 0)
        return false;
    const Lei carried = noPenalties ? 0 : balance.MAJOR;
    const Lei oldDebt = balance.DATOR + carried;
    if (oldDebt > balance.DEPOZ) {
        const Lei toArrears = std::clamp<Lei>(balance.DATOR, 0, balance.DEPOZ);
        balance.DATOR -= toArrears;
        balance.MAJOR -= balance.DEPOZ - toArrears;
        balance.DEPOZ = 0;
    } else if (oldDebt > 0) {
        balance.MAJOR -= carried;
        balance.DATOR = 0;
        balance.DEPOZ -= oldDebt;
    }

    if (balance.DEPOZ <= 0 || balance.REST <= 0)
        return false;
    if (balance.DEPOZ >= balance.REST - bonus) {
        balance.DEPOZ -= std::exchange(balance.REST, 0) - bonus;
        return true;
    }
    balance.REST -= std::exchange(balance.DEPOZ, 0);
    return false;
}

SoldCalc afterCredit(const SoldCalc& balance, bool noPenalties)
{
    SoldCalc left = balance;
    left.DATOR = std::max<Lei>(balance.DATOR, 0);
    left.DEPOZ = std::max<Lei>(balance.DEPOZ, 0);
    spendCredit(left, 0, noPenalties);
    return left;
}

Lei penaltiesOfTheYear(const SoldCalc& left, int year, QDate date, bool noPenalties)
{
    const Lei ofArrears = CalcMajorari(noPenalties, left.DATOR, date, QDate(year - 1, 12, 31));
    if (left.SCUTIRE != 0)
        return ofArrears;
    const Instalments unpaid = unpaidInstalments(left.SUMA, left.REST);
    return ofArrears + CalcMajorari(noPenalties, unpaid.first, date, Termen1(year)) +
           CalcMajorari(noPenalties, unpaid.second, date, Termen2(year));
}

} // namespace zumiro
