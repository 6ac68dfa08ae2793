#pragma once

#include "platform/dbase/file_change.h"
#include "platform/os/file.h"

namespace zumiro::dbase {

/// Makes changes to several files of a folder happen together or not at all.
///
/// The old bytes are synced to the journal, which is then marked live; the files are changed and
/// synced; the mark is cleared, and that is the moment of the commit. A file moved aside leaves only
/// its new path in the journal, and the rollback moves it back. The journal is a permanent
/// file because a network client may cache whether a file exists, but not bytes read under a lock.
/// The caller holds the folder's lock: exclusive, except to look at isLive() and epoch().
class Journal {
public:
    Journal(QString folder, const QString& journalFile);

    /// Whether a writer stopped halfway, so that the folder must be rolled back before it is read.
    bool isLive() const { return isLive_; }
    void rollBack();
    void commit(const std::vector<FileChange>& changes);

    /// Changes when a table is replaced by a copy, whose stamp says nothing about our indexes.
    std::uint64_t epoch() const { return epoch_; }

private:
    void mark(bool live);
    void saveOldBytes(const std::vector<FileChange>& changes);
    void apply(const std::vector<FileChange>& changes);

    QString folder_;
    os::File file_;
    bool isLive_ = false;
    std::uint64_t epoch_ = 0;
    /// Where the entries end.
    std::int64_t end_ = 0;
};

} // namespace zumiro::dbase
