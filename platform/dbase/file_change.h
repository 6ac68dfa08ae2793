#pragma once

#include <QByteArray>
#include <QString>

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
};

/// Whether the name stays inside the folder that it is joined to.
inline bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(':') && !name.contains(QChar::Null);
}

} // namespace zumiro::dbase
