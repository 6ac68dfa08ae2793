#pragma once

#include "core/ui/main/main_window.h"

// Where the subsystems meet, one file for each area. A function here binds its buttons and menu entries,
//     main.bind("MButCasa", [&] { desktop.window<TFRegCasa>().ShowRegCasa(); });
// and connects windows to those of later subsystems with `desktop.whenMade`. It makes no window itself,
// so that the start stays quick.

namespace zumiro {

/// The main window with everything bound to it.
TForm3& wireProgram(Desktop& desktop);

void wireAdministration(Desktop& desktop, TForm3& main);
void wireBackup(Desktop& desktop, TForm3& main);
void wireNewYear(Desktop& desktop, TForm3& main);
void wireRegister(Desktop& desktop, TForm3& main);
void wireAgriculture(Desktop& desktop, TForm3& main);
void wireDesk(Desktop& desktop, TForm3& main);
void wireCashBook(Desktop& desktop, TForm3& main);
void wireCertificates(Desktop& desktop, TForm3& main);
void wireEnforcement(Desktop& desktop, TForm3& main);
void wireLists(Desktop& desktop, TForm3& main);
void wireRolls(Desktop& desktop, TForm3& main);
void wireAudit(Desktop& desktop, TForm3& main);

} // namespace zumiro
