#include "app/wiring/wiring.h"

namespace zumiro {

void wireLists(Desktop&, TForm3&) {}

} // namespace zumiro
