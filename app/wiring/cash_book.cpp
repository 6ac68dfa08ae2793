/*
 * Both entries use the cash register window, one to show it and the other to run its
 * CentralizatorNC.
 */
#include "app/wiring/wiring.h"
#include "collections/ui/cash_book/register_window.h"

namespace zumiro {

void wireCashBook(Desktop& desktop, TForm3& main)
{
    main.bind("MButCasa", [&] { desktop.window<TFRegCasa>().ShowRegCasa(); });
    main.bind("CentralizatorNC1", [&] { desktop.window<TFRegCasa>().CentralizatorNC(); });
}

} // namespace zumiro
