/*
 * Shows the logged actions of a given scope in a grid that the user can only read and close.
 */
#include "core/ui/main/history_window.h"

namespace zumiro {

// The column widths add up to 744, which fits the dialog's width of 799.
TLogView::TLogView(Desktop& desktop)
    : Dialog(desktop, "Istoric actiuni", {799, 590}),
      Istoric(ui::grid<Log>("Istoric", {
                                           {"Data", 84, &Log::DATAA},
                                           {"Ora", 70, &Log::ORA},
                                           {"Nume operator", 140, &Log::UTILIZATOR},
                                           {"ROL", 70, &Log::ROL},
                                           {"Actiune", 380, &Log::ACTIUNE},
                                       }))
{
    setHeading("Istoricul operatiunilor efectuate", Icon::History);
    setBody(Istoric);
    addCancel();
}

void TLogView::ArataIstoric(LogScope scope)
{
    // Loaded at each call, so the list shows the log as it was at opening.
    Istoric->setRows(loadLog(session(), scope));
    run();
    // Empties the grid after closing instead of holding the rows until the next showing.
    Istoric->setRows({});
}

} // namespace zumiro
