#pragma once

#include "platform/dbase/database.h"
#include "platform/os/file.h"

#include <optional>

namespace zumiro::dbase {

/// A folder in the data folder's `Control`, for work that archives and other computers pass by, such
/// as the files that a restore unpacks. It is held, through a lock beside it, for as long as it
/// lasts; whoever finds it no longer held may remove it, as the next lock of the folder does.
class WorkFolder {
public:
    /// Throws Error when none can be made.
    WorkFolder(const Database& db, const QString& prefix);
    WorkFolder(const WorkFolder&) = delete;
    ~WorkFolder();

    const QString& path() const { return path_; }

private:
    QString path_;
    std::optional<os::File> holder_;
};

/// Removes the work folders of `Control` that nobody holds: their holder ended without removing them.
void removeAbandonedWork(const QString& controlFolder);

/// How many work folders of `Control` with the prefix are held, by this process or another, but for
/// `own`.
int heldWork(const QString& controlFolder, const QString& prefix, const WorkFolder* own);

} // namespace zumiro::dbase
