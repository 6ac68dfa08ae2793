#include "app/wiring/wiring.h"

namespace zumiro {

void wireBackup(Desktop&, TForm3&) {}

} // namespace zumiro
