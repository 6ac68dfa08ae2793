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
/// of the data when it was the last to commit, and that copy goes otherwise. One process at a time,
/// under the data folder's write lock.
void finishInterruptedRestore(Session& session);

/// This run tells the others that it works on the data folder for as long as it lasts.
void holdDataInUse(Session& session);
/// How many other runs of the program, on this computer or another, work on the data folder.
int othersWithDataInUse(const Session& session);

/// "21122026_0.zmr" in the folder, with the first number that no file has.
QString dailyArchivePath(const QString& folder, QDate today);

} // namespace zumiro
