#pragma once

#include "collections/rules/cash_book/receipt_scan.h"
#include "core/store/session.h"

// The summaries of a period's receipts. Each shows its workbook, and gives the file.

namespace zumiro {

/// "Incasari - Denumire Cont"
QString showCollectionsByLevy(Session& session, const SummaryScope& scope);
/// "Centralizator compensari". Makes nothing, and gives no file, when there is no compensation note.
QString showCompensations(Session& session, const SummaryScope& scope);
/// "Chitante - Numar Cont"
QString showReceiptsByAccount(Session& session, const SummaryScope& scope);
/// "Chitante - Incasator"
QString showIssuedReceipts(Session& session, const SummaryScope& scope);
/// "Conturi - Incasatori total"
QString showCollectorTotals(Session& session, const SummaryScope& scope);
/// "Conturi - Totaluri"
QString showBudgetAccountTotals(Session& session, const SummaryScope& scope);
/// "Lista plati"
QString showCashPayments(Session& session, const SummaryScope& scope);
/// "Incasari Ramasite"
QString showArrearsCollected(Session& session, const SummaryScope& scope);
/// "Nota de serviciu"
QString showServiceNote(Session& session, const SummaryScope& scope);

} // namespace zumiro
