#pragma once

#include "core/rules/rights.h"
#include "core/store/session.h"

namespace zumiro {

/// Whether the logged-in user may not run the action, in which case he has been told so.
[[nodiscard]] bool refusedAtThisLevel(const Session& session, Restricted action);

} // namespace zumiro
