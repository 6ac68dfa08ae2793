#include "app/wiring/wiring.h"

namespace zumiro {

void wireDesk(Desktop&, TForm3&) {}

} // namespace zumiro
