/*
 * Reads both lists in one transaction, keeps only the fees whose TIP is M, and sorts each list by
 * GRUPA and then by DINDATA.
 */
#include "register/store/year_debts.h"

#include <algorithm>

namespace zumiro {

YearDebts loadYearDebts(Database& db, Id IDGOS)
{
    ReadTransaction tx(db);
    YearDebts debts = {tx.where<Datorii>("IDGOS", IDGOS), tx.where<Debit>("IDGOS", IDGOS)};
    std::erase_if(debts.fees, [](const Datorii& line) { return line.TIP != u"M"; });

    const auto groupAndDate = [](const auto& row) { return std::tie(row.GRUPA, row.DINDATA); };
    std::ranges::stable_sort(debts.fees, {}, groupAndDate);
    std::ranges::stable_sort(debts.documents, {}, groupAndDate);
    return debts;
}

} // namespace zumiro
