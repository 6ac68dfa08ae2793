/*
 * Sums the town's rows into totals by levy and person type, and into lines by taxpayer and levy.
 * The totals gather in a map that makes a line when its key is first asked for and hands all lines
 * over in the order of the keys; the opening totals then regroup such sums by name and budget
 * account. The lines by taxpayer are collected in the order of the taxpayers' table and read in
 * sorted order, so that taxpayers who look the same come together and are merged.
 */
#include "enforcement/rules/lists/levy_totals.h"

#include "core/rules/taxes.h"
#include "enforcement/rules/closing_balance.h"

#include <QSet>

namespace zumiro {

namespace {

/// Lines that begin with a levy and a person type, made as they are first asked for.
template <class Line>
class ByLevyAndType {
public:
    Line& of(const QString& GRUPA, const Gospodar& taxpayer)
    {
        // An existing line is left as it is. A map does not move its entries, so the reference
        // stays good while other lines are added.
        return lines_.try_emplace({GRUPA, taxpayer.TIP}, Line{GRUPA, taxpayer.TIP}).first->second;
    }

    // Empties the map, so it is called once, after the last amount.
    std::vector<Line> sorted() { return valuesOf(std::move(lines_)); }

private:
    std::map<std::pair<QString, QString>, Line, keyOrder::Less> lines_;
};

// Arrears of taxes and of fees stay apart because openingTotals works out a penalty from the
// former alone.
struct OpeningSums {
    QString GRUPA;
    QString TIP;
    Lei taxArrears;
    Lei feeArrears;
    Lei penalties;
    Lei current;
};

std::vector<OpeningSums> openingSums(const ListSources& town)
{
    ByLevyAndType<OpeningSums> sums;
    for (const auto& [owner, tax] : town.owned(town.balances)) {
        OpeningSums& sum = sums.of(tax->GRUPA, *owner);
        sum.taxArrears += tax->DATORI - tax->DEPOZI;
        sum.penalties += tax->MAJORI;
    }
    for (const auto& [owner, waived] : town.owned(town.exemptions)) {
        // The position of an amount picks its levy, so both lists must keep the same order. An
        // amount of zero still makes a line.
        for (int tax = 0; const Lei amount : waivedTaxes(*waived))
            sums.of(GrupeImpozite[tax++], *owner).current += amount;
    }
    for (const auto& [owner, debt] : town.owned(town.initialDebts)) {
        // A debt without a date, or dated after PrimaZiAn(), is not part of the opening.
        if (!debt->DINDATA.isValid() || debt->DINDATA > PrimaZiAn())
            continue;
        // With RESTINI 20 and SUMA2 100, a debt dated PrimaZiAn() adds 20 to the arrears and 100
        // to the current amount; an earlier one adds 120 to the arrears.
        OpeningSums& sum = sums.of(debt->GRUPA, *owner);
        sum.feeArrears += debt->RESTINI;
        (debt->DINDATA == PrimaZiAn() ? sum.current : sum.feeArrears) += debt->SUMA2;
    }
    return sums.sorted();
}

// The analytic list takes taxes from the balances, so it leaves out the debts that this picks,
// which would otherwise count twice.
bool isAssessedTax(const Datorii& debt)
{
    return debt.GRUPA.startsWith(u"Impozit ");
}

bool hasRoll(const Gospodar& taxpayer)
{
    return !taxpayer.ROL.trimmed().isEmpty();
}

// Serves both as the sort key and as the test for one and the same taxpayer. identityLeads reads
// the first three members by position, so they must stay in front in this order.
auto analyticIdentity(const Gospodar* taxpayer)
{
    return std::tuple(taxpayer->SATUL, taxpayer->TIP, taxpayer->NUMEP, taxpayer->ROL, taxpayer->CNP,
                      taxpayer->ADRESA);
}

/// What orders most identities: the rank of the few pairs of locality and person type, and then the
/// name's first sixteen letters.
auto identityLeads(const std::vector<decltype(analyticIdentity(nullptr))>& identities)
{
    const std::vector<std::size_t> places = ranksOf(identities, [](const auto& identity) {
        return std::pair(QStringView(std::get<0>(identity)), QStringView(std::get<1>(identity)));
    });
    std::vector<std::pair<std::size_t, std::array<std::uint64_t, 4>>> leads;
    leads.reserve(identities.size());
    // Ranks and identities are walked in step, with i counting the identities.
    for (std::size_t i = 0; const std::size_t place : places)
        leads.emplace_back(place, keyOrder::leadingLetters(std::get<2>(identities[i++])));
    // The function returned owns the leads, so it can be used after this one has ended.
    return [leads = std::move(leads)](std::size_t i) { return leads[i]; };
}

/// The amounts of each taxpayer, in the order of `town.taxpayers`.
std::vector<std::vector<AnalyticLine>> analyticAmounts(const ListSources& town)
{
    std::vector<std::vector<AnalyticLine>> amounts(town.taxpayers.size());
    const auto add = [&](const Gospodar* owner, const QString& GRUPA, Lei arrears, Lei current, Lei balance) {
        // The owner's address gives his position, so the owner must point into town.taxpayers and
        // not to a copy.
        amounts[owner - town.taxpayers.data()].push_back(
            {owner, GRUPA, owner->NRPERS, arrears, current, balance});
    };
    for (const auto& [owner, tax] : town.owned(town.balances))
        add(owner, tax->GRUPA, tax->DATORI - tax->DEPOZI, tax->SUMA, tax->DATOR - tax->DEPOZ + tax->REST);
    // One who was never assessed still has his line.
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // This runs before the fees are added, so one who owes only fees also gets a line of zeros
        // with an empty levy.
        if (amounts[i].empty())
            add(&town.taxpayers[i], {}, 0, 0, 0);
    }
    for (const auto& [owner, fee] : town.owned(town.debts)) {
        if (!isAssessedTax(*fee))
            add(owner, fee->GRUPA, fee->RESTINI, fee->SUMA2, fee->REST + fee->SUMA);
    }
    return amounts;
}

/// Appends one line for each levy of what is, as far as the list can tell, one taxpayer.
void appendByLevy(std::vector<AnalyticLine>& lines, std::vector<AnalyticLine>& amounts)
{
    std::ranges::sort(amounts, {}, &AnalyticLine::GRUPA);
    // Marks where this taxpayer's lines begin, so that his first amount is not added to the
    // previous taxpayer's line for the same levy.
    const std::size_t first = lines.size();
    for (const AnalyticLine& amount : amounts) {
        if (lines.size() == first || lines.back().GRUPA != amount.GRUPA)
            lines.push_back({amount.owner, amount.GRUPA});
        AnalyticLine& line = lines.back();
        // Each amount repeats its owner's NRPERS, so adding them up would count it several times.
        line.NRPERS = std::max(line.NRPERS, amount.NRPERS);
        line.LR += amount.LR;
        line.CURENT += amount.CURENT;
        line.SOLDF += amount.SOLDF;
    }
    // Leaves the buffer empty for the next taxpayer.
    amounts.clear();
}

} // namespace

