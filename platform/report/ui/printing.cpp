#include "platform/report/ui/printing.h"

#include "platform/base/error.h"
#include "platform/report/ui/painting.h"
#include "platform/report/ui/preview_window.h"
#include "platform/report/ui/print_dialog.h"

#include <QApplication>
#include <QPrinter>

namespace zumiro::report {
namespace {

PrinterHook printerHook;

void printOn(QPrinter& printer, const Report& report)
{
    if (printerHook)
        printerHook(printer, report);
    // Without any printer Qt falls back to a PDF that has no file to go to.
    const bool nowhere = printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    if (nowhere || !paintReport(printer, report))
        throw Error("Imprimanta nu este pregatita sau nu este instalata!");
}

} // namespace

void print(const Report& report)
{
    QPrinter printer(QPrinter::HighResolution);
    setPaper(printer, report);
    printOn(printer, report);
}

void preview(const Report& report, QWidget* parent)
{
    const int choice = PreviewWindow(report, parent ? parent : QApplication::activeWindow()).exec();
    if (choice == PreviewWindow::Print) {
        print(report);
    } else if (choice == PreviewWindow::ChoosePrinter) {
        QPrinter printer(QPrinter::HighResolution);
        setPaper(printer, report);
        if (PrintDialog(printer, int(paginate(report).size()), parent).exec() == QDialog::Accepted)
            printOn(printer, report);
    }
}

void setPrinterHook(PrinterHook hook)
{
    printerHook = std::move(hook);
}

} // namespace zumiro::report
