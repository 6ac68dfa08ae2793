/*
 * Gathers what the declarations are made from: the tables are read in one transaction, then the
 * fee deadline is added, and last the taxpayers are filtered and sorted. Taxes and fees are not
 * filtered by the selection; they stay grouped by taxpayer, to be looked up by IDGOS.
 */
#include "register/store/declarations/declared_debts.h"

#include "core/store/settings_file.h"
#include "register/rules/declarations/declaration_lines.h"

namespace zumiro {
namespace {

/// No window sets it, so the default is written out for the administrator to find in the file.
int feeMonths(Database& db)
{
    const QString key = "SalubTermen";
    bool isNumber = false;
    // A stored 0 is a number and is kept; only a missing or unreadable value is replaced by 1.
    if (const int months = CitesteSet(db, serverSection, key).toInt(&isNumber); isNumber)
        return months;
    ScrieSet(db, serverSection, key, "1");
    return 1;
}

void select(std::vector<Gospodar>& taxpayers, const DeclarationSelection& selection)
{
    const TaxpayerFilter& filter = selection.taxpayers;
    std::erase_if(taxpayers, [&](const Gospodar& taxpayer) {
        return !filter.admitsType(taxpayer.TIP) || !filter.admitsLocality(taxpayer.SATUL) ||
               !filter.rolls.admitsStrictly(taxpayer.ROL);
    });
    if (selection.AdresaSort)
        sortByKey(taxpayers, [](const Gospodar& t) { return std::tuple(t.SATUL, t.STRADA, t.ADRESA); });
    else
        sortByRoll(taxpayers);
}

DeclaredDebts loadTables(Database& db)
{
    ReadTransaction tx(db);
    std::vector<Datorii> fees;
    fees.reserve(tx.table<Datorii>().recordCount());
    tx.forEach<Datorii>({"IDGOS", "DINDATA", "GRUPA", "SUMA2"}, [&](const Datorii& debt) {
        if (isDeclaredFee(debt))
            fees.push_back(debt);
    });
    // select() filters and sorts by SATUL, ROL, STRADA, ADRESA and TIP, so these columns must stay
    // in the list.
    return {tx.all<Gospodar>({"IDGOS", "SATUL", "ROL", "NUMEP", "CNP", "STRADA", "ADRESA", "TIP", "SCCLAD",
                              "SCCC", "SCTI", "SCAUTO", "SCTE"}),
            ByTaxpayer(tx.all<SoldCalc>({"IDGOS", "GRUPA", "SUMA"})), ByTaxpayer(std::move(fees)),
            tx.all<CODCL>()};
}

} // namespace

DeclaredDebts loadDeclaredDebts(Database& db, const DeclarationSelection& selection)
{
    DeclaredDebts debts = loadTables(db);
    // The read transaction of loadTables() has ended by now, which matters because feeMonths() may
    // write.
    debts.SalubTermen = feeMonths(db);
    select(debts.taxpayers, selection);
    return debts;
}

} // namespace zumiro
