#pragma once

#include "core/store/database.h"

// Imported buildings all have the key 0, so a building is addressed by its whole row as it was shown.
// That also refuses, with an Error, to overwrite what another computer has changed since.

namespace zumiro {

/// By IDMANUAL, which keeps the parts of a mixed building together.
std::vector<Pag2> loadBuildings(Database& db, Id IDGOS);

// These two give the row as stored: an IDCLAD of 0 is drawn anew, and an IDMANUAL of 0 becomes IDCLAD.
Pag2 addBuilding(Database& db, Pag2 building);
Pag2 changeBuilding(Database& db, const Pag2& shown, Pag2 changed);

void deleteBuilding(Database& db, const Pag2& shown);

struct SoldBuilding {
    Pag2 building;
    Gospodar seller;
};

/// Those that left the records in the fiscal year, by the seller's name.
std::vector<SoldBuilding> loadSoldBuildings(Database& db);

} // namespace zumiro
