#pragma once

#include "core/rules/progress.h"
#include "core/store/database.h"

// The upkeep of the data folder at the start of the program.

namespace zumiro {

/// The eight tables without which a folder cannot serve as the data folder.
QStringList requiredTables();
bool isCompleteDataFolder(const QString& folder);
/// Throws Error, naming the first, unless each table of the folder that the program makes opens as a
/// dBase table with every column that the program reads from it, of the kind that it reads.
void requireReadableTables(const QString& folder);

/// True only for the first start of the day, on whichever computer that is.
bool claimDailyMaintenance(Database& db, QDate today);

/// Deletes the receipts, debts and balances of localities that no longer exist, unless their taxpayer
/// still does.
void deleteOrphanRows(Database& db);

/// A table that cannot be packed now, being in use elsewhere, waits for another day. The others are
/// packed all the same, and then an Error names each table that is damaged.
void packTables(Database& db, Progress& progress);

/// Sets each record-id counter just past the largest key that any table still refers to.
void resetIdCounters(Database& db);

} // namespace zumiro
