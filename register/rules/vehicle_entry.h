#pragma once

#include "core/rules/rows.h"

#include <QStringList>

#include <span>

// What must hold of a vehicle before it enters the register.

namespace zumiro {

/// One of AutoDet's day numbers as a date; the small ones stand for none.
QDate vehicleDate(int day);

/// The number of a record of taking in or removal; 0 is one left empty, and shows empty.
QString recordNumberText(std::int64_t number);

inline bool isRemoved(const AutoDet& vehicle)
{
    return vehicle.DataOut > 1000;
}

/// False when the type's text names a range of capacities and this one lies outside it.
bool capacityFitsType(const QString& TipAuto, int Capacit);

/// OUG 9/2026 grants a partial exemption only under 2000 cmc.
bool capacityAllowsExemption(const AutoDet& vehicle);

/// A household has one exempt vehicle in a year.
bool isSecondExemption(const AutoDet& vehicle, std::span<const AutoDet> household);

const QStringList& vehicleMakes();

} // namespace zumiro
