/*
 * Binds the import, the land comparison, the patrimony XML and the declarations to the main
 * window. The handlers hold the desktop by reference, so it has to outlive every click.
 */
#include "app/wiring/wiring.h"
#include "register/ui/agriculture/differences_window.h"
#include "register/ui/agriculture/import_dialog.h"
#include "register/ui/declarations/issue_declarations.h"
#include "register/ui/patrimony/declarant_dialog.h"

namespace zumiro {

void wireAgriculture(Desktop& desktop, TForm3& main)
{
    main.bind("PreluarePelvoni2020", [&] { PreluareRegistruAgricol(desktop); });
    main.bind("ComparaTeren", [&] { ComparaTerenClick(desktop); });
    main.bind("XMLPatrimVenANAF1", [&] { desktop.window<TANAFF>().ShowXmlAnaf(); });
    main.bind("Declaratiideimpunere1", [&] { Declaratiideimpunere1Click(desktop); });
}

} // namespace zumiro
