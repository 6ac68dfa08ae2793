/*
 * Turns the year's debts, receipts and cancelled receipts into the sorted lines of annexes A5 to
 * A10. Five of the functions first pass their rows through `withOwners`, which pairs a row with
 * its taxpayer and drops it when there is none; `journalAnnex` takes its rows directly, so money
 * without a taxpayer stays in. Filtering and amounts come next, sorting last. Lines that point at
 * rows hold addresses inside the caller's vectors, which must not grow or be reordered while the
 * lines are in use.
 */
#include "enforcement/rules/audit/money_annexes.h"

#include "collections/rules/receipt.h"
#include "core/rules/taxes.h"
#include "enforcement/rules/audit/account_register.h"

#include <map>

namespace zumiro {

std::vector<FineAnnexLine> finesAnnex(const AnnexTown& town, const std::vector<Datorii>& fees)
{
    std::vector<FineAnnexLine> lines;
    for (const OwnedRow<Datorii>& fee : town.withOwners(fees)) {
        const Datorii& row = *fee.row;
        // The name matches in any case, but the nomenclator must hold the row's own spelling.
        if (row.GRUPA.compare(u"AMENZI", Qt::CaseInsensitive) != 0 ||
            std::ranges::count(town.levies, row.GRUPA, &CODCL::GRUPA) == 0)
            continue;
        // A reduction stands beside SUMA and never lowers it, so all that SUMA lost was paid.
        const Lei imposed = row.SUMA2 + row.RESTINI;
        // With SUMA2 100, RESTINI 0, SUMA 30 and REST 0, the fine was imposed as 100 and 70 of it
        // is paid.
        lines.push_back({fee, imposed, (imposed / 2).truncated(), imposed - row.SUMA - row.REST});
    }
    sortByOwnersRollText(lines);
    return lines;
}

std::vector<ArrearsAnnexLine> arrearsAnnex(const AnnexTown& town, const std::vector<SoldCalc>& balances,
                                           const std::vector<Datorii>& debts)
{
    std::vector<ArrearsAnnexLine> lines;
    for (const auto& [owner, tax] : town.withOwners(balances)) {
        // Penalties alone keep a line, even when debt and credit cancel out.
        if (const Lei debt = tax->DATORI - tax->DEPOZI; debt != 0 || tax->MAJORI != 0)
            lines.push_back({owner, tax->GRUPA, debt, tax->MAJORI});
    }
    // Marks where the taxes end, as an index because later insertions may move the vector's
    // storage.
    const auto taxes = std::ssize(lines);
    for (const auto& [owner, row] : town.withOwners(debts)) {
        // From 1 January on, a row's reduction is one of this year.
        const bool earlier = row->DINDATA.isValid() && row->DINDATA < PrimaZiAn();
        // An earlier row with RESTINI 40, SUMA2 100 and REDUC 10 gives 130; dated 1 January, it
        // gives 40.
        if (const Lei debt = broughtForward(*row) - (earlier ? row->REDUC : 0); debt != 0)
            lines.push_back({owner, row->GRUPA, debt, 0});
    }
    // Taxes and fees are sorted by levy apart. The sort by roll then keeps the order within a
    // taxpayer, so one sort over both would mix fees among the taxes.
    std::ranges::stable_sort(lines.begin(), lines.begin() + taxes, {}, &ArrearsAnnexLine::GRUPA);
    std::ranges::stable_sort(lines.begin() + taxes, lines.end(), {}, &ArrearsAnnexLine::GRUPA);
    sortByOwnersRollText(lines);
    return lines;
}

std::vector<OwnedRow<Chitante>> cashAnnex(const AnnexTown& town, const std::vector<Chitante>& receipts)
{
    std::vector<OwnedRow<Chitante>> lines = town.withOwners(receipts);
    std::erase_if(lines, [](const OwnedRow<Chitante>& line) { return line.row->TIP != cashReceipt; });
    sortByKey(lines, [](const OwnedRow<Chitante>& line) { return std::pair(line.row->DATAI, line.row->NR); });
    return lines;
}

std::vector<JournalAnnexLine> journalAnnex(std::vector<Chitante>& receipts, std::vector<ChitAnul>& cancelled)
{
    std::vector<JournalAnnexLine> listed;
    listed.reserve(receipts.size() + cancelled.size());
    const auto add = [&](Chitante& line, bool isCancelled) {
        // A cancelled line is listed even with a total of zero.
        if (line.TIP == compensationNote || (line.TOTAL == 0 && !isCancelled))
            return;
        // The desk stores a refund negative, but a payment without debit as it was typed.
        if (line.TIP == paymentOrder && line.IDGOS == withoutDebit && line.TOTAL > 0)
            (ReceiptParts() -= ReceiptParts::of(line)).writeTo(line);
        listed.push_back({&line, isCancelled});
    };
    for (Chitante& line : receipts)
        add(line, false);
    for (ChitAnul& line : cancelled)
        add(line, true);
    sortByKey(listed, [](const JournalAnnexLine& line) {
        return std::tuple(line.row->DATAI, line.row->NR, line.row->IDCHIT);
    });
    return listed;
}

std::vector<BorderouAnnexLine> borderouAnnex(const AnnexTown& town, const std::vector<Datorii>& debts,
                                             const std::vector<Debit>& documents)
{
    std::vector<BorderouAnnexLine> lines;
    for (const auto& [owner, row] : town.withOwners(debts)) {
        if (row->TIP != u"M" || row->DINDATA < PrimaZiAn())
            continue;
        // One row can give two lines: SUMA2 50 with REDUC 20 makes a debit of 50 and a decrease of
        // -20.
        if (row->RESTINI > 0 || row->SUMA2 > 0)
            lines.push_back({owner, row->GRUPA, row->NR, row->DINDATA, false, row->SUMA2, row->RESTINI});
        if (row->REDUC > 0)
            lines.push_back({owner, row->GRUPA, row->NR, row->DINDATA, true, -row->REDUC});
    }
    for (const auto& [owner, row] : town.withOwners(documents)) {
        if (row->DINDATA >= PrimaZiAn() && row->SUMAINI != 0)
            lines.push_back({owner, row->GRUPA, row->NR, row->DINDATA, row->SUMAINI < 0, row->SUMAINI});
    }
    // False sorts before true, so under one date and number the debit precedes its decrease.
    sortByKey(lines,
              [](const BorderouAnnexLine& line) { return std::tuple(line.DATAI, line.NR, line.decrease); });
    return lines;
}

std::vector<CancelledAnnexLine> cancelledAnnex(const AnnexTown& town, const std::vector<ChitAnul>& cancelled)
{
    // The key begins with date and number, which gives the annex its order; the other parts keep
    // apart receipts that share both.
    std::map<std::tuple<QDate, std::int64_t, QString, Id, QString>, CancelledAnnexLine> receipts;
    for (const OwnedRow<ChitAnul>& line : town.withOwners(cancelled)) {
        const ChitAnul& row = *line.row;
        if (row.TIP == cashReceipt) {
            const std::tuple key(row.DATAI, row.NR, row.SERIA, row.IDGOS, row.INCANUME);
            // Only the first line of a receipt is inserted, with a sum of 0; later ones just add
            // their TOTAL, so lines of 10, 20 and 5 end as 35.
            receipts.try_emplace(key, CancelledAnnexLine{line, 0}).first->second.SUMA += row.TOTAL;
        }
    }
    return valuesOf(std::move(receipts));
}

} // namespace zumiro
