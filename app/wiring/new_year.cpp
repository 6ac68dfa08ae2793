#include "app/wiring/wiring.h"

namespace zumiro {

void wireNewYear(Desktop&, TForm3&) {}

} // namespace zumiro
