#pragma once

#include "core/rules/rows.h"
#include "core/store/session.h"

// Each writes a document about one vehicle into "Temp" and gives its path.

namespace zumiro {

/// The owner's declaration with the office's record of taking the vehicle into the register.
QString writePVAutoIn(Session& session, const AutoDet& vehicle);
/// The same two for removing it.
QString writePVAutoOut(Session& session, const AutoDet& vehicle);
/// The official form of the declaration for removal.
QString writeITL016(Session& session, const AutoDet& vehicle, QDate today);

} // namespace zumiro
