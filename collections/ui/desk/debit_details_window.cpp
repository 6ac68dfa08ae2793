/*
 * Loads one taxpayer's debits on each call before showing them, so a reused window does not open
 * on the rows of the previous taxpayer.
 */
#include "collections/ui/desk/debit_details_window.h"

#include "collections/store/accounts.h"

namespace zumiro {

TFDetaliiDebite::TFDetaliiDebite(Desktop& desktop) : Dialog(desktop, "Detalii debite", {1120, 540})
{
    setBody(SMDBGrid1);
    addCancel("CloseBut", "&Inchide");
}

void TFDetaliiDebite::ShowDetaliiDebite(const QString& title, Id IDGOS)
{
    setHeading(title, Icon::List);
    SMDBGrid1->setRows(loadDebitDetails(db(), IDGOS));
    run();
}

} // namespace zumiro
