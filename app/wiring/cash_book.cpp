#include "app/wiring/wiring.h"

namespace zumiro {

void wireCashBook(Desktop&, TForm3&) {}

} // namespace zumiro
