#include "app/wiring/wiring.h"

namespace zumiro {

void wireRolls(Desktop&, TForm3&) {}

} // namespace zumiro
