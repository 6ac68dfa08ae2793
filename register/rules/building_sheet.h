#pragma once

#include "core/rules/rows.h"
#include "core/rules/settings.h"

#include <QStringList>

namespace zumiro {

/// The lines of the sheet that shows every step of a building's tax.
QStringList buildingTaxSheet(const Gospodar& owner, const Pag2& building, const Settings& settings);

} // namespace zumiro
