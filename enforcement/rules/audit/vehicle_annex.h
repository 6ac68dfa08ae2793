#pragma once

#include "core/rules/settings.h"
#include "enforcement/rules/audit/annex_town.h"

namespace zumiro {

struct VehicleAnnexLine {
    const Gospodar* owner;
    /// Null on the line for what is left of a debt row when its vehicles have had their shares.
    const AutoDet* vehicle;
    QString TipAuto;
    QString Categ;
    Lei SUMA;
};

/// Whether a row of Datorii taxes means of transport.
bool isVehicleTaxRow(const Datorii& row);

/// A4: shares each vehicle-tax row among its taxpayer's vehicles, so that the lines add up to the tax
/// as it was assessed. No vehicle has more than one line.
std::vector<VehicleAnnexLine> vehicleAnnex(const AnnexTown& town, const ByTaxpayer<Datorii>& taxRows,
                                           const ByTaxpayer<AutoDet>& vehicles, const Settings& settings);

} // namespace zumiro
