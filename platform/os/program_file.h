#pragma once

#include <QString>

namespace zumiro::os {

/// Whether a process of any user runs from this file.
bool isBeingRun(const QString& path);

/// Lets everybody run the file. Throws Error when it cannot.
void makeExecutable(const QString& path);

} // namespace zumiro::os
