#pragma once

#include "collections/rules/cash_book/receipt_scan.h"

// The summaries with a row for each document and a block of columns for each levy or account.

namespace zumiro {

struct ReceiptTableRow {
    Id IDCHIT = 0;
    QString TIP;
    QString SERIA;
    std::int64_t NR = 0;
    QDate DATAI;
    QString ROL;
    QString NUMEP;
    QString TIPF;
    QString INCANUME;
    Lei TOTAL;
    /// One for each column of the blocks, from the left.
    std::vector<Lei> amounts;
};

/// Five amounts for each of the four taxes and each person type, then three for each fee.
struct CollectionsByLevy {
    static constexpr int taxWidth = 5, feeWidth = 3, taxColumns = 4 * 2 * taxWidth;

    QStringList fees;
    std::vector<ReceiptTableRow> rows;
};
CollectionsByLevy collectionsByLevy(const ReceiptScan& scan);

/// Six amounts for each levy, account and person type.
struct CompensationTable {
    static constexpr int width = 6;

    std::vector<RevenueAccount> accounts;
    std::vector<ReceiptTableRow> rows;
};
CompensationTable compensationTable(const ReceiptScan& scan);

/// Six amounts for the budget account of a tax, one for any other.
struct ReceiptsByAccount {
    struct Block {
        QString CODCLAS;
        bool ofTax = false;

        int width() const { return ofTax ? 6 : 1; }
    };

    std::vector<Block> blocks;
    std::vector<ReceiptTableRow> rows;
};
ReceiptsByAccount receiptsByAccount(const ReceiptScan& scan, std::vector<CODCL> levies);

} // namespace zumiro
