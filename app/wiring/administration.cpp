/*
 * Binds the administration window, which can end the program through its outcome, and the data
 * checks; both windows are fetched on the click.
 */
#include "app/wiring/wiring.h"
#include "core/ui/admin/admin_window.h"
#include "core/ui/manual_checks_window.h"

namespace zumiro {

void wireAdministration(Desktop& desktop, TForm3& main)
{
    main.bind("MButAdm", [&] {
        if (desktop.window<TForm4>().ArataAdministrare() == TForm4::Outcome::EndProgram)
            main.endProgram();
    });
    main.bind("Verificarebaze1", [&] { desktop.window<TFVerificari>().ArataVerificari(); });
}

} // namespace zumiro
