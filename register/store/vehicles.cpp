/*
 * Reads and writes the vehicle rows of a taxpayer's file, each write in its own transaction that
 * ends with a commit. A row is sought by IDGOS and then by IDDETA among that file's rows, so a
 * vehicle to change or delete must carry both keys.
 */
#include "register/store/vehicles.h"

#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "register/rules/vehicle_tax.h"
#include "register/store/taxpayers.h"

#include <set>

namespace zumiro {

std::vector<AutoDet> loadVehicles(Transaction& tx, Id IDGOS)
{
    std::vector<AutoDet> vehicles = tx.where<AutoDet>("IDGOS", IDGOS);
    std::ranges::stable_sort(vehicles, {}, vehicleOrder);
    return vehicles;
}

std::vector<AutoDet> loadVehicles(Database& db, Id IDGOS)
{
    ReadTransaction tx(db);
    return loadVehicles(tx, IDGOS);
}

VehicleActs loadVehicleActs(Database& db)
{
    // The sets drop repeats and sort at once: B, A, B comes out as A, B.
    std::set<QString> acquired, alienated;
    ReadTransaction(db).forEach<AutoDet>({"ActD", "ActV"}, [&](const AutoDet& vehicle) {
        acquired.insert(vehicle.ActD);
        alienated.insert(vehicle.ActV);
    });
    return {{acquired.begin(), acquired.end()}, {alienated.begin(), alienated.end()}};
}

Id addVehicle(Database& db, AutoDet vehicle)
{
    WriteTransaction tx(db);
    // Checked inside the inserting transaction, so a vehicle is not added to a file that has been
    // deleted.
    requireTaxpayer(tx, vehicle.IDGOS);
    vehicle.IDDETA = UrmatorulID(tx, "IDDETA");
    tx.insert(vehicle);
    tx.commit();
    return vehicle.IDDETA;
}

void changeVehicle(Database& db, const AutoDet& vehicle)
{
    WriteTransaction tx(db);
    bool found = false;
    tx.update<AutoDet>("IDGOS", vehicle.IDGOS, [&](AutoDet& stored) {
        if (stored.IDDETA == vehicle.IDDETA) {
            stored = vehicle;
            found = true;
        }
    });
    // Throwing here skips the commit. deleteVehicle has no such test: finding no row is not an
    // error there.
    if (!found)
        throw Error("Vehiculul a fost sters intre timp de pe alt calculator!");
    tx.commit();
}

void deleteVehicle(Database& db, const AutoDet& vehicle)
{
    WriteTransaction tx(db);
    tx.remove<AutoDet>("IDGOS", vehicle.IDGOS,
                       [&](const AutoDet& stored) { return stored.IDDETA == vehicle.IDDETA; });
    tx.commit();
}

} // namespace zumiro
