#pragma once

#include "collections/rules/posting.h"
#include "core/store/database.h"

// Receipts once they are posted.

namespace zumiro {

/// A taxpayer's receipts, or with `withoutDebit` those that belong to nobody's account.
std::vector<Receipt> loadReceipts(Database& db, Id IDGOS);

/// The cancelled receipts, with the amounts that they had.
std::vector<Receipt> loadCancelledReceipts(Database& db);

/// Throws NumberInUse when the receipt is a cash receipt and another has the number in the series.
void changeReceiptHeader(Database& db, Id IDCHIT, QDate DATAI, const ReceiptNumber& number);

/// Throws Error when the user is a cashier and the receipt a colleague's.
void requireMayCancel(const Receipt& receipt, const TUtilizator& user);

/// Copies the receipt to ChitAnul, clears its amounts and gives the taxpayer's balances back. Gives
/// the receipt as it was. Throws Error unless it is the taxpayer's last one that is still in force.
Receipt cancelReceipt(Database& db, Id IDCHIT, const TUtilizator& user);

/// ChitAnul keeps its copy.
void deleteCancelledReceipt(Database& db, Id IDCHIT);

} // namespace zumiro
