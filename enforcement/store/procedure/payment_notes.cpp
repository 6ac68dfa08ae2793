/*
 * Prepares payment notes from the accounts and records them in Instiintari. Loading only computes:
 * the accounts and levies are read here, and the rules in paymentNotes and paymentNote make the
 * notes. A note gets its number and its IDINS only when it is recorded.
 */
#include "enforcement/store/procedure/payment_notes.h"

#include "collections/store/accounts.h"
#include "core/store/lookups.h"
#include "core/store/settings_file.h"

namespace zumiro {

QStringList assessedLocalities(Database& db)
{
    QStringList localities;
    ReadTransaction(db).forEach<SoldCalc>({"SATUL"}, [&](const SoldCalc& balance) {
        // The list holds each locality once, and blank ones are passed over.
        if (!balance.SATUL.isEmpty() && !localities.contains(balance.SATUL))
            localities << balance.SATUL;
    });
    localities.sort();
    return localities;
}

std::vector<PaymentNote> loadPaymentNotes(Database& db, const NoteSelection& selection)
{
    const TownAccounts town = loadTownAccounts(db, {"CNP", "STRADA", "ADRESA", "INDOP"});
    return paymentNotes(town, loadLevies(db), selection);
}

PaymentNote loadPaymentNote(Database& db, Id IDGOS, QDate date)
{
    ReadTransaction tx(db);
    return paymentNote(loadAccount(tx, IDGOS), date, tx.all<CODCL>());
}

// Runs in the caller's transaction and leaves both the commit and the operator's counter to the
// caller. The name, CNP and address are copied into the row as they stand in the taxpayer given.
Id AdaugaNotaPlata(WriteTransaction& tx, const Gospodar& taxpayer, std::int64_t NR, QDate DINDATA, Lei SUMA,
                   const QString& OPERAT)
{
    const Id IDINS = UrmatorulID(tx, "IDINS");
    tx.insert(Instiintari{IDINS, taxpayer.IDGOS, NR, DINDATA, SUMA, taxpayer.ROL, taxpayer.NUMEP,
                          taxpayer.CNP, taxpayer.STRADA, taxpayer.ADRESA, OPERAT});
    return IDINS;
}

void addPaymentNotes(Database& db, std::span<const PaymentNote> notes, const NoteRegistration& registration,
                     const QString& OPERAT)
{
    WriteTransaction tx(db);
    std::int64_t number = registration.NrInreg;
    for (const PaymentNote& note : notes)
        AdaugaNotaPlata(tx, note.taxpayer, number++, registration.DataInreg, note.total, OPERAT);
    // number is now one past the last note: three notes from 15 on take 15, 16 and 17, and NRINS
    // becomes 18.
    ScrieContor(tx, OPERAT, "NRINS", number);
    tx.commit();
}

void deletePaymentNote(Database& db, Id IDINS)
{
    WriteTransaction tx(db);
    tx.remove<Instiintari>("IDINS", IDINS);
    tx.commit();
}

} // namespace zumiro
