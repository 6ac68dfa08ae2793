/*
 * Turns the accounts of a town into lines with one cell for each levy. Amounts are reached through
 * LevyPivot::amountsOf, which adds an unknown levy to the pivot and widens the line, so that a
 * position in a line's amounts means the same levy as in the pivot's list. The lines point at the
 * taxpayers of the TownAccounts, which must therefore outlive the pivot. For the list to collect,
 * taxpayersToCollect chooses and sorts, collectPivot works out the amounts, and arrearsToCollect
 * reduces that result without reading the accounts again.
 */
#include "enforcement/rules/lists/pivots.h"

#include "core/rules/taxes.h"
#include "enforcement/rules/closing_balance.h"
#include "enforcement/rules/list_lines.h"

#include <map>
#include <ranges>

namespace zumiro {

namespace {

const QString collectProgress = QStringLiteral("Calculez Lista de incasat...");

// Splits signed balances by side. With DATOR 100 and DEPOZ 130 the balance is -30, which gives 0
// among the arrears and 30 among the overpayments.
void addOpening(LevyPivot& pivot, PivotLine& line, const OpeningBalance& opening, OpeningSide side)
{
    const auto add = [&](const QString& GRUPA, Lei balance, Lei penalty) {
        const Lei amount = std::max<Lei>(side == OpeningSide::Arrears ? balance : -balance, 0);
        // Leaving before amountsOf keeps a levy with nothing on this side from getting a column. A
        // penalty alone is enough to list it.
        if (amount == 0 && penalty == 0)
            return;
        LevyAmounts& amounts = pivot.amountsOf(line, GRUPA);
        amounts.arrears += amount;
        amounts.arrearsPenalty += penalty;
    };
    for (const OpeningBalance::Tax& tax : opening.Ti)
        add(tax.GRUPA, tax.DATOR - tax.DEPOZ, side == OpeningSide::Arrears ? tax.MAJORI : 0);
    for (const OpeningBalance::Fee& fee : opening.Tt)
        add(fee.GRUPA, fee.DEPLATA, 0);
}

/// The fee rows summed for each levy, by name.
std::map<QString, LevyAmounts> feesByLevy(const std::vector<FeeDue>& fees)
{
    // The map tells letter case apart, so two spellings of one levy stay two sums here and meet
    // only in amountsOf.
    std::map<QString, LevyAmounts> sums;
    for (const FeeDue& fee : fees) {
        LevyAmounts& sum = sums[fee.GRUPA.trimmed()];
        sum.arrears += fee.REST1;
        sum.current += fee.CUR1;
    }
    return sums;
}

void addFees(LevyAmounts& amounts, const LevyAmounts& fees)
{
    amounts.arrears += fees.arrears;
    amounts.current += fees.current;
}

// Takes the amounts by value because it erases fees from them. Levies that it meets are added to
// the pivot even if the caller then drops the line.
PivotLine lineToCollect(LevyPivot& pivot, const Gospodar& taxpayer, AmountsDue due)
{
    PivotLine line{&taxpayer};
    for (const TaxDue& tax : due.Ti) {
        // Carried penalties below 0 are a credit, which RAM1 holds.
        const Lei carried = tax.MAJOR1 == 0 ? 0 : std::max<Lei>(tax.MAJOR, 0);
        // This assigns instead of adding, so it has to come before the debits, which add to the
        // same cells. The two penalties make up MAJOR1: with MAJOR1 50 and MAJOR 20 they are 20
        // and 30, with MAJOR -10 they are 0 and 50.
        pivot.amountsOf(line, tax.GRUPA) = {tax.RAM1, carried, tax.REST, tax.MAJOR1 - carried};
    }
    for (const DebitDue& debit : due.Td) {
        if (debit.DEPLATA == 0)
            continue;
        // An invalid QDate compares as earlier than any valid one, so a debit without a date goes
        // to the arrears.
        LevyAmounts& amounts = pivot.amountsOf(line, debit.GRUPA);
        (debit.DINDATA < PrimaZiAn() ? amounts.arrears : amounts.current) += debit.SUMAC;
        amounts.currentPenalty += debit.MAJOR;
    }
    // Dropped before the sums are made, so that a levy with nothing but such fees gets no column.
    std::erase_if(due.Tt, [](const FeeDue& fee) { return fee.DEPLATA == 0; });
    for (const auto& [GRUPA, fees] : feesByLevy(due.Tt)) {
        if (!GRUPA.isEmpty())
            addFees(pivot.amountsOf(line, GRUPA), fees);
    }
    return line;
}

// A positive total passes whatever the criteria say; a negative one needs SiPlusuri and a zero one
// SiZero.
bool hasWantedSign(Lei total, const CollectCriteria& criteria)
{
    return total > 0 || (total < 0 ? criteria.SiPlusuri : criteria.SiZero);
}

// Both ends are included, and whole() is taken of the total as well as of the limits. Without a
// range every total passes.
bool isInAmountRange(Lei total, const CollectCriteria& criteria)
{
    const auto& range = criteria.SumLim;
    return !range || (total.whole() >= range->SumMin.whole() && total.whole() <= range->SumMax.whole());
}

/// The penalties are the tax's and those that its debits bear at the desk.
void addOverpaidTax(LevyPivot& pivot, PivotLine& line, const TaxDue& tax, const std::vector<DebitDue>& debits)
{
    Lei debited;
    for (const DebitDue& debit : debits) {
        if (debit.GRUPA == tax.GRUPA)
            debited += debit.SUMAC;
    }
    // The debits of a tax are set against its credit first: -100 with debits of 120 leaves 20 to
    // pay, so nothing is listed.
    if (tax.DEPLATA + debited >= 0)
        return;

    const ClosingBalance balance = closingBalance(tax, debits);
    LevyAmounts& amounts = pivot.amountsOf(line, tax.GRUPA);
    amounts.arrears += balance.SOLDLR;
    amounts.current += balance.SOLDAVANS;
    amounts.currentPenalty += balance.SOLDMAJ;
}

} // namespace

// The taxes take positions 0 to 3. Code that compares a position with taxCount relies on this, so
// nothing may be inserted before or among them.
LevyPivot::LevyPivot() : levies(GrupeImpozite.begin(), GrupeImpozite.begin() + taxCount) {}

// Looks for the exact name first, then ignores letter case; the spelling met first stays as the
// heading. The reference points into the line's vector, so a later call for the same line can
// invalidate it.
LevyAmounts& LevyPivot::amountsOf(PivotLine& line, const QString& GRUPA)
{
    const QString name = GRUPA.trimmed();
    qsizetype levy = levies.indexOf(name);
    if (levy < 0) {
        const auto isName = [&](const QString& known) {
            return known.compare(name, Qt::CaseInsensitive) == 0;
        };
        levy = std::ranges::find_if(std::as_const(levies), isName) - levies.cbegin();
    }
    // When neither search finds the name, the position equals the size of the list, which is just
    // where the append puts it.
    if (levy == levies.size())
        levies << name;
    // Must follow the append, so that the new size covers the new levy. A line with 2 cells that
    // is asked for position 4 of 5 levies grows to 5, the cells between being empty.
    if (levy >= std::ssize(line.amounts))
        line.amounts.resize(levies.size());
    return line.amounts[levy];
}

std::vector<int> LevyPivot::otherLeviesLatestFirst() const
{
    std::vector<int> positions;
    for (int levy = int(levies.size()) - 1; levy >= taxCount; --levy)
        positions.push_back(levy);
    return positions;
}

LevyPivot openingPivot(const TownAccounts& town, OpeningSide side, bool exclude, Progress& progress)
{
    // The levies get their columns as they are met from the end of the list upwards.
    LevyPivot pivot;
    for (const Gospodar& taxpayer : town.taxpayers | std::views::reverse) {
        progress.step();
        const OpeningBalance opening = VerificaRamasite(town.of(taxpayer));
        const bool hasAny = side == OpeningSide::Arrears ? opening.hasArrears : opening.hasSurplus;
        // Without `exclude`, a taxpayer who has any tax or fee row keeps a line even if nothing on
        // it is on this side.
        if ((exclude && !hasAny) || (opening.Ti.empty() && opening.Tt.empty()))
            continue;

        const Gospodar* below = pivot.lines.empty() ? nullptr : pivot.lines.back().taxpayer;
        // Listed neighbours with the same roll number and name share one line. As the walk goes
        // backwards and the pointer is replaced each time, the line ends up with the one who comes
        // first in the town's order.
        if (!below || below->ROL != taxpayer.ROL || below->NUMEP != taxpayer.NUMEP)
            pivot.lines.emplace_back();
        pivot.lines.back().taxpayer = &taxpayer;
        addOpening(pivot, pivot.lines.back(), opening, side);
    }
    std::ranges::reverse(pivot.lines);
    return pivot;
}

std::vector<std::optional<Lei>> groupByAddress(LevyPivot& pivot)
{
    auto& lines = pivot.lines;
    std::vector<QString> addresses;
    addresses.reserve(lines.size());
    for (const PivotLine& line : lines)
        addresses.push_back(fullAddress(*line.taxpayer));
    // The loop below reads addresses[i] beside lines[i], so it relies on both being reordered
    // together.
    sortByKeys(lines, addresses);

    std::vector<std::optional<Lei>> totals(lines.size());
    Lei total;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        total += lines[i].total();
        // Lines of 10 and 20 at one address and 5 at the next give nothing, 30 and 5. The exchange
        // also restarts the sum for the next address.
        if (i + 1 == lines.size() || addresses[i + 1] != addresses[i])
            totals[i] = std::exchange(total, 0);
    }
    return totals;
}

