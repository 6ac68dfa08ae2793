#pragma once

#include "platform/base/fixed.h"

namespace zumiro::updater {

/// The newer program that the updater carries.
struct Payload {
    QString resource;
    QString fileName;
};

/// What the program records about itself at every start.
struct Installation {
    QString folder;
    /// 0 when what is recorded is not a number.
    Fixed version;
};

/// Nothing when the folder or the version is not recorded.
std::optional<Installation> findInstallation();

bool isRunning(const QString& programFile);

/// Saves the resource as an executable file. When it throws, the old file is as it was.
void ExtrageProgram(const QString& resource, const QString& programFile);

/// Records the carried version as the installed one.
void recordVersion();

} // namespace zumiro::updater
