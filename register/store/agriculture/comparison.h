#pragma once

#include "core/rules/progress.h"
#include "core/store/session.h"
#include "register/rules/agriculture/land_differences.h"

namespace zumiro {

/// Whether the folder holds the tables of an agricultural register.
bool holdsRegisterTables(const QString& folder);

/// Compares the taxpayer files with the register's live data folder, which is only read.
std::vector<LandDifference> findLandDifferences(Session& session, const QString& registerFolder,
                                                Progress& progress);

/// The number of the last borderou of this kind that was made from differences; empty before the first.
QString lastLandBorderou(dbase::Database& db, LandBorderou borderou);

/// Writes a document for each difference that the borderou settles, and remembers its number.
void postLandBorderou(dbase::Database& db, std::span<const LandDifference> differences, LandBorderou borderou,
                      std::int64_t NR, QDate today);

} // namespace zumiro
