#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace zumiro::dbase {

/// What a commit does to one file of the folder, in the order of the members.
struct FileChange {
    struct Patch {
        std::int64_t offset = 0;
        QByteArray bytes;
    };

    QString name;
    bool remove = false;
    /// The path of a file whose content replaces this one's.
    QString source;
    /// With a source: the file is deleted and the source takes its place, moved when it is on the same
    /// volume, so that another name of the old file keeps the old content.
    bool fresh = false;
    std::vector<Patch> patches;
    std::optional<std::int64_t> size;
    /// With remove or fresh: the old file is moved to this path under the folder, and back by a
    /// rollback, so that none of its bytes need go through the journal.
    QString keptAs;
};

/// Whether the name stays inside the folder that it is joined to.
inline bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(':') && !name.contains(QChar::Null);
}

/// Whether the path, with '/' between its parts, stays inside the folder that it is joined to.
inline bool isPlainPath(const QString& path)
{
    return std::ranges::all_of(path.split('/'), isPlainFileName);
}

} // namespace zumiro::dbase
