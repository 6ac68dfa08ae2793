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

/// The fiscal year's tax on one means of transport.
VehicleTax CalcImpozitAuto(const AutoDet& vehicle, const Settings& rates);

/// The lines of the sheet that shows every step of that calculation.
QStringList vehicleTaxSheet(const Gospodar& owner, const AutoDet& vehicle, const Settings& rates);

} // namespace zumiro
