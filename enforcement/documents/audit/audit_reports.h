#pragma once

#include "core/rules/progress.h"
#include "core/rules/selection.h"
#include "core/store/session.h"

// The reports that the town hall hands to the Court of Accounts.

namespace zumiro {

/// The register of taxpayer accounts, a line for each levy. Gives the workbook, which is in "Temp".
QString RegistruPartizi(Session& session, PersonType type, QDate today, Progress& progress);

/// Annexes A8 and A11, as tab-separated text. The folder must exist.
void writeTextAnnexes(Session& session, const QString& folder, QDate today, Progress& progress);

/// The ten workbooks from A1 a to A10. The folder must exist; a failure leaves in it those already made.
void writeWorkbookAnnexes(Session& session, const QString& folder, Progress& progress);

} // namespace zumiro
