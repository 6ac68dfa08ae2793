#pragma once

#include "platform/os/file.h"

namespace zumiro::os {

void runFileHook(FileOperation operation, const QString& path);

/// Throws the Error for a failed operation; `reason` is the system's, in Romanian where we know it.
[[noreturn]] void failFile(FileOperation operation, const QString& path, const QString& reason);

} // namespace zumiro::os
