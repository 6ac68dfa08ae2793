#pragma once

#include "platform/os/file.h"

#include <QDeadlineTimer>

namespace zumiro::dbase {

/// The lock of a data folder: shared to read, exclusive to write, across computers.
class FolderLock {
public:
    /// Throws Error when the lock is not had by the deadline.
    FolderLock(const QString& lockFile, os::File::Lock kind, QDeadlineTimer deadline);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    os::File file_;
};

} // namespace zumiro::dbase
