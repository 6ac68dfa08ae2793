#pragma once

#include "collections/rules/statement/statement.h"
#include "platform/dbase/database.h"

namespace zumiro {

/// Throws Error when the taxpayer's file has been deleted.
Statement loadStatement(dbase::Database& db, Id IDGOS);

/// Reads each table once, with the columns that statements show.
TownStatements loadTownStatements(dbase::Database& db);

} // namespace zumiro
