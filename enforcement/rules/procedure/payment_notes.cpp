/*
 * Works out what a taxpayer owes on a day and sets it out as lines for taxes, fees and debits,
 * each with its budget account. For a run, paymentNotes first chooses taxpayers by their data,
 * then calculates, and only then drops notes by their total. A run can therefore end with no notes
 * and no error.
 */
#include "enforcement/rules/procedure/payment_notes.h"

#include "collections/rules/amounts_due.h"
#include "core/rules/taxes.h"
#include "platform/base/error.h"

namespace zumiro {

namespace {

// The validity test matters because an invalid QDate compares as earlier than any valid one.
// Undated rows thus count as current.
bool isOfEarlierYear(QDate date)
{
    return date.isValid() && date < PrimaZiAn();
}

} // namespace

PaymentNote paymentNote(const Account& account, QDate date, std::span<const CODCL> levies)
{
    const AmountsDue due =
        CalcDePlata(account, date, {.noPenalties = account.noPenalties(), .noBonus = true});
    PaymentNote note{.taxpayer = account.taxpayer, .total = due.total()};
    const auto add = [&](const QString& GRUPA, const QString& text, Lei arrears, Lei current, Lei penalties) {
        // The first levy whose name matches in any letter case gives the account, CODCLF for
        // natural persons and CODCLJ for others. An unlisted levy shows a dash.
        const auto levy = std::ranges::find_if(
            levies, [&](const CODCL& known) { return known.GRUPA.compare(GRUPA, Qt::CaseInsensitive) == 0; });
        const QString budgetAccount = levy == levies.end()                ? QStringLiteral("-")
                                      : isNaturalPerson(account.taxpayer) ? levy->CODCLF
                                                                          : levy->CODCLJ;
        note.lines.push_back({text, budgetAccount, arrears, current, penalties});
    };

    // Taxes get a line even when nothing is owed; fees and debits with a DEPLATA of 0 do not.
    for (const TaxDue& tax : due.Ti)
        add(tax.GRUPA, tax.GRUPA, tax.RAM1, tax.CUR1, tax.MAJOR1);
    for (const FeeDue& fee : due.Tt) {
        // The arrears are what remains of DEPLATA: 150 with a CUR1 of 100 gives 50 and 100, but
        // 150 and 0 for an earlier year.
        const Lei current = isOfEarlierYear(fee.DINDATA) ? 0 : fee.CUR1;
        if (fee.DEPLATA != 0)
            add(fee.GRUPA, fee.DENUM, fee.DEPLATA - current, current, 0);
    }
    for (const DebitDue& debit : due.Td) {
        const Lei current = isOfEarlierYear(debit.DINDATA) ? 0 : debit.SUMAC;
        if (debit.DEPLATA != 0)
            add(debit.GRUPA, debit.GRUPA + '-' + debit.DOCJUS, debit.SUMAC - current, current, debit.MAJOR);
    }
    return note;
}

bool NoteSelection::admits(const Gospodar& taxpayer) const
{
    if ((!SATUL.isEmpty() && taxpayer.SATUL != SATUL) || (!INDOP.isEmpty() && taxpayer.INDOP != INDOP))
        return false;
    // Ends of 0 and 0, or 0 and 1, mean no limit. Roll 1 alone is asked for as 1 and 1, which add
    // up to 2.
    if (rolls.ROL0 + rolls.ROL1 <= 1)
        return true;
    // A single roll is compared as text, so 12 does not admit "12A".
    return rolls.ROL0 == rolls.ROL1 ? taxpayer.ROL == QString::number(rolls.ROL0)
                                    : rolls.admits(taxpayer.ROL);
}

bool NoteSelection::admitsTotal(Lei total) const
{
    // Given limits are inclusive and may let through zero or negative totals.
    return amounts ? amounts->first <= total && total <= amounts->second : total > 0;
}

std::vector<PaymentNote> paymentNotes(const TownAccounts& town, std::span<const CODCL> levies,
                                      const NoteSelection& selection)
{
    std::vector<const Gospodar*> taxpayers;
    taxpayers.reserve(town.taxpayers.size());
    for (const Gospodar& taxpayer : town.taxpayers) {
        if (selection.admits(taxpayer))
            taxpayers.push_back(&taxpayer);
    }
    if (taxpayers.empty())
        throw Error("Nu exista nici un ROL in conditiile alese!");
    sortByKey(taxpayers, [](const Gospodar* taxpayer) { return rollNumber(taxpayer->ROL); });

    std::vector<PaymentNote> notes;
    notes.reserve(taxpayers.size());
    for (const Gospodar* taxpayer : taxpayers) {
        PaymentNote note = paymentNote(town.of(*taxpayer), selection.DataAzi, levies);
        if (selection.admitsTotal(note.total))
            notes.push_back(std::move(note));
    }
    return notes;
}

} // namespace zumiro
