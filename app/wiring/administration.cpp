#include "app/wiring/wiring.h"

namespace zumiro {

void wireAdministration(Desktop&, TForm3&) {}

} // namespace zumiro
