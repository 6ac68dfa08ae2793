#pragma once

#include "core/store/database.h"

namespace zumiro {

/// Makes those of the 25 tables that are missing. An existing table is never altered.
void CreeazaTabele(Database& db);

/// Notes in the data folder that this version has opened it, unless a later one has.
void VerificaVersiune(Database& db);

/// Whether there is no taxpayer file yet.
bool BazaGoala(Database& db);

} // namespace zumiro
