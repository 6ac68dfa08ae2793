#pragma once

#include "collections/rules/allocation.h"
#include "core/rules/user.h"

namespace zumiro {

/// A payment that the cashier has confirmed.
struct Posting {
    /// As it was when the amounts were worked out.
    Account account;
    Allocation allocation;
    /// transferSeries, cardSeries or portalSeries; empty when the money does not go through a bank.
    QString bankSeries;
    /// The document's own number. A cash receipt takes the cashier's next one instead.
    std::int64_t NR = 0;
    QDate DATAI;
    QString PLATNUME;

    bool isCashReceipt() const { return allocation.TIP == cashReceipt && bankSeries.isEmpty(); }
    /// Chitante::TIP of its lines.
    QString receiptKind() const { return bankSeries.isEmpty() ? allocation.TIP : bankPayment; }
};

/// A place in a cashier's book of receipts.
struct ReceiptNumber {
    QString SERIA;
    std::int64_t NR = 0;
};

/// What a posting draws from the counters.
struct ReceiptKeys {
    Id IDCHIT = 0;
    Id IDANUL = 0;
    /// For a cash receipt.
    ReceiptNumber cash;
};

/// The account once the payment is in it.
Account accountAfter(const Posting& posting);

/// The rows of Chitante.
std::vector<Chitante> receiptLines(const Posting& posting, const ReceiptKeys& keys,
                                   const TUtilizator& cashier);

} // namespace zumiro