std::vector<OpeningTotal> openingTotals(const ListSources& town)
{
    // The flag comes first in the key to put names that begin with "Impozit" ahead of the others.
    // With the account in the key, natural and legal persons share a line only if both name and
    // account agree.
    std::map<std::tuple<bool, QString, QString>, OpeningTotal, keyOrder::Less> totals;
    // The penalty is worked out for each sum before sums are merged, so an overpaid one does not
    // lower another's: arrears of 1200 give 12, and -300 gives 0.
    for (const OpeningSums& sum : openingSums(town)) {
        const bool natural = sum.TIP == u"FIZICA";
        const QString account = summedLevyAccount(town.levies, sum.GRUPA, natural);
        const bool split =
            sum.GRUPA == impozitCladiri || sum.GRUPA == impozitIntravilan || sum.GRUPA == impozitTransport;
        const QString name = split ? sum.GRUPA + (natural ? " PF" : " PJ") : sum.GRUPA;

        OpeningTotal& total =
            totals.try_emplace({!name.startsWith(u"Impozit"), name, account}, OpeningTotal{name, account})
                .first->second;
        total.LR += sum.taxArrears + sum.feeArrears;
        total.LRMAJ += sum.penalties;
        // A penalty runs on the arrears of a tax, never on a fee or on another penalty.
        total.LRMAJC += Rotunjeste(Fraction(std::max<Lei>(sum.taxArrears, 0)) / 100);
        total.CUR += sum.current;
    }
    return valuesOf(std::move(totals));
}

std::vector<OutstandingTotal> outstandingTotals(const TownAccounts& town, const TaxpayerFilter& filter,
                                                QDate date, Progress& progress)
{
    progress.start("Calculez Lista de incasat...", std::ssize(town.taxpayers));
    ByLevyAndType<OutstandingTotal> totals;
    for (const Gospodar& taxpayer : town.taxpayers) {
        // Counts the taxpayers that the filter drops too, since the total given above includes
        // them.
        progress.step();
        if (!filter.admits(taxpayer))
            continue;
        for (const ClosingBalance& balance : closingBalances(town.of(taxpayer), date)) {
            OutstandingTotal& total = totals.of(balance.GRUPA, taxpayer);
            total.RAM += balance.SOLDLR;
            total.CUR += balance.SOLDDEB;
            // SOLDAVANS is negative, so subtracting it makes AVANS a positive sum.
            total.AVANS -= balance.SOLDAVANS;
            total.MAJ += balance.SOLDMAJ;
        }
    }
    return totals.sorted();
}

