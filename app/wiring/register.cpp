/*
 * Binds the household register, whose window is fetched at the click.
 */
#include "app/wiring/wiring.h"
#include "register/ui/register_window.h"

namespace zumiro {

void wireRegister(Desktop& desktop, TForm3& main)
{
    main.bind("MButGosp", [&] { desktop.window<TGospodarii>().ShowGospodarii(); });
}

} // namespace zumiro