std::vector<Gospodar> taxpayersToCollect(std::vector<Gospodar> taxpayers, const CollectCriteria& criteria)
{
    // The entry for no operator becomes an empty text, which matches taxpayers whose INDOP is
    // empty. The entry for any operator switches the test off.
    const QString indicator = criteria.IndOp == noOperatorEntry ? QString() : criteria.IndOp;
    std::erase_if(taxpayers, [&](const Gospodar& taxpayer) {
        return !criteria.taxpayers.admits(taxpayer) ||
               (indicator != anyOperatorEntry && taxpayer.INDOP != indicator);
    });
    sortByLocalityAndRoll(taxpayers);
    return taxpayers;
}

LevyPivot collectPivot(const TownAccounts& town, const CollectCriteria& criteria, Progress& progress)
{
    progress.start(collectProgress, std::ssize(town.taxpayers));
    LevyPivot pivot;
    for (const Gospodar& taxpayer : town.taxpayers) {
        progress.step();
        PivotLine line = lineToCollect(pivot, taxpayer, listedAmountsDue(town.of(taxpayer), criteria.DataC));
        if (const Lei total = line.total();
            hasWantedSign(total, criteria) && isInAmountRange(total, criteria))
            pivot.lines.push_back(std::move(line));
    }
    return pivot;
}

