/*
 * Joins the taxpayer's exemption and the document's kind into one flag for CalcMajorari; kinds are
 * compared with their letter case.
 */
#include "core/rules/debit_penalties.h"

#include "core/rules/penalties.h"

namespace zumiro {

bool bearsPenalties(const Debit& debit)
{
    return debit.CATEG == u"Cumparare" || debit.CATEG == u"Majorare" || debit.CATEG == u"Taxa";
}

Lei debitPenalty(const Debit& debit, QDate at, bool noPenalties)
{
    return CalcMajorari(noPenalties || !bearsPenalties(debit), debit.SUMAC, at, debit.PENDATA);
}

} // namespace zumiro
