#pragma once

#include "core/store/session.h"

class QMenu;

namespace zumiro {

/// The entries that open the data folder's templates for editing, or put the initial ones back, for
/// those who may.
void fillTemplateMenu(QMenu* menu, const Session& session);

/// The entries that open the laws which the program carries.
void fillLegislationMenu(QMenu* menu, const Folders& folders);

} // namespace zumiro
