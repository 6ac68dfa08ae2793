#pragma once

#include "core/rules/rows.h"
#include "platform/dbase/database.h"

#include <QStringList>

// The short lists that windows offer to choose from. Names are sorted, with blanks and those that
// differ only in letter case left out.

namespace zumiro {

/// The localities that taxpayer files name.
QStringList taxpayerLocalities(dbase::Database& db);
/// Those, followed by the localities that so far have only a zone.
QStringList allLocalities(dbase::Database& db);
/// The localities of the zone table, which the land and the buildings are classified by.
QStringList zoneLocalities(dbase::Database& db);
/// The operator indicators (INDOP) that taxpayer files bear.
QStringList operatorIndicators(dbase::Database& db);

enum class Levies { All, Fees, FeesAndFines };
QStringList levyNames(dbase::Database& db, Levies which);

std::vector<CODCL> loadLevies(dbase::Database& db);
std::vector<DefZone> loadZones(dbase::Database& db);

} // namespace zumiro
