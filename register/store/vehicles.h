#pragma once

#include "core/store/database.h"

#include <QStringList>

namespace zumiro {

/// Those still held come first, by the day on which they entered; then the others as they left.
std::vector<AutoDet> loadVehicles(Transaction& tx, Id IDGOS);
std::vector<AutoDet> loadVehicles(dbase::Database& db, Id IDGOS);

/// The kinds of documents that the town's vehicles were acquired and alienated by, sorted.
struct VehicleActs {
    QStringList ActD;
    QStringList ActV;
};
VehicleActs loadVehicleActs(dbase::Database& db);

/// Gives the new IDDETA.
Id addVehicle(dbase::Database& db, AutoDet vehicle);
/// Throws Error when another computer has deleted the vehicle.
void changeVehicle(dbase::Database& db, const AutoDet& vehicle);
void deleteVehicle(dbase::Database& db, const AutoDet& vehicle);

} // namespace zumiro
