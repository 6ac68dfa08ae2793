#pragma once

#include "collections/rules/statement/statement.h"
#include "core/rules/progress.h"
#include "core/rules/selection.h"
#include "core/store/session.h"

namespace zumiro {

/// The town's statements, with only the chosen taxpayers, by locality and roll number.
TownStatements loadRollRegister(dbase::Database& db, TaxpayerFilter filter);

/// Writes the statements one below the other into a workbook in "Temp", shows it and gives the file.
/// Steps the progress once for each.
QString exportRollRegister(const Folders& folders, const TownStatements& town, Progress& progress);

} // namespace zumiro
