#pragma once

#include "core/ui/kit/desktop.h"

namespace zumiro {

/// Asks who is to get a declaration of taxation, and shows them all in one document.
void Declaratiideimpunere1Click(Desktop& desktop);

} // namespace zumiro
