#pragma once

#include "platform/os/file.h"

#include <chrono>

namespace zumiro::dbase {

/// The lock of a data folder: shared to read, exclusive to write, across computers.
class FolderLock {
public:
    /// Throws Error when the lock is not had within `patience`.
    FolderLock(const QString& lockFile, os::File::Lock kind, std::chrono::milliseconds patience);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    os::File file_;
};

} // namespace zumiro::dbase
