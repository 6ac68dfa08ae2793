#include "app/wiring/wiring.h"

namespace zumiro {

void wireAudit(Desktop&, TForm3&) {}

} // namespace zumiro
