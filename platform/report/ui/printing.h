#pragma once

#include "platform/report/layout/report.h"

#include <functional>

class QPrinter;
class QWidget;

namespace zumiro::report {

/// Sends the report to the default printer. Throws Error when there is none or it fails.
void print(const Report& report);

/// Shows the report in a modal window, objectName "ReportPreview", where Enter prints and Esc closes.
/// Printing closes the window, and a failure of it is thrown from here; giving up the choice of
/// another printer comes back to the pages. A PDF file chosen there is written and opened, so this
/// throws os::NotOpened when no program shows it.
void preview(const Report& report, QWidget* parent = nullptr);

/// Runs just before each print job, for tests: it may send the job to a file, or throw.
/// An empty one restores the real printer.
using PrinterHook = std::function<void(QPrinter& printer, const Report& report)>;
void setPrinterHook(PrinterHook hook);

} // namespace zumiro::report
