#include "app/wiring/wiring.h"

namespace zumiro {

void wireAgriculture(Desktop&, TForm3&) {}

} // namespace zumiro
