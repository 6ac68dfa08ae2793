#pragma once

#include "core/rules/rows.h"
#include "core/rules/settings.h"

#include <QStringList>

namespace zumiro {

/// Both with two decimals.
struct VehicleTax {
    Lei beforeExemption;
    Lei ImpozitDatorat;

    bool operator==(const VehicleTax&) const = default;
};

/// The key by which a taxpayer's vehicles are listed and assessed: those still held come first.
inline std::pair<int, int> vehicleOrder(const AutoDet& vehicle)
{
    return {vehicle.DataOut, vehicle.DataIn};
}

/// The fiscal year's tax on one means of transport.
VehicleTax CalcImpozitAuto(const AutoDet& vehicle, const Settings& rates);

/// The lines of the sheet that shows every step of that calculation.
QStringList vehicleTaxSheet(const Gospodar& owner, const AutoDet& vehicle, const Settings& rates);

} // namespace zumiro