std::vector<CollectionRate> collectionRates(const ListSources& town, Progress& progress)
{
    ByLevyAndType<CollectionRate> rates;
    for (const auto& [owner, tax] : town.owned(town.balances))
        rates.of(tax->GRUPA, *owner).MAT0 += tax->SUMA;

    progress.start("Adaug Borderourile...", 0);
    for (const auto& [owner, debit] : town.owned(town.debits)) {
        // The sign decides the column, and both columns grow upwards: -40 adds 40 to SCAZ. A debit
        // of zero makes no line.
        if (debit->SUMAINI > 0)
            rates.of(debit->GRUPA, *owner).DEBITE += debit->SUMAINI;
        else if (debit->SUMAINI < 0)
            rates.of(debit->GRUPA, *owner).SCAZ -= debit->SUMAINI;
    }

    progress.start("Adaug Bonificatiile...", 0);
    for (const auto& [owner, line] : town.owned(town.receipts)) {
        if (!isTax(line->GRUPA))
            continue;
        CollectionRate& rate = rates.of(line->GRUPA, *owner);
        rate.BONIF += line->REDUCERE;
        // The reduction is taken out of what was collected: with DEPOZIT 0, CURENT 100 and
        // REDUCERE 10, BONIF grows by 10 and INCAS by 90.
        rate.INCAS += line->DEPOZIT + line->CURENT - line->REDUCERE;
    }
    auto lines = rates.sorted();
    std::erase_if(lines, [](const CollectionRate& rate) { return rate.GRUPA.isEmpty(); });
    return lines;
}

std::vector<AnalyticLine> analyticLines(const ListSources& town, const LevySelection& selection)
{
    auto taxpayers = admittedTaxpayers(town.taxpayers, {.type = selection.type});
    std::erase_if(taxpayers, [](const Gospodar* taxpayer) { return !hasRoll(*taxpayer); });
    std::vector<decltype(analyticIdentity(nullptr))> identities;
    identities.reserve(taxpayers.size());
    for (const Gospodar* taxpayer : taxpayers)
        identities.push_back(analyticIdentity(taxpayer));
    // Both lists are put in this one order, so that the same index means the same taxpayer in
    // each. The order is given away in the second call, which must therefore come last.
    std::vector<std::size_t> order = keyOrder::sortedOrder(identities, identityLeads(identities));
    permute(identities, order);
    permute(taxpayers, std::move(order));

    const auto amounts = analyticAmounts(town);
    std::vector<AnalyticLine> lines;
    lines.reserve(town.balances.size() + town.debts.size());
    // Holds the amounts of one identity until the next differs. It is empty at the first taxpayer,
    // which keeps the comparison from reading before the start.
    std::vector<AnalyticLine> pending;
    for (std::size_t i = 0; i < taxpayers.size(); ++i) {
        // Those who look the same are one, and sorting has put them together.
        if (!pending.empty() && identities[i] != identities[i - 1])
            appendByLevy(lines, pending);
        for (const AnalyticLine& amount : amounts[taxpayers[i] - town.taxpayers.data()]) {
            // An empty Grupa selects every levy, the empty one of the lines of zeros included.
            if (selection.Grupa.isEmpty() || amount.GRUPA == selection.Grupa)
                pending.push_back(amount);
        }
    }
    // The last identity has no successor to trigger its lines.
    appendByLevy(lines, pending);
    return lines;
}

// Follows the same rules on rolls and taxes as analyticLines, so that the names offered are ones
// it can list.
QStringList analyticLevies(const ListSources& town)
{
    QSet<QString> names;
    for (const auto& [owner, tax] : town.owned(town.balances)) {
        if (hasRoll(*owner))
            names << tax->GRUPA;
    }
    for (const auto& [owner, fee] : town.owned(town.debts)) {
        if (hasRoll(*owner) && !isAssessedTax(*fee))
            names << fee->GRUPA;
    }
    // An empty name would not select one levy but all of them.
    names.remove({});
    QStringList levies = names.values();
    // A set gives its values in no fixed order.
    levies.sort();
    return levies;
}

} // namespace zumiro
