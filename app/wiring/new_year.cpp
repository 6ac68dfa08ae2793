/*
 * Hooks the new-year offer into the main window and ends the program when it returns true.
 */
#include "core/ui/new_year.h"

#include "app/wiring/wiring.h"

namespace zumiro {

void wireNewYear(Desktop& desktop, TForm3& main)
{
    main.offerPreviousYear = [&] {
        if (offerNewYear(desktop))
            main.endProgram();
    };
}

} // namespace zumiro
