#include "core/rules/carry_over.h"

#include "core/rules/edition.h"
#include "core/rules/instalments.h"
#include "core/rules/penalties.h"
#include "core/rules/taxes.h"

namespace zumiro {
namespace {

constexpr int lastYear = AnFiscal - 1;
constexpr std::size_t taxCount = 4;

/// The levy's place in Pag8::LIN; past its end for one that has none.
std::size_t columnOf(const QString& GRUPA)
{
    return std::ranges::find(openingBalanceLevies, GRUPA) - openingBalanceLevies.begin();
}

Lei penaltySince(QDate due, Lei amount)
{
    return CalcMajorari(false, amount, QDate(lastYear, 12, 31), due);
}

/// Negative for a credit.
Lei olderArrears(const SoldCalc& balance)
{
    return std::max<Lei>(balance.DATOR, 0) - std::max<Lei>(balance.DEPOZ, 0);
}

Lei penaltiesOf(const SoldCalc& balance)
{
    const Lei arrears = olderArrears(balance);
    const Lei older = balance.MAJOR + penaltySince(QDate(lastYear - 1, 12, 31), arrears);
    if (balance.SCUTIRE != 0)
        return older;
    // A credit pays the first instalment, and what is left of it the second.
    const Instalments unpaid = unpaidInstalments(balance.SUMA, balance.REST);
    const Lei first = unpaid.first + std::min<Lei>(arrears, 0);
    const Lei second = unpaid.second + std::min<Lei>(first, 0);
    return older + penaltySince(Termen1(lastYear), first) + penaltySince(Termen2(lastYear), second);
}

void carryBalance(Pag8& opening, const SoldCalc& balance, bool noPenalties)
{
    const std::size_t tax = columnOf(balance.GRUPA);
    if (tax >= taxCount)
        return;
    const Lei unpaid = olderArrears(balance) + (balance.SCUTIRE != 0 ? 0 : balance.REST);
    (unpaid < 0 ? opening.SOLD[tax] : opening.LIN[tax]) = unpaid.abs();
    opening.PEN[tax] = noPenalties || unpaid < 0 ? 0 : penaltiesOf(balance);
}

/// A debit document bears penalties even for a taxpayer who is spared those of the yearly taxes.
void carryDebit(Pag8& opening, const Debit& debit)
{
    if (const std::size_t tax = columnOf(debit.GRUPA); tax < taxCount) {
        opening.LIN[tax] += debit.SUMAC;
        opening.PEN[tax] += penaltySince(debit.PENDATA, debit.SUMAC);
    }
}

void carryFee(CarriedOver& carried, const Datorii& fee, const Gospodar& taxpayer)
{
    const Lei unpaid = fee.REST + fee.SUMA - fee.REDUC;
    if (const std::size_t column = columnOf(fee.GRUPA); column < openingBalanceLevies.size()) {
        carried.opening.LIN[column] += unpaid;
        return;
    }
    carried.fees.push_back({.IDGOS = taxpayer.IDGOS,
                            .DINDATA = fee.DINDATA,
                            .SATUL = taxpayer.SATUL,
                            .ROL = taxpayer.ROL,
                            .GRUPA = fee.GRUPA,
                            .DENUM = fee.DENUM,
                            .DOCJUS = fee.DOCJUS,
                            .REST = unpaid,
                            .UM = "buc",
                            .CANT = 1,
                            .TIP = "M",
                            .RESTINI = unpaid});
}

void netTaxes(Pag8& opening)
{
    for (std::size_t tax = 0; tax < taxCount; ++tax) {
        const Lei net = opening.LIN[tax] - opening.SOLD[tax];
        opening.LIN[tax] = std::max<Lei>(net, 0);
        opening.SOLD[tax] = std::max<Lei>(-net, 0);
        opening.PEN[tax] = std::max<Lei>(opening.PEN[tax], 0);
    }
}

} // namespace

bool isOpenFee(const Datorii& debt)
{
    return (debt.SUMA != 0 || debt.REST != 0 || debt.REDUC > 0) && columnOf(debt.GRUPA) >= taxCount;
}

CarriedOver CalcDePlataAnAnterior(const LastYearAccount& account)
{
    CarriedOver carried{.opening = {.IDGOS = account.taxpayer.IDGOS}};
    for (const SoldCalc& balance : account.balances)
        carryBalance(carried.opening, balance, account.taxpayer.NOTAX == u"DA");
    for (const Debit& debit : account.debits)
        carryDebit(carried.opening, debit);
    for (const Datorii& fee : account.fees) {
        if (isOpenFee(fee))
            carryFee(carried, fee, account.taxpayer);
    }
    netTaxes(carried.opening);
    return carried;
}

} // namespace zumiro
