#include "platform/report/ui/printing.h"

#include "platform/base/error.h"
#include "platform/os/shell.h"
#include "platform/report/ui/painting.h"
#include "platform/report/ui/preview_window.h"
#include "platform/report/ui/print_dialog.h"

#include <QApplication>
#include <QDir>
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

/// A file that the user named is no print job: it is written here, and shown.
void writePdf(QPrinter& printer, const Report& report)
{
    const QString file = printer.outputFileName();
    if (!paintReport(printer, report))
        throw Error(QString("Fisierul %1 nu poate fi scris!").arg(QDir::toNativeSeparators(file)));
    os::openDocument(file);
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
    for (;;) {
        const int choice = PreviewWindow(report, parent ? parent : QApplication::activeWindow()).exec();
        if (choice == PreviewWindow::Print)
            return print(report);
        if (choice != PreviewWindow::ChoosePrinter)
            return;
        QPrinter printer(QPrinter::HighResolution);
        setPaper(printer, report);
        // Renunt goes back to the pages: a change of mind must not lose a receipt that was not printed.
        if (PrintDialog(printer, int(paginate(report).size()), report.name, parent).exec() !=
            QDialog::Accepted)
            continue;
        if (printer.outputFileName().isEmpty())
            return printOn(printer, report);
        return writePdf(printer, report);
    }
}

void setPrinterHook(PrinterHook hook)
{
    printerHook = std::move(hook);
}

} // namespace zumiro::report
