#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// "31.03.2027", or "-" for none.
QString vehicleDateText(int day);

/// `DetGrid` with the columns of these names, in this order. The tax follows `rates`, which must
/// outlive the grid.
Grid<AutoDet>* vehicleGrid(const Settings& rates, const QStringList& columns);

} // namespace zumiro
