/*
 * Loads a receipt's date, series and number for correction and stores them from inside check().
 * The dialog is therefore accepted only after the change has been stored, and a number already in
 * use leaves it open for another try.
 */
#include "collections/ui/receipts/header_dialog.h"

#include "collections/store/posting.h"
#include "collections/store/receipts.h"
#include "collections/ui/receipts/receipt_day.h"

namespace zumiro {

TFModiChit::TFModiChit(Desktop& desktop) : Dialog(desktop, "Modificare")
{
    setHeading("Datele chitantei", Icon::Edit);
    setBody(ui::form({{"Data", DinData}, {"Seria", Seria}, {"Numar", Numar}}));
    addConfirm("MBut1", "Modifica");
    addCancel("CloseBut", "Inchide");
    askBeforeDroppingTyping();
}

bool TFModiChit::change(const Receipt& receipt)
{
    receipt_ = receipt.head().IDCHIT;
    cash_ = receipt.head().TIP == cashReceipt;
    date_ = receipt.date();
    SetData(DinData, receipt.date());
    Seria->setText(receipt.head().SERIA);
    Numar->setValoare(receipt.head().NR);
    return run();
}

bool TFModiChit::check()
{
    ui::require(Numar->whole() > 0, Numar, "Numar incorect!");
    const QDate day = DinData->date();
    // A day that is refused anyway is not asked about first.
    if (!ui::guarded("Modificare", [&] { requireOpenDay(db(), day); })) {
        DinData->setFocus();
        return false;
    }
    // A cash receipt whose day was left alone skips this test, so correcting just the number
    // raises no question about the date.
    if (cash_ && day != date_ && !mayDateCashReceipt(day, DinData))
        return false;
    try {
        // NumberInUse is the one failure handled here; others pass on to whoever called check().
        changeReceiptHeader(db(), receipt_, DinData->date(), {Seria->text(), Numar->whole()});
    } catch (const NumberInUse& used) {
        showError("Verificare de dubluri", used.message());
        return false;
    }
    return true;
}

} // namespace zumiro
