#pragma once

#include "collections/rules/posting.h"
#include "collections/rules/without_debit.h"
#include "core/store/database.h"
#include "platform/base/error.h"

namespace zumiro {

/// Another computer changed the account after the desk had read it.
struct AccountChanged : Error {
    AccountChanged();
};

/// Another receipt of the series has the number.
struct NumberInUse : Error {
    explicit NumberInUse(const QString& ROL);
};

/// The cashier's series and next number, to be shown; nothing is taken.
ReceiptNumber nextCashReceipt(Database& db, const TUtilizator& cashier);
/// Likewise the office's next payment order without debit.
std::int64_t nextPaymentOrder(Database& db);

// What the confirmation asks beforehand, and the posting again under its lock. Each throws Error.
/// The date is a day of the fiscal year that has come, and the year is not closed. Whatever stores a
/// receipt or a cash-register entry, or changes its date, asks this under its lock.
void requireOpenDay(Database& db, QDate DATAI);
void requireOpenDay(Transaction& tx, QDate DATAI);
void requireUnusedNumber(Database& db, const ReceiptNumber& number);
/// Throws NumberInUse. The receipt `IDCHIT` may keep its own number.
void requireUnusedNumber(Transaction& tx, const ReceiptNumber& number, std::optional<Id> IDCHIT = {});

/// Saves the balances for a cancellation, writes the new ones, and numbers and stores the receipt.
/// Throws AccountChanged, with nothing written, when the account is no longer the posting's.
Receipt postReceipt(Database& db, const Posting& posting, const TUtilizator& cashier);

Receipt postWithoutDebit(Database& db, const OperationWithoutDebit& operation, const TUtilizator& cashier);

} // namespace zumiro
