#pragma once

#include "core/store/session.h"
#include "register/store/agriculture/register_backup.h"

namespace zumiro {

/// What is taken besides the households themselves.
struct RaImportChoice {
    bool land = true;
    bool buildings = true;
};

/// Adds the backup's households, or updates the files that have their locality and roll number, and
/// replaces their land and their buildings. All is read first and written in one transaction.
void ImportaDateRA(Session& session, RaBackup& backup, RaImportChoice choice, Progress& progress);

} // namespace zumiro
