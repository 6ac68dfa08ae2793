#pragma once

#include "enforcement/rules/lists/list_sources.h"
#include "enforcement/rules/selections.h"

#include <array>

// The lines of the lists that are read straight from the register: persons, vehicles, land and fees.

namespace zumiro {

/// By name.
std::vector<const Gospodar*> personsByName(const ListSources& town, const TaxpayerFilter& filter);

/// By person type, locality and name.
std::vector<OwnedRow<ScVeterani>> exemptionLines(const ListSources& town);

/// No date for a vehicle that is still in the register.
QDate deregisteredOn(const AutoDet& vehicle);

/// By person type, then by the text of the roll number.
std::vector<OwnedRow<AutoDet>> allVehicles(const ListSources& town);

/// The vehicles owned when the year began, by locality and roll number.
std::vector<OwnedRow<AutoDet>> vehiclesOfRoll(const ListSources& town, const TaxpayerFilter& filter);

struct HeavyVehiclesLine {
    const Gospodar* owner = nullptr;
    Fixed NRX;
    Lei IMP;
};

/// The tax on vehicles over 12 tonnes is shared with the county, which is told of it for each owner.
std::vector<HeavyVehiclesLine> heavyVehicleLines(const ListSources& town);

struct LandMovement {
    /// Empty for a debit whose taxpayer is gone.
    QString SATUL;
    QString ROL;
    const Debit* debit = nullptr;
    /// Intravilan, then extravilan, of: arable land, vineyards, pastures, woods, orchards. A sale is
    /// negative.
    std::array<Fixed, 10> hectares;
};

std::vector<LandMovement> landMovements(const ListSources& town, Period period);

struct PsiPazaLine {
    QString SATUL;
    QString ROL;
    Lei PAZACURENT;
    Lei PAZAREST;
    Lei PSICURENT;
    Lei PSIREST;
};

/// The two fees as they stood on 1 January, by locality and the text of the roll number.
std::vector<PsiPazaLine> psiPazaLines(const ListSources& town, const RollSelection& selection);

/// The rows of one fee or fine, by locality and roll number.
std::vector<OwnedRow<Datorii>> fineLines(const ListSources& town, const LevySelection& selection);

/// A fine paid within two days is halved, and the clerk notes that in its document.
bool paidWithin48Hours(const Datorii& fine);

} // namespace zumiro
