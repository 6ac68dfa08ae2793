#pragma once

#include "core/store/folders.h"

class QMenu;

namespace zumiro {

/// The entries that open the data folder's templates for editing, or put the initial ones back.
void fillTemplateMenu(QMenu* menu, const Folders& folders);

/// The entries that open the laws which the program carries.
void fillLegislationMenu(QMenu* menu, const Folders& folders);

} // namespace zumiro
