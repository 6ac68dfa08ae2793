#pragma once

#include "core/store/session.h"

// The folders that the administrator chooses. Each is stored at once; an empty one means none.

namespace zumiro {

/// The shared data folder as stored, whether or not this start could use it.
QString serverFolder();
/// Takes effect at the next start.
void setServerFolder(const QString& folder);

void setBackupFolder(Session& session, const QString& folder);
/// Whether the program empties or replaces the folder, or the one that holds it, or it lies in the
/// data folder: the data folders, DataBAK, the restore's spare, Temp. Archives kept there would be lost.
bool isEmptiedByProgram(const Folders& folders, const QString& folder);
/// Why a backup may not be written into the folder, or nothing when it may: a relative folder, or
/// one that the program empties.
QString whyNoArchivesIn(const Folders& folders, const QString& folder);
/// Tries, without touching any file that is there.
bool canWriteIn(const QString& folder);

void setAgriculturalFolder(Session& session, const QString& folder);
bool isAgriculturalFolder(const QString& folder);

} // namespace zumiro
