/*
 * Gives each taxpayer a balance in SoldCalc for each of the first four taxes, and two lines in
 * Datorii behind each balance. Everything is written in one transaction.
 */
#include "bench/town/town.h"
#include "core/rules/taxes.h"
#include "core/store/settings_file.h"

namespace zumiro::sample {

void addDebts(Session& session)
{
    Dice dice(2);
    WriteTransaction tx(session.db);
    const std::vector<Gospodar> taxpayers = tx.all<Gospodar>();
    // Four taxes with two lines each make 8 debts and 4 balances per taxpayer. For 5,000 taxpayers
    // that is 40,000 and 20,000 ids, asked for in one call each and then counted up locally.
    Id IDDAT = UrmatorulID(tx, "IDDAT", 8 * std::ssize(taxpayers));
    Id IDRES = UrmatorulID(tx, "IDRES", 4 * std::ssize(taxpayers));

    for (const Gospodar& taxpayer : taxpayers) {
        for (const QString& tax : std::span(GrupeImpozite).first(4)) {
            SoldCalc balance = {IDRES++, taxpayer.IDGOS, taxpayer.SATUL, taxpayer.ROL, tax};
            for (int line = 0; line < 2; ++line) {
                Datorii debt = {IDDAT++, taxpayer.IDGOS, PrimaZiAn(), taxpayer.SATUL, taxpayer.ROL, tax, tax};
                debt.SUMA = debt.SUMA2 = dice.between(5, 400);
                debt.REST = debt.RESTINI = dice.percent(80) ? dice.between(5, 400) : 0;
                debt.TIP = "A";
                balance.SUMA += debt.SUMA;
                tx.insert(debt);
            }
            balance.REST = balance.SUMA;
            tx.insert(balance);
        }
    }
    tx.commit();
}

} // namespace zumiro::sample
