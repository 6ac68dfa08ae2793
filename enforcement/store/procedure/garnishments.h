#pragma once

#include "core/store/database.h"

namespace zumiro {

/// By date.
std::vector<Popriri> loadGarnishments(Database& db, Id IDGOS);
/// Gives the new IDPOP.
Id addGarnishment(Database& db, Popriri garnishment);
void deleteGarnishment(Database& db, Id IDPOP);

} // namespace zumiro
