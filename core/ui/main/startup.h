#pragma once

#include "core/rules/progress.h"
#include "core/store/session.h"

#include <exception>

namespace zumiro {

/// Makes the working folders and chooses the data folder: the shared one when it is set and complete,
/// otherwise, after saying so, the local one.
Folders prepareFolders(const QString& programFolder);

/// Brings the data folder to where work can begin, or throws. What it returns is a failure of the last
/// stage, the upkeep, without which the program can still be used.
[[nodiscard]] std::exception_ptr prepareData(Session& session, Progress& progress);

} // namespace zumiro
