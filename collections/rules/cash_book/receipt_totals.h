#pragma once

#include "collections/rules/cash_book/receipt_scan.h"

#include <map>

// The summaries whose columns are always the same.

namespace zumiro {

struct IssuedReceipt {
    QString SERIA;
    std::int64_t NR = 0;
    QDate DATAI;
    QString INCANUME;
    Lei TOTAL;
};
/// By series and number, without those that come to nothing, such as the cancelled ones.
std::vector<IssuedReceipt> issuedReceipts(const ReceiptScan& scan);

struct CollectorTotals {
    struct Share {
        QString CODCLAS;
        QString INCANUME;
        Lei TOTAL;
    };

    /// By operator. What was taken without an account code shows in every block of its levy and
    /// person type, so the blocks may add up to more than TOTAL.
    std::map<RevenueAccount, std::vector<Share>> blocks;
    Lei TOTAL;
};
CollectorTotals collectorTotals(const ReceiptScan& scan);

struct BudgetAccountTotal {
    ReceiptParts parts;
    Lei TOTAL;
};
/// By CODCLAS.
std::map<QString, BudgetAccountTotal> budgetAccountTotals(const ReceiptScan& scan);

/// The payments among the manual entries, and the payment orders, by date.
std::vector<RegCasa> cashPayments(std::vector<RegCasa> manualEntries, const ReceiptScan& scan);

/// What one document took towards the arrears of one levy.
struct ArrearsCollected {
    QString GRUPA;
    QString TIPF;
    QString SATUL;
    QString ROL;
    QString TIP;
    QString SERIA;
    std::int64_t NR = 0;
    QDate DATAI;
    Lei RESTANTA;
    Lei MAJOREST;
};
/// By levy, person type, locality and roll.
std::vector<ArrearsCollected> arrearsCollected(const ReceiptScan& scan);

struct ServiceNoteTotals {
    Lei CURENT;
    Lei RESTANTA;
    Lei PENAL;
    /// A cancelled receipt has used up its number, and counts.
    int NRCHIT = 0;
};
ServiceNoteTotals serviceNoteTotals(const ReceiptScan& scan);

} // namespace zumiro
