#pragma once

#include <QString>

namespace zumiro {

/// One run, from the start-up window to the deletion of "Temp". False when the start failed, which the
/// user has then been told.
bool runProgram(const QString& programFolder);

} // namespace zumiro
