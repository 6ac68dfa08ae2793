#pragma once

#include "core/rules/rows.h"
#include "core/store/session.h"

// The plain-text sheets that explain a tax step by step. Each function gives the file that it made.

namespace zumiro {

QString writeBuildingSheet(const Session& session, const Gospodar& owner, const Pag2& building);
QString writeVehicleSheet(const Session& session, const Gospodar& owner, const AutoDet& vehicle);

} // namespace zumiro
