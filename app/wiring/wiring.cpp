/*
 * Fetches the main window and has each area bind to it before the run. Certificates and
 * enforcement both register for the payment desk, so this must happen before a click can open it.
 */
#include "app/wiring/wiring.h"

namespace zumiro {

TForm3& wireProgram(Desktop& desktop)
{
    TForm3& main = desktop.window<TForm3>();
    wireAdministration(desktop, main);
    wireBackup(desktop, main);
    wireNewYear(desktop, main);
    wireRegister(desktop, main);
    wireAgriculture(desktop, main);
    wireDesk(desktop, main);
    wireCashBook(desktop, main);
    wireCertificates(desktop, main);
    wireEnforcement(desktop, main);
    wireLists(desktop, main);
    wireRolls(desktop, main);
    wireAudit(desktop, main);
    return main;
}

} // namespace zumiro