LevyPivot arrearsToCollect(const LevyPivot& toCollect, const CollectCriteria& criteria)
{
    LevyPivot pivot;
    // The cells are copied by position, so the levies must be taken over in the same order, even
    // those left without arrears.
    pivot.levies = toCollect.levies;
    for (PivotLine line : toCollect.lines) {
        for (int levy = 0; levy < std::ssize(line.amounts); ++levy) {
            LevyAmounts& amounts = line.amounts[levy];
            // What was overpaid of a fee of the year goes against its arrears.
            const Lei overpaid = levy < LevyPivot::taxCount ? 0 : std::min<Lei>(amounts.current, 0);
            // A fee with arrears of 100 and -30 for the year leaves 70; for a tax the 100 would
            // stay. The two cells not named here become empty.
            amounts = {amounts.arrears + overpaid, amounts.arrearsPenalty};
        }
        // The sign is tested again because the total has changed. The amount range was applied to
        // the full total and is not repeated.
        if (hasWantedSign(line.total(), criteria))
            pivot.lines.push_back(std::move(line));
    }
    return pivot;
}

LevyPivot overpaymentPivot(const TownAccounts& town, QDate today, Progress& progress)
{
    progress.start(collectProgress, std::ssize(town.taxpayers));
    LevyPivot pivot;
    for (const Gospodar& taxpayer : town.taxpayers) {
        progress.step();
        const AmountsDue due = listedAmountsDue(town.of(taxpayer), today);
        PivotLine line{&taxpayer};
        for (const TaxDue& tax : due.Ti)
            addOverpaidTax(pivot, line, tax, due.Td);
        // Fees are netted within a levy before the sign is tested: -50 and 80 make 30, so that
        // levy is not listed.
        for (const auto& [GRUPA, fees] : feesByLevy(due.Tt)) {
            if (fees.total() < 0)
                addFees(pivot.amountsOf(line, GRUPA), fees);
        }
        // Cells come into being only through amountsOf, so an empty vector means that nothing was
        // overpaid.
        if (!line.amounts.empty())
            pivot.lines.push_back(std::move(line));
    }
    return pivot;
}

} // namespace zumiro
