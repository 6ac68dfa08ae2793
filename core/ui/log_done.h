#pragma once

#include "core/store/session.h"

namespace zumiro {

/// `LogActiune` for a window. The action is already stored, so a log that cannot be written only warns.
void logDone(Session& session, const QString& ROL, const QString& action);

} // namespace zumiro
