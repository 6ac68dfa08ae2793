/*
 * Keeps the confirmations and their numbering, and offers the debtors of a locality to choose
 * from. Adding one takes the debtor's details from Gospodar and copies them into the row, so the
 * functions here do not carry later changes of the taxpayer over to it.
 */
#include "enforcement/store/procedure/confirmations.h"

#include "core/rules/texts.h"
#include "core/store/settings_file.h"

namespace zumiro {

namespace {

constexpr int longestAddress = 40;

} // namespace

std::vector<Confirm> loadConfirmations(Database& db)
{
    std::vector<Confirm> confirmations = ReadTransaction(db).all<Confirm>();
    std::ranges::stable_sort(confirmations, {},
                             [](const Confirm& row) { return std::pair(row.DATACONF, row.NRCONF); });
    return confirmations;
}

std::optional<Id> addConfirmation(Database& db, Confirm confirmation)
{
    WriteTransaction tx(db);
    const auto debtor = tx.first<Gospodar>("IDGOS", confirmation.IDGOS);
    // Leaves before any number is drawn, so an unknown IDGOS uses up none.
    if (!debtor)
        return {};
    // Both numbers are drawn in the transaction that inserts the row, and they replace whatever
    // the caller had set.
    confirmation.IDCONF = UrmatorulID(tx, "IDCONF");
    confirmation.NRCONF = UrmatorulID(tx, serverSection, "CONFNR");
    confirmation.ROL = debtor->ROL;
    confirmation.NUMEP = debtor->NUMEP;
    confirmation.SATUL = debtor->SATUL;
    confirmation.ADRESA = AdresaCompleta(debtor->STRADA, debtor->ADRESA).left(longestAddress);
    tx.insert(confirmation);
    tx.commit();
    return confirmation.IDCONF;
}

void deleteConfirmation(Database& db, Id IDCONF)
{
    WriteTransaction tx(db);
    tx.remove<Confirm>("IDCONF", IDCONF);
    tx.commit();
}

std::int64_t nextConfirmationNumber(Database& db)
{
    // Must name the same section and key as addConfirmation and setNextConfirmationNumber, or the
    // number shown would not be the one drawn.
    return CitesteContor(db, serverSection, "CONFNR");
}

void setNextConfirmationNumber(Database& db, std::int64_t number)
{
    ScrieSet(db, serverSection, "CONFNR", QString::number(number));
}

std::vector<DebtorChoice> loadDebtorChoices(Database& db, const QString& SATUL)
{
    std::vector<DebtorChoice> choices;
    ReadTransaction(db).forEach<Gospodar>({"IDGOS", "SATUL", "NUMEP", "ROL"}, [&](const Gospodar& taxpayer) {
        if (taxpayer.SATUL == SATUL)
            choices.push_back({taxpayer.IDGOS, taxpayer.NUMEP + " rol." + taxpayer.ROL});
    });
    // Sorted by the text shown, so by name first; namesakes follow in the text order of their ROL,
    // where "10" precedes "9".
    std::ranges::stable_sort(choices, {}, &DebtorChoice::text);
    return choices;
}

} // namespace zumiro
