#pragma once

#include "collections/rules/cash_book/cash_register.h"
#include "collections/rules/cash_book/receipt_scan.h"
#include "core/store/database.h"

namespace zumiro {

struct CashRegisterView {
    /// Whoever posted a receipt of any kind, sorted.
    QStringList operators;
    /// A summary row for each day and operator that moved cash, then the manual entries.
    std::vector<RegCasa> rows;
};
CashRegisterView loadCashRegister(Database& db);

std::vector<RegCasa> loadCashEntries(Database& db, const SummaryScope& scope);
/// The explanations that manual entries have so far, sorted.
QStringList cashEntryExplanations(Database& db);

/// Gives the entry with its IDRC. Like a receipt, an entry bears a day of an open year that has come:
/// these throw Error for any other.
RegCasa addCashEntry(Database& db, RegCasa entry);
/// The entry stays with the operator who made it. Throws Error when another computer has deleted it.
void changeCashEntry(Database& db, const RegCasa& entry);
void deleteCashEntry(Database& db, Id IDRC);

/// Each use of the scan is a read transaction.
ReceiptScan scanReceipts(Database& db, const SummaryScope& scope);

} // namespace zumiro
