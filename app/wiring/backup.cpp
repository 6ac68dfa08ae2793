/*
 * Binds the backup window, which ends the program when ArataSalvare returns true, and the backup
 * at close, which reads its folder setting only then.
 */
#include "app/wiring/wiring.h"
#include "core/ui/backup/backup_window.h"

namespace zumiro {

void wireBackup(Desktop& desktop, TForm3& main)
{
    main.bind("SalvareRestaurareBazadedate1", [&] {
        if (desktop.window<TForm21>().ArataSalvare())
            main.endProgram();
    });
    main.backUpAtClose = [&] { backUpAtClose(desktop, desktop.session().settings.text("CaleSalvari")); };
}

} // namespace zumiro
