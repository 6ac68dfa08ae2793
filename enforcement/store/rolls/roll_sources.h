#pragma once

#include "enforcement/rules/rolls/debt_borderouri.h"
#include "enforcement/rules/rolls/tax_rolls.h"
#include "platform/dbase/database.h"

// Each reads only the tables and columns that its lists show.

namespace zumiro {

RollSources loadLandRoll(dbase::Database& db);
RollSources loadCumulatedRoll(dbase::Database& db);
RollSources loadBuildingRoll(dbase::Database& db);

/// Those of Datorii, then those of Debit.
std::vector<BorderouEntry> loadBorderouEntries(dbase::Database& db);
BorderouSources loadBorderouSources(dbase::Database& db);

} // namespace zumiro
