/*
 * Turns balances and fees into the lines of a declaration, each with an amount and, where there is
 * one, a deadline. declarationLines sorts the taxes, splits the larger ones in two and appends the
 * fees as given, so the caller has to filter them with isDeclaredFee beforehand.
 * fitDeclarationLines then shortens the list to the form.
 */
#include "register/rules/declarations/declaration_lines.h"

#include "core/rules/edition.h"
#include "core/rules/grouping.h"
#include "core/rules/taxes.h"

namespace zumiro {
namespace {

constexpr Lei largestUnsplitTax = 50;

/// Unlike at the desk, 50 lei are still paid at once, and the odd leu goes to the first instalment.
void addTax(std::vector<DeclarationLine>& lines, const SoldCalc& tax)
{
    if (tax.SUMA <= largestUnsplitTax) {
        lines.push_back({tax.GRUPA, tax.SUMA, Termen1(AnFiscal), tax.GRUPA});
        return;
    }
    // The second instalment is the remainder, so the two add up to the tax: 101 gives 51 and 50.
    const Lei first = (tax.SUMA / 2).rounded();
    lines.push_back({tax.GRUPA + " - rata I", first, Termen1(AnFiscal), tax.GRUPA});
    lines.push_back({tax.GRUPA + " - rata II", tax.SUMA - first, Termen2(AnFiscal), tax.GRUPA});
}

} // namespace

bool isDeclaredFee(const Datorii& debt)
{
    return debt.SUMA2 > 0 && !debt.GRUPA.startsWith(u"Impozit") &&
           !debt.GRUPA.startsWith(u"AMEN", Qt::CaseInsensitive) && debt.DINDATA >= PrimaZiAn();
}

std::vector<DeclarationLine> declarationLines(std::span<const SoldCalc> taxes, std::span<const Datorii> fees,
                                              int feeMonths)
{
    std::vector<const SoldCalc*> owed;
    for (const SoldCalc& tax : taxes) {
        if (tax.SUMA > 0)
            owed.push_back(&tax);
    }
    // Stable, so balances of the same GRUPA keep the order in which they came.
    std::ranges::stable_sort(owed, {}, &SoldCalc::GRUPA);

    std::vector<DeclarationLine> lines;
    for (const SoldCalc* tax : owed)
        addTax(lines, *tax);
    for (const Datorii& fee : fees)
        lines.push_back(
            {fee.GRUPA, fee.SUMA2, feeMonths == 0 ? QDate() : fee.DINDATA.addMonths(feeMonths), fee.GRUPA});
    return lines;
}

void fitDeclarationLines(std::vector<DeclarationLine>& lines, std::size_t room)
{
    if (lines.size() <= room)
        return;
    // The sum is taken before this line is overwritten and the tail cut off. With room for 3 of 5
    // lines, the third carries the third to the fifth.
    if (room > 0)
        lines[room - 1] = {"Alte taxe", sumOf(std::span(lines).subspan(room - 1), &DeclarationLine::amount)};
    lines.resize(room);
}

Fixed largestExemption(const Gospodar& taxpayer)
{
    return std::max(
        {Fixed(0), taxpayer.SCCLAD, taxpayer.SCCC, taxpayer.SCTI, taxpayer.SCTE, taxpayer.SCAUTO});
}

} // namespace zumiro
