#include "app/wiring/wiring.h"

namespace zumiro {

void wireCertificates(Desktop&, TForm3&) {}

} // namespace zumiro
