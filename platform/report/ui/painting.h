#pragma once

#include "platform/report/layout/report.h"

class QPrinter;

namespace zumiro::report {

/// Sets the printer's paper to the report's.
void setPaper(QPrinter& printer, const Report& report);

/// Paints the pages that the printer asks for. False when it does not take them.
bool paintReport(QPrinter& printer, const Report& report);

} // namespace zumiro::report
