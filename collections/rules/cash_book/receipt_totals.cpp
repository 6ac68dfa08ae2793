/*
 * Condenses the lines that a receipt scan delivers into the summaries of the cash book. The
 * functions share no state and can be called in any order: they hand the scan a filter and a
 * callback that gathers into local containers, then sort, merge or total what was gathered. Those
 * containers are read as soon as the scan returns, so a scan must have delivered all its lines by
 * then.
 */
#include "collections/rules/cash_book/receipt_totals.h"

#include <QSet>

namespace zumiro {

std::vector<IssuedReceipt> issuedReceipts(const ReceiptScan& scan)
{
    // The number leads the key, so the map yields the receipts by number and the sort by series at
    // the end has only to keep that order among equals. Lines of 30 and 20 under one key become a
    // receipt of 50.
    std::map<std::tuple<std::int64_t, QString, QDate, QString>, Lei> totals;
    scan({"CO", {}, {"SERIA", "NR"}}, [&](const Chitante& line) {
        totals[{line.NR, line.SERIA, line.DATAI, line.INCANUME}] += line.TOTAL;
    });

    std::vector<IssuedReceipt> receipts;
    for (const auto& [key, total] : totals) {
        const auto& [NR, SERIA, DATAI, INCANUME] = key;
        const QString series = SERIA.trimmed().toUpper();
        // The test is on the sum, not on the single lines: lines of 50 and -50 leave the receipt
        // out.
        if (total != 0)
            receipts.push_back({series.isEmpty() ? " - " : series, NR, DATAI, INCANUME, total});
    }
    sortByKey(receipts, &IssuedReceipt::SERIA);
    return receipts;
}

CollectorTotals collectorTotals(const ReceiptScan& scan)
{
    CollectorTotals totals;
    // By account, then by operator.
    std::map<RevenueAccount, std::map<QString, Lei>> taken;
    scan({"CO", {}, {"GRUPA", "CODCLAS", "TIPF"}}, [&](const Chitante& line) {
        taken[RevenueAccount::of(line)][line.INCANUME] += line.TOTAL;
        totals.TOTAL += line.TOTAL;
    });

    for (const auto& entry : taken) {
        const RevenueAccount& block = entry.first;
        std::vector<CollectorTotals::Share>& shares = totals.blocks[block];
        for (const auto& [account, byOperator] : taken) {
            // A block takes its own account and the one without a code of the same levy and person
            // type. With 100 on one code, 40 on another and 10 on none, the blocks come to 110, 50
            // and 10, while TOTAL is 150.
            if (account != block && account != RevenueAccount{block.GRUPA, {}, block.TIPF})
                continue;
            for (const auto& [INCANUME, total] : byOperator)
                shares.push_back({account.CODCLAS, INCANUME, total});
        }
        sortByKey(shares, &CollectorTotals::Share::INCANUME);
    }
    return totals;
}

std::map<QString, BudgetAccountTotal> budgetAccountTotals(const ReceiptScan& scan)
{
    std::map<QString, BudgetAccountTotal> totals;
    scan({"CO", "V", {"CODCLAS"}}, [&](const Chitante& line) {
        // The first line of a code starts it from zero; lines without a code gather under the
        // empty string.
        BudgetAccountTotal& total = totals[line.CODCLAS];
        total.parts += ReceiptParts::of(line);
        total.TOTAL += line.TOTAL;
    });
    return totals;
}

std::vector<RegCasa> cashPayments(std::vector<RegCasa> manualEntries, const ReceiptScan& scan)
{
    std::vector<RegCasa> payments = std::move(manualEntries);
    // This comes before the scan, so the payment orders added there are not filtered by sign.
    std::erase_if(payments, [](const RegCasa& entry) { return entry.PLATIT <= 0; });
    scan({"D", {}, {}}, [&](const Chitante& line) {
        // A line with TOTAL -80 is shown as 80 paid out.
        payments.push_back({.DATAI = line.DATAI, .DOCJUS = "Disp. plata", .PLATIT = -line.TOTAL});
    });
    sortByKey(payments, &RegCasa::DATAI);
    return payments;
}

std::vector<ArrearsCollected> arrearsCollected(const ReceiptScan& scan)
{
    std::vector<ArrearsCollected> lines;
    scan({{}, {}, {"GRUPA", "TIPF", "SATUL", "ROL", "SERIA", "NR"}}, [&](const Chitante& line) {
        if (line.RESTANTA > 0 || line.MAJOREST > 0) {
            lines.push_back({line.GRUPA, line.TIPF, line.SATUL, line.ROL, line.TIP, line.SERIA, line.NR,
                             line.DATAI, line.RESTANTA, line.MAJOREST});
        }
    });

    // The text of the roll stands beside its number, so rolls with equal numbers but different
    // texts stay apart.
    const auto key = [](const ArrearsCollected& a) {
        return std::tuple(QStringView(a.GRUPA), QStringView(a.TIPF), QStringView(a.SATUL), rollNumber(a.ROL),
                          QStringView(a.ROL), a.DATAI, QStringView(a.TIP), QStringView(a.SERIA), a.NR);
    };
    // The levies, person types and localities are few: the rank of each line's three orders the lines
    // without reading those texts at each comparison. Only lines of one place and roll number are
    // compared by the rest of the key.
    const std::vector<std::size_t> place = ranksOf(lines, [](const ArrearsCollected& a) {
        return std::tuple(QStringView(a.GRUPA), QStringView(a.TIPF), QStringView(a.SATUL));
    });
    // These fields must follow the same order as in the key, or lines to be merged would not end
    // up side by side. The order is worked out in full before permute moves the lines that the
    // views and indexes refer to.
    std::vector<std::tuple<QStringView, QDate, QStringView, QStringView, std::int64_t>> rest;
    rest.reserve(lines.size());
    for (const ArrearsCollected& a : lines)
        rest.emplace_back(a.ROL, a.DATAI, a.TIP, a.SERIA, a.NR);
    permute(lines, keyOrder::sortedOrder(
                       rest, [&](std::size_t i) { return std::pair(place[i], rollNumber(lines[i].ROL)); }));

    std::vector<ArrearsCollected> merged;
    for (ArrearsCollected& line : lines) {
        // Comparing with the last merged line is enough, because the sort has put equal keys next
        // to each other.
        if (!merged.empty() && key(merged.back()) == key(line)) {
            merged.back().RESTANTA += line.RESTANTA;
            merged.back().MAJOREST += line.MAJOREST;
        } else {
            merged.push_back(std::move(line));
        }
    }
    return merged;
}

ServiceNoteTotals serviceNoteTotals(const ReceiptScan& scan)
{
    ServiceNoteTotals totals;
    QSet<Id> receipts;
    scan({"C", {}, {"IDCHIT"}}, [&](const Chitante& line) {
        totals.CURENT += line.DEPOZIT + line.CURENT - line.REDUCERE;
        totals.RESTANTA += line.RESTANTA;
        totals.PENAL += line.MAJOREST + line.MAJOR;
        // A receipt with several lines is counted once.
        receipts << line.IDCHIT;
    });
    totals.NRCHIT = int(receipts.size());
    return totals;
}

} // namespace zumiro
