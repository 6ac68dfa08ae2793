/*
 * Sends stored receipts to a PDF document, a preview or the printer. FormatPDF is tested before
 * PreviewC and wins when both are on; with neither, the receipt goes straight to the printer.
 */
#include "collections/ui/receipts/receipt_printing.h"

#include "collections/documents/receipt_forms.h"
#include "core/ui/kit/message.h"
#include "core/ui/kit/modal.h"
#include "core/ui/kit/progress_window.h"
#include "platform/os/shell.h"
#include "platform/report/ui/printing.h"

namespace zumiro {

namespace {

/// A receipt that no program shows would leave the taxpayer without it, and nobody would know.
void showAsDocument(const Session& session, const Receipt& receipt)
{
    // The progress counter lives inside the try block, so it is gone before the warning appears. A
    // failure of the preview below leaves this function and is told by ListeazaChitanta.
    try {
        const TContor contor("Pregatesc chitanta...");
        os::openDocument(receiptDocument(session, receipt));
    } catch (const os::NotOpened&) {
        showWarning("Listare chitanta", "\nNici un program nu poate arata chitanta in format PDF!\n"
                                        "Va arat chitanta in program, de unde o puteti lista.");
        report::preview(ChitL(receipt, session.settings), ui::frontWindow());
    }
}

} // namespace

void ListeazaChitanta(const Session& session, const Receipt& receipt)
{
    if (!receipt.isPrinted())
        return;
    // NotOpened is caught first so that its own message is shown instead of the general advice
    // about the printer.
    try {
        if (session.settings.isOn("FormatPDF"))
            showAsDocument(session, receipt);
        else if (session.settings.isOn("PreviewC"))
            report::preview(ChitL(receipt, session.settings), ui::frontWindow());
        else
            report::print(ChitL(receipt, session.settings));
    } catch (const os::NotOpened& unopened) {
        showInfo("Listare chitanta", unopened.message());
    } catch (const std::exception&) {
        showError("Listare chitanta", "Imprimanta nu este pregatita sau nu este instalata!\n"
                                      "Intrati la istoric chitante si listati din nou!");
    }
}

void ListeazaAnulate(const Session& session, std::span<const Receipt> cancelled)
{
    // Nothing is caught here, so a failure of the preview reaches the caller.
    report::preview(LRapAnul(cancelled, session.settings), ui::frontWindow());
}

} // namespace zumiro
