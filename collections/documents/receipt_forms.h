#pragma once

#include "collections/rules/receipt.h"
#include "core/store/session.h"
#include "platform/report/layout/report.h"

namespace zumiro {

/// One A4 page: the payer's copy above, the office's below.
report::Report ChitL(const Receipt& receipt, const Settings& settings);

/// The same from the template, in "Temp": a PDF, or the RTF itself when nothing can convert it.
QString receiptDocument(const Session& session, const Receipt& receipt);

/// The summary of cancelled receipts, in the order given.
report::Report LRapAnul(std::span<const Receipt> cancelled, const Settings& settings);

} // namespace zumiro
