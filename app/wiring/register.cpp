#include "app/wiring/wiring.h"

namespace zumiro {

void wireRegister(Desktop&, TForm3&) {}

} // namespace zumiro
