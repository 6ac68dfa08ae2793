#pragma once

#include "collections/rules/statement/statement.h"
#include "platform/report/layout/report.h"
#include "platform/xls/sheet.h"

namespace zumiro {

/// The statement on paper, in the layout ROLP.
report::Report FisaRol(const Statement& statement);

/// The statement in ten columns of a sheet, from `row` on. Leaves `row` two past the last one written.
void FisaRol(const Statement& statement, xls::Sheet sheet, int& row);

} // namespace zumiro
