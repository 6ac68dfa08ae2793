/*
 * Turns the balances of an account into what is owed on a date, as rows of taxes, fees and debits.
 * The desk's grids and the notes share the same row builders, but differ in which rows they keep,
 * who gets the bonus and how a fee's current amount is shown. The overdue lines are built from
 * finished grids and split each tax again by deadline. Opening balances are read straight from the
 * account and need no date. The rows are copies, so the account itself is never changed.
 */
#include "collections/rules/amounts_due.h"

#include "core/rules/debit_penalties.h"
#include "core/rules/edition.h"
#include "core/rules/instalments.h"
#include "core/rules/penalties.h"
#include "core/rules/tax_credit.h"
#include "core/rules/taxes.h"
#include "platform/base/dates.h"

namespace zumiro {

namespace {

Lei positivePart(Lei amount)
{
    return std::max<Lei>(amount, 0);
}

/// Arrears, carried penalties and the year's tax below 0 are credit, and a DEPOZ below 0 is owed: the
/// arrears net of the credit take both, so that RAM1 + CUR1 + MAJOR1 is all that the tax comes to.
TaxDue taxDue(const SoldCalc& balance, QDate date, Lei bonus, bool noPenalties)
{
    TaxDue due{balance};
    due.SCUT1 = balance.SCUTIRE;
    const Lei carried = noPenalties ? 0 : balance.MAJOR;
    // With DATOR 100, DEPOZ 30 and a carried MAJOR of -5, RAM1 is 65. The -5 counts only here,
    // since MAJOR1 takes just the positive part.
    due.RAM1 = balance.DATOR - balance.DEPOZ + std::min<Lei>(carried, 0);
    if (!isExempt(balance) && date <= Termen1(AnFiscal))
        due.RED1 = bonus;
    // RED1 must be set by now, because the year's penalties are computed on what is left after
    // credit and bonus.
    const SoldCalc left = afterCredit(balance, noPenalties, due.RED1);
    const Lei penalties = positivePart(carried) + penaltiesOfTheYear(left, AnFiscal, date, noPenalties);
    // An exempt tax keeps CUR1 at 0, though its arrears still count. The bonus comes off a
    // positive REST only: 200 with a bonus of 20 gives 180, while a settled tax stays at 0 instead
    // of gaining a credit of 20.
    if (!isExempt(balance))
        due.CUR1 = balance.REST > 0 ? balance.REST - due.RED1 : balance.REST;

    due.MAJOR1 = noPenalties ? 0 : penalties;
    due.DEPLATA = due.RAM1 + due.CUR1 + due.MAJOR1;
    return due;
}

// The caller decides how the current amount is shown, but DEPLATA takes REDUC off either way. SUMA
// 100, REST 50 and REDUC 10 come to 140, with CUR1 100 at the desk and 90 in notes.
FeeDue feeDue(const Datorii& fee, Lei current)
{
    FeeDue due{fee};
    due.CUR1 = current;
    due.REST1 = fee.REST;
    due.DEPLATA = fee.SUMA + fee.REST - fee.REDUC;
    return due;
}

DebitDue debitDue(const Debit& debit, QDate date, bool noPenalties)
{
    DebitDue due{debit};
    due.MAJOR = debitPenalty(debit, date, noPenalties);
    due.DEPLATA = debit.SUMAC + due.MAJOR;
    return due;
}

// Being granted here is not enough: taxDue still drops the bonus after Termen1 or for an exempt
// tax. A SUMA of exactly 50 qualifies.
bool deskGrantsBonus(const Account& account, const SoldCalc& balance, const Settings& settings)
{
    return (isNaturalPerson(account.taxpayer) || settings.isOn("BonifPJ")) &&
           (balance.SUMA >= 50 || settings.isOn("Bonificatie50")) &&
           !account.bonusesGranted.contains(balance.GRUPA);
}

SomDet debtLine(const QString& GRUPA, QDate deadline, Lei arrears, Lei current, Lei penalties)
{
    SomDet line;
    line.GRUPA = GRUPA;
    line.TERMEN = int(dayNumber(deadline));
    line.RAMASITA = arrears;
    line.CURENT = current;
    line.ACCESORII = penalties;
    return line;
}

void addOverdueTax(std::vector<SomDet>& lines, const TaxDue& tax, QDate today, bool noPenalties)
{
    // CUR1 is already net of the bonus, so afterCredit gets no bonus below; passing it would
    // deduct it twice.
    SoldCalc owed = tax;
    owed.REST = tax.CUR1;
    const SoldCalc left = afterCredit(owed, noPenalties);
    const Instalments unpaid = unpaidInstalments(tax.SUMA, left.REST);
    // The credit paid some of the carried penalties; what the arrears still bear is the rest of them.
    Lei arrearsPenalty = tax.MAJOR1 - (positivePart(tax.MAJOR) - positivePart(left.MAJOR));

    // Held back so that the arrears line can come first, although its penalty is known only once
    // each late instalment has taken its share.
    std::vector<SomDet> lateInstalments;
    for (const auto& [amount, deadline] :
         {std::pair(unpaid.first, Termen1(AnFiscal)), std::pair(unpaid.second, Termen2(AnFiscal))}) {
        // On the deadline day itself an instalment is not yet late.
        if (today > deadline && amount > 0) {
            const Lei penalty = CalcMajorari(noPenalties, amount, today, deadline);
            lateInstalments.push_back(debtLine(tax.GRUPA, deadline, 0, amount, penalty));
            arrearsPenalty -= penalty;
        }
    }

    const Lei arrears = left.DATOR - left.DEPOZ;
    if (arrears + arrearsPenalty > 0)
        lines.push_back(debtLine(tax.GRUPA, PrimaZiAn().addDays(-1), arrears, 0, arrearsPenalty));
    lines.insert(lines.end(), lateInstalments.begin(), lateInstalments.end());
}

// Both parts together equal DEPLATA. SUMA 30, REDUC 50 and REST 100 move 20 to the arrears, giving
// 80 and 0. With REST 10 only 10 can move, giving 0 and a current amount of -10.
SomDet overdueFee(const FeeDue& fee)
{
    // What the current amount cannot absorb of the reduction comes off the arrears.
    const Lei offArrears = std::min(positivePart(fee.REDUC - positivePart(fee.SUMA)), positivePart(fee.REST));
    SomDet line =
        debtLine(fee.GRUPA, fee.DINDATA, fee.REST - offArrears, fee.SUMA - fee.REDUC + offArrears, 0);
    line.DOCJUS = fee.DOCJUS;
    return line;
}

} // namespace

Lei AmountsDue::total() const
{
    return sumOf(Ti, &TaxDue::DEPLATA) + sumOf(Tt, &FeeDue::DEPLATA) + sumOf(Td, &DebitDue::DEPLATA);
}

Lei AmountsDue::SumaAchitata() const
{
    return sumOf(Ti, &TaxDue::ACHITAT) + sumOf(Tt, &FeeDue::ACHITAT) + sumOf(Td, &DebitDue::ACHITAT);
}

// Negative rows count as 0 here, whereas in total() they lower the sum: RAM1 of 100 and -40 make
// 100.
Lei AmountsDue::arrears() const
{
    return sumOf(Ti, [](const TaxDue& tax) { return positivePart(tax.RAM1); }) +
           sumOf(Tt, [](const FeeDue& fee) { return positivePart(fee.REST1); });
}

AmountsDue CalcGrilePlata(const Account& account, QDate date, const Settings& settings)
{
    AmountsDue due;
    for (const SoldCalc& balance : account.balances) {
        const Lei bonus = deskGrantsBonus(account, balance, settings) ? balance.REDUC : 0;
        due.Ti.push_back(taxDue(balance, date, bonus, account.noPenalties()));
    }
    for (const Datorii& fee : account.fees) {
        // A fee whose parts cancel out, such as SUMA 50 with REDUC 50, is left out here but kept
        // by CalcDePlata. One in credit stays.
        if (fee.SUMA + fee.REST - fee.REDUC != 0)
            due.Tt.push_back(feeDue(fee, fee.SUMA));
    }
    for (const Debit& debit : account.debits) {
        if (debit.SUMAC != 0)
            due.Td.push_back(debitDue(debit, date, account.noPenalties()));
    }
    return due;
}

// Penalties are waived by the options alone, not by the account's own noPenalties(), so the caller
// must pass that on if it is to count.
AmountsDue CalcDePlata(const Account& account, QDate date, DueOptions options)
{
    AmountsDue due;
    const bool withBonus = isNaturalPerson(account.taxpayer) && !options.noBonus;
    due.Ti.reserve(account.balances.size());
    for (const SoldCalc& balance : account.balances) {
        due.Ti.push_back(taxDue(balance, date, withBonus ? balance.REDUC : 0, options.noPenalties));
        if (options.noBonus)
            due.Ti.back().REDUC = 0;
    }
    for (const Datorii& fee : account.fees) {
        if (fee.SUMA != 0 || fee.REST != 0 || fee.REDUC > 0)
            due.Tt.push_back(feeDue(fee, fee.SUMA - fee.REDUC));
    }
    for (const Debit& debit : account.debits)
        due.Td.push_back(debitDue(debit, date, options.noPenalties));
    return due;
}

// The flags look at each part, not at the net amount: DATORI 100 with DEPOZI 100 sets both, though
// DEPLATA is 0.
OpeningBalance VerificaRamasite(const Account& account)
{
    OpeningBalance opening;
    for (const SoldCalc& tax : account.balances) {
        opening.Ti.push_back(
            {tax.GRUPA, tax.DATORI, tax.DEPOZI, tax.MAJORI, tax.DATORI - tax.DEPOZI + tax.MAJORI});
        opening.hasArrears |= tax.MAJORI > 0 || tax.DATORI > 0;
        opening.hasSurplus |= tax.DEPOZI > 0;
    }
    for (const Datorii& fee : account.fees) {
        if (!fee.DINDATA.isValid() || fee.DINDATA > PrimaZiAn())
            continue;
        opening.Tt.push_back({fee.GRUPA, fee.DENUM, fee.RESTINI});
        opening.hasArrears |= fee.RESTINI > 0;
        opening.hasSurplus |= fee.RESTINI < 0;
    }
    return opening;
}

// The grids must have been computed for the same day as today: MAJOR1 dates from the grids, and
// the instalment penalties subtracted from it are computed for today.
OverdueDebts ExportDatorii(const Account& account, const AmountsDue& grids, QDate today)
{
    OverdueDebts debts;
    for (const TaxDue& tax : grids.Ti)
        addOverdueTax(debts.lines, tax, today, account.noPenalties());
    for (const FeeDue& fee : grids.Tt)
        debts.lines.push_back(overdueFee(fee));
    for (SomDet& line : debts.lines) {
        line.IDGOS = account.taxpayer.IDGOS;
        debts.total += line.RAMASITA + line.CURENT + line.ACCESORII;
    }
    return debts;
}

} // namespace zumiro
