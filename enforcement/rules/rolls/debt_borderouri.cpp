/*
 * Turns debts and debit documents into borderou entries and derives the totals, two lists and a
 * centralizer from them. Both lists go through ownedEntries, which applies the period and drops
 * entries whose taxpayer is gone. The totals and the centralizer read the entries directly, so
 * they count those entries too. The lines of the lists hold pointers into BorderouSources, which
 * must outlive them and keep its vectors unchanged.
 */
#include "enforcement/rules/rolls/debt_borderouri.h"

#include "enforcement/rules/list_lines.h"
#include "register/rules/debits.h"

#include <set>

namespace zumiro {

namespace {

using Source = BorderouEntry::Source;

template <class Row>
BorderouEntry entryOf(const Row& row, Source source, BorderouType type, Lei amount)
{
    return {source, type, amount, row.IDGOS, row.GRUPA, row.NR, row.DINDATA, row.DOCJUS};
}

/// The wanted entries that still have a taxpayer, in their order, and their levies.
template <class Wanted>
DetailedBorderou ownedEntries(const BorderouSources& town, Period period, Wanted wanted)
{
    std::vector<DetailedBorderou::Line> lines;
    // The set gives each levy once and in order, and only entries that are kept add theirs.
    std::set<QString> levies;
    for (const BorderouEntry& entry : town.entries) {
        if (!period.contains(entry.DINDATA) || !wanted(entry))
            continue;
        if (const auto owners = town.taxpayers.of(entry.IDGOS); !owners.empty()) {
            lines.push_back({&owners.front(), &entry});
            levies.insert(entry.GRUPA);
        }
    }
    return {{levies.begin(), levies.end()}, std::move(lines)};
}

} // namespace

void addBorderouEntries(std::vector<BorderouEntry>& entries, const Datorii& debt)
{
    if (debt.TIP != u"M")
        return;
    // One debt can give two entries: RESTINI 30, SUMA2 50 and REDUC 10 make a BD entry of 80 and a
    // BS entry of 10.
    if (debt.RESTINI > 0 || debt.SUMA2 > 0)
        entries.push_back(entryOf(debt, Source::Debt, BorderouType::BD, debt.RESTINI + debt.SUMA2));
    if (debt.REDUC > 0)
        entries.push_back(entryOf(debt, Source::Reduction, BorderouType::BS, debt.REDUC));
}

void addBorderouEntries(std::vector<BorderouEntry>& entries, const Debit& document)
{
    // The sign of a decrease is turned, because entries hold it as positive: SUMAINI -40 becomes a
    // BS entry of 40, and signedAmount gives -40 back.
    entries.push_back(isDecrease(document.CATEG)
                          ? entryOf(document, Source::Document, BorderouType::BS, -document.SUMAINI)
                          : entryOf(document, Source::Document, BorderouType::BD, document.SUMAINI));
}

std::vector<BorderouTotal> borderouTotals(std::span<const BorderouEntry> entries)
{
    std::map<std::pair<BorderouType, std::int64_t>, BorderouTotal> totals;
    for (const BorderouEntry& entry : entries) {
        const BorderouTotal blank{entry.type, entry.NR};
        // The blank is stored only when the pair of type and number is new; otherwise the amount
        // is added to the total already there.
        totals.try_emplace({entry.type, entry.NR}, blank).first->second.SUMA += entry.SUMA;
    }
    return valuesOf(std::move(totals));
}

QString borderouNumberText(std::int64_t NR)
{
    return NR == 0 ? QString() : QString::number(NR);
}

DetailedBorderou detailedBorderou(const BorderouSources& town, const BorderouChoice& choice)
{
    DetailedBorderou borderou = ownedEntries(town, choice.period, [&](const BorderouEntry& entry) {
        return entry.type == choice.TipBorderou && entry.NR == choice.NrBorderou;
    });
    sortByKey(borderou.lines, [](const DetailedBorderou::Line& line) { return line.owner->NUMEP; });
    return borderou;
}

CumulatedBorderouri cumulatedBorderouri(const BorderouSources& town, Period period)
{
    const auto [levies, entries] = ownedEntries(town, period, [](const BorderouEntry& entry) {
        // Documents are added whatever their amount, so those of zero have to be dropped here.
        return entry.source != Source::Document || entry.SUMA != 0;
    });
    std::map<std::tuple<QDate, std::int64_t, QString, QString, QString>, CumulatedBorderouri::Line> groups;
    for (const auto& [owner, entry] : entries) {
        const CumulatedBorderouri::Line blank{owner, fullAddress(*owner), entry->NR, entry->DINDATA};
        // The order of the key's parts is the order of the lines. ROL and the address keep
        // namesakes apart; files that agree in all five parts share one line, whose owner is the
        // first one met.
        const std::tuple key(entry->DINDATA, entry->NR, owner->NUMEP, owner->ROL, blank.ADRESA);
        CumulatedBorderouri::Line& line = groups.try_emplace(key, blank).first->second;

        const Lei amount = entry->signedAmount();
        // A debt goes to the BD side whatever its sign, and the others go by sign. A BS document
        // with SUMA -40 has a signed amount of 40 and so lands in BD, while a signed amount of -25
        // adds 25 to BS, which is kept positive.
        if (entry->source == Source::Debt || amount > 0)
            line.byLevy[entry->GRUPA].BD += amount;
        else
            line.byLevy[entry->GRUPA].BS -= amount;
        line.TOTAL += amount;
    }
    return {levies, valuesOf(std::move(groups))};
}

BorderouCentralizer borderouCentralizer(std::span<const BorderouEntry> entries, Period period)
{
    BorderouCentralizer summary;
    for (const BorderouEntry& entry : entries) {
        if (entry.source == Source::Reduction || entry.GRUPA.isEmpty() || !period.contains(entry.DINDATA))
            continue;
        // Both maps take the same signed amount, so each levy's total equals the sum of its
        // documents. A BD of 100 and a BS of 30 with the same day and number leave 70.
        summary.documents[{entry.DINDATA, entry.NR}][entry.GRUPA] += entry.signedAmount();
        summary.totals[entry.GRUPA] += entry.signedAmount();
    }
    return summary;
}

} // namespace zumiro
