/*
 * Scatters debits and fees over the year for a sample town. Each taxpayer has a 10% chance of a
 * debit and, apart from that, a 5% chance of a fee. Both kinds take their borderou number from
 * their date, and all are written in one transaction.
 */
#include "bench/town/town.h"
#include "core/rules/taxes.h"
#include "core/store/settings_file.h"
#include "register/rules/debits.h"

namespace zumiro::sample {

namespace {

/// The documents of one week share a borderou.
std::int64_t borderouOf(QDate day)
{
    // Whole weeks since the first day of the year, counted from 1: days 0 to 6 give 1, day 7 gives
    // 2, and day 317 gives 46.
    return 1 + PrimaZiAn().daysTo(day) / 7;
}

Debit someDebit(Dice& dice, QDate day)
{
    // The tax is drawn first because the number of categories to draw from depends on it. The area
    // comes out between 0.05 and 2.5.
    const auto tax = DebitTax(dice.between(0, 3));
    return BuildDebitList({.DINDATA = day,
                           .tax = tax,
                           .CATEG = dice.pick(debitKinds),
                           .DOCJUS = QString("Contract %1").arg(dice.between(1, 9999)),
                           .NR = borderouOf(day),
                           .amount = dice.between(5, 300),
                           .category = dice.between(0, int(debitCategories(tax).size()) - 1),
                           .zone = "A",
                           .area = Fixed(dice.between(5, 250)) / 100,
                           .capacity = 1400,
                           .pieces = 1});
}

Datorii someFee(Dice& dice, const Gospodar& taxpayer, const QString& levy, QDate day)
{
    // A multiple of 10 from 20 to 600, so the half that a quarter of the fees get as REDUC is a
    // whole number.
    const Lei amount = 10 * dice.between(2, 60);
    return {.IDGOS = taxpayer.IDGOS,
            .DINDATA = day,
            .SATUL = taxpayer.SATUL,
            .ROL = taxpayer.ROL,
            .GRUPA = levy,
            .DENUM = levy,
            .DOCJUS = QString("PV %1").arg(dice.between(1, 9999)),
            .NR = borderouOf(day),
            .SUMA = amount,
            .REDUC = dice.percent(25) ? amount / 2 : 0,
            .TIP = "M",
            .SUMA2 = amount};
}

} // namespace

void addDocuments(Session& session)
{
    Dice dice(5);
    // Counted from 1 January, day 317 of a common year is 14 November, one day before the date at
    // which Town sets the clock.
    const auto someDay = [&] { return PrimaZiAn().addDays(dice.between(3, 317)); };
    WriteTransaction tx(session.db);
    const std::vector<CODCL> feeLevies = tx.where<CODCL>("TIP", QString("T"));
    for (const Gospodar& taxpayer : tx.all<Gospodar>({"IDGOS", "SATUL", "ROL"})) {
        if (dice.percent(10)) {
            Debit debit = someDebit(dice, someDay());
            debit.IDDEB = UrmatorulID(tx, "IDDEB");
            debit.IDGOS = taxpayer.IDGOS;
            tx.insert(debit);
        }
        if (dice.percent(5)) {
            // Drawn in a statement of its own, because the order in which a call evaluates its
            // arguments is unspecified and the fee's levy is drawn inside the call below.
            const QDate day = someDay();
            Datorii fee = someFee(dice, taxpayer, dice.pick(feeLevies).GRUPA, day);
            fee.IDDAT = UrmatorulID(tx, "IDDAT");
            tx.insert(fee);
        }
    }
    tx.commit();
}

} // namespace zumiro::sample
