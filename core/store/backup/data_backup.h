#pragma once

#include "core/rules/progress.h"
#include "core/store/session.h"

#include <QDate>

namespace zumiro {

/// Archives one consistent state of the data folder; other computers wait only while it is copied
/// aside. False when it holds no file or "Temp" takes no folder. Any other failure throws Error and
/// leaves an earlier archive of that name as it was.
bool CreeazaArhiva(Session& session, const QString& archivePath, Progress& progress);

/// Replaces the files of the data folder by those of the archive, all of them or none, and keeps the
/// replaced ones in "DataBAK" beside the program. False when "Temp" takes no folder; any other
/// failure throws Error.
bool restoreDataFolder(Session& session, const QString& archivePath, Progress& progress);

/// Finishes what a restore that ended on the way left beside the program: DataBAK takes what it kept
/// of the data when it had committed, the DataBAK before becoming the spare, and that copy goes
/// when it had not.
void finishInterruptedRestore(Session& session);

/// "21122026_0.zmr" in the folder, with the first number that no file has.
QString dailyArchivePath(const QString& folder, QDate today);

} // namespace zumiro
