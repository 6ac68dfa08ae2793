#pragma once

#include "core/rules/rows.h"
#include "core/store/session.h"

namespace zumiro {

/// Notes what the current user did, in the log of the data folder and then in this computer's own.
/// It is called after the action has been committed. `ROL` is empty for a general action.
void LogActiune(Session& session, const QString& ROL, const QString& action);

/// The same for many actions at once, as pairs of roll number and text.
void LogActiune(Session& session, const std::vector<std::pair<QString, QString>>& actions);

enum class LogScope { General, ThisComputer };

/// In the order in which it was written.
std::vector<Log> loadLog(Session& session, LogScope scope);

} // namespace zumiro
