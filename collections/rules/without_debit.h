#pragma once

#include "collections/rules/receipt.h"
#include "core/rules/user.h"

#include <optional>

// Money taken or paid with no assessed debt behind it.

namespace zumiro {

/// Who a receipt without debit is made out to, as typed.
struct ReceiptHolder {
    QString NUMEP;
    QString CNP;
    QString STRADA;
    QString ADRESA;
    bool naturalPerson = true;
    QString PLATNUME;
};

enum class HolderProblem { NoName, WrongCode, NoPayer, ReservedPayer };
std::optional<HolderProblem> problemOf(const ReceiptHolder& holder);

struct LineWithoutDebit {
    /// Each line keeps the holder and the date that it was added with.
    ReceiptHolder holder;
    QDate DATAI;
    QString GRUPA;
    QString DENUM;
    /// Positive, whichever way the money goes.
    Lei amount;
};

struct OperationWithoutDebit {
    /// cashReceipt, bankPayment or paymentOrder.
    QString TIP;
    /// Nothing takes the next number of the kind; a cash receipt always does.
    std::optional<std::int64_t> NR;
    /// As confirmed. It stands in on the lines that were added before the holder was filled in right.
    ReceiptHolder holder;
    std::vector<LineWithoutDebit> lines;
};

/// The rows of Chitante, still without their id, series and number.
std::vector<Chitante> receiptLines(const OperationWithoutDebit& operation, std::span<const CODCL> levies,
                                   const TUtilizator& cashier);

} // namespace zumiro
