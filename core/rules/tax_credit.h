#pragma once

#include "core/rules/rows.h"

#include <QDate>

// How a tax's credit pays its debts, and what the year's penalties fall on then. The desk, the notes, the
// summonses and the arrears carried into a new year all ask here, so that they owe one figure.

namespace zumiro {

/// The REST of an exempt tax is not owed: the desk leaves it out, and neither a credit nor a payment
/// touches it.
inline bool isExempt(const SoldCalc& balance)
{
    return balance.SCUTIRE != 0;
}

/// Sets the tax's credit against its old debt, the carried penalties included unless the taxpayer bears
/// none, and then against the year's tax, which it pays off when it covers all but the bonus. Whatever a
/// correction left below 0 of the arrears, the carried penalties or the year's tax is credit too, and so
/// is a bonus larger than the year's tax left; a DEPOZ below 0 lessens the credit. Tells whether it paid
/// the year's tax off.
bool spendCredit(SoldCalc& balance, Lei bonus, bool noPenalties);

/// What a payment would find still owed once the tax's credit is spent. The bonus is the one that the
/// desk grants: after the first deadline, the only time that the year's tax bears penalties, there is none.
SoldCalc afterCredit(const SoldCalc& balance, bool noPenalties, Lei bonus = 0);

/// The penalties that the fiscal year `year` adds by `date` to what the credit has left of a tax: those of
/// the arrears since the year before ended, and those of each instalment past its deadline. An exempt tax
/// bears none on its instalments.
Lei penaltiesOfTheYear(const SoldCalc& left, int year, QDate date, bool noPenalties);

} // namespace zumiro
