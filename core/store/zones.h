#pragma once

#include "core/store/database.h"

namespace zumiro {

/// Adds the locality, or changes it when it has an ID, and gives that ID. Gives nothing, and stores
/// nothing, when another locality has the name. Files and receipts keep the name they were given.
std::optional<Id> saveZone(Database& db, DefZone zone);

void deleteZone(Database& db, Id ID);

} // namespace zumiro
