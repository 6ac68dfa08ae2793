#pragma once

#include "core/rules/rows.h"

#include <QString>

namespace zumiro {

/// What the name of a vehicle-tax row says of the vehicles that it taxes.
struct VehicleDenomination {
    /// Shown in place of the type when no vehicle is found for the row.
    QString name;
    QString TipAuto;
    /// The category of annex A4.
    QString Categ;
    /// The row was written by the yearly assessment, which names it after its one vehicle's type.
    bool assessed = false;
};

/// Null for a name that is neither a denomination nor a type of vehicle.
const VehicleDenomination* findVehicleDenomination(const QString& DENUM);

/// The category of annex A4 under which a vehicle that a row of this name taxes stands.
QString vehicleCategory(const VehicleDenomination& denomination, const AutoDet& vehicle);

/// What stands in for an unknown name: the commonest car.
const VehicleDenomination& fallbackVehicleDenomination();

} // namespace zumiro
