#pragma once

#include "core/rules/rows.h"
#include "core/rules/settings.h"
#include "register/rules/agriculture/register_rows.h"
#include "register/rules/buildings.h"

#include <span>

// From the agricultural register's rows to those of a taxpayer file, still without their keys.

namespace zumiro {

inline constexpr Fixed squareMetresPerHectare = 10'000;

/// Throws Error for a type of volume that does not exist, and for a roll number that would be cut.
Gospodar importedTaxpayer(const RaHousehold& household, const RaVolume& volume);

/// What to tell the user about households that would fall on one file; empty when there are none.
QString VerificaROLDublate(std::span<const Gospodar> taxpayers);

// All the land goes into the zone's column. These throw Error when the page has no such column.
Pag1 importedExtravilan(const RaLand& land, const QString& zone);
Pag4 importedIntravilan(const RaLand& land, const QString& zone);

Pag2 importedBuilding(const RaBuilding& building, const DefZone& zone);

/// The category of the register that each row of Pag4::AL stands for. Arable land takes the gardens too.
std::array<Fixed, 8> intravilanRows(const RaLand::Areas& INTRA);
/// The register's category of yards with buildings.
inline constexpr int raYards = 14;

/// Likewise for the rows of Pag1::L, as the import fills them.
std::array<Fixed, 11> extravilanRows(const RaLand::Areas& EXTRA);

} // namespace zumiro
