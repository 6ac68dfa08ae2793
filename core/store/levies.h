#pragma once

#include "core/store/database.h"

namespace zumiro {

/// The twelve levies that every data folder starts with, and that the assessment relies on.
inline bool isBuiltIn(const CODCL& levy)
{
    return levy.IDCOD <= 12;
}

/// Adds the levy as a fee or, when it has an IDCOD, changes its accounts, on the receipts already
/// issued as well. Gives its IDCOD; gives nothing, and stores nothing, when another has the name.
std::optional<Id> saveLevy(Database& db, CODCL levy);

/// Debts and receipts that name the levy stay.
void deleteLevy(Database& db, Id IDCOD);

} // namespace zumiro
