#pragma once

#include "collections/rules/cash_book/receipt_scan.h"

#include <span>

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
    /// One for each column of the blocks, from the left. They lie in the table's `amounts`.
    std::span<const Lei> amounts;
};

/// The amounts of all rows lie in one block, a row after the other, so that a year of receipts is
/// not a hundred thousand small allocations. A table is therefore moved, never copied.
struct ReceiptTable {
    ReceiptTable() = default;
    ReceiptTable(ReceiptTable&&) = default;
    ReceiptTable& operator=(ReceiptTable&&) = default;

    std::vector<ReceiptTableRow> rows;
    std::vector<Lei> amounts;
};

/// Five amounts for each of the four taxes and each person type, then three for each fee.
struct CollectionsByLevy : ReceiptTable {
    static constexpr int taxWidth = 5, feeWidth = 3, taxColumns = 4 * 2 * taxWidth;

    QStringList fees;
};
CollectionsByLevy collectionsByLevy(const ReceiptScan& scan);

/// Six amounts for each levy, account and person type.
struct CompensationTable : ReceiptTable {
    static constexpr int width = 6;

    std::vector<RevenueAccount> accounts;
};
CompensationTable compensationTable(const ReceiptScan& scan);

/// Six amounts for the budget account of a tax, one for any other.
struct ReceiptsByAccount : ReceiptTable {
    struct Block {
        QString CODCLAS;
        bool ofTax = false;

        int width() const { return ofTax ? 6 : 1; }
    };

    std::vector<Block> blocks;
};
ReceiptsByAccount receiptsByAccount(const ReceiptScan& scan, std::vector<CODCL> levies);

} // namespace zumiro
