#include "app/wiring/wiring.h"

namespace zumiro {

void wireEnforcement(Desktop&, TForm3&) {}

} // namespace zumiro
