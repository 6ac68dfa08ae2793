#include "core/rules/carry_over.h"

#include "core/rules/debit_penalties.h"
#include "core/rules/edition.h"
#include "core/rules/tax_credit.h"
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

QDate lastDay()
{
    return {lastYear, 12, 31};
}

/// What the year's desk showed for the tax on its last day: the credit pays the arrears and the carried
/// penalties, then the instalments in turn, and the year's penalties fall on what it leaves.
void carryBalance(Pag8& opening, const SoldCalc& balance, bool noPenalties)
{
    const std::size_t tax = columnOf(balance.GRUPA);
    if (tax >= taxCount)
        return;
    const SoldCalc left = afterCredit(balance, noPenalties);
    const Lei unpaid = left.DATOR + (isExempt(left) ? 0 : left.REST) - left.DEPOZ;
    (unpaid < 0 ? opening.SOLD[tax] : opening.LIN[tax]) = unpaid.abs();
    opening.PEN[tax] = noPenalties ? 0 : left.MAJOR + penaltiesOfTheYear(left, lastYear, lastDay(), false);
}

/// A debit document opens with what the year's desk showed for it on its last day: its penalty only when
/// its kind bears one and the taxpayer is not spared them.
void carryDebit(Pag8& opening, const Debit& debit, bool noPenalties)
{
    if (const std::size_t tax = columnOf(debit.GRUPA); tax < taxCount) {
        opening.LIN[tax] += debit.SUMAC;
        opening.PEN[tax] += debitPenalty(debit, lastDay(), noPenalties);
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
    const bool noPenalties = account.taxpayer.NOTAX == u"DA";
    for (const SoldCalc& balance : account.balances)
        carryBalance(carried.opening, balance, noPenalties);
    for (const Debit& debit : account.debits)
        carryDebit(carried.opening, debit, noPenalties);
    for (const Datorii& fee : account.fees) {
        if (isOpenFee(fee))
            carryFee(carried, fee, account.taxpayer);
    }
    netTaxes(carried.opening);
    return carried;
}

} // namespace zumiro
