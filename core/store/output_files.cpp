/*
 * Finds free names for documents and working folders, and moves finished files into place. Both
 * searches try numbered names in turn and delete what stands in the way, so a name is free once
 * its old holder is gone. If that fails for every name, both end in the same error, which asks for
 * open documents to be closed.
 */
#include "core/store/output_files.h"

#include "platform/base/error.h"
#include "platform/os/file.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace zumiro {
namespace {

constexpr int fileNames = 101;
constexpr int folderNames = 50;

[[noreturn]] void noFreeName(const QString& folder)
{
    throw Error(QString("Nu mai exista nici un nume liber in %1!\nInchideti documentele deschise.")
                    .arg(QDir::toNativeSeparators(folder)));
}

bool isFreed(const QString& path)
{
    return !os::exists(path) || QFile::remove(os::actualPath(path));
}

} // namespace

QString freeFileName(const QString& folder, const QString& prefix, const QString& extension)
{
    // When each name was last handed out, counting from 1.
    static QHash<QString, qint64> turnOf;
    static qint64 turn = 0;

    os::makeFolder(folder);
    QStringList paths;
    for (int n = 0; n < fileNames; ++n)
        paths << folder + '/' + prefix + QString::number(n) + extension;
    // Names not handed out yet count as turn 0 and come first, in number order because the sort is
    // stable; the others follow, oldest first. After 0 and 1 were given, the order is 2 to 100, 0,
    // 1.
    std::ranges::stable_sort(paths, {}, [](const QString& path) { return turnOf.value(path); });

    const auto path = std::ranges::find_if(paths, isFreed);
    if (path == paths.end())
        noFreeName(folder);
    turnOf[*path] = ++turn;
    return *path;
}

QString FisierTemporar(const Folders& folders, const QString& prefix, const QString& extension)
{
    return freeFileName(folders.CaleTemp, prefix, extension);
}

QString DirTemporar(const Folders& folders, const QString& prefix)
{
    for (int n = 0; n < folderNames; ++n) {
        const QString path = folders.CaleTemp + '/' + prefix + QString::number(n);
        if (StergeDirector(path) && QDir().mkpath(path))
            return path;
    }
    noFreeName(folders.CaleTemp);
}

void MutaFisier(const QString& source, const QString& destination)
{
    // Brought beside the destination first, so that the last step is a rename on one disk.
    const QString beside = destination + ".tmp";
    // QFile::copy does not overwrite, so a leftover from an interrupted move would block this one.
    os::removeFile(beside);
    if (!QFile::copy(source, beside))
        throw Error(QString("Fisierul %1 nu poate fi scris!").arg(QDir::toNativeSeparators(destination)));
    try {
        // The contents must reach the disk before the rename, or a power cut could leave the final
        // name on an incomplete file.
        os::File(beside, os::File::Mode::Write).sync();
        os::renameFile(beside, destination);
    } catch (const Error&) {
        QFile::remove(beside);
        throw;
    }
    os::removeFile(source);
}

bool StergeDirector(const QString& folder)
{
    // A link goes alone: what it names belongs to whoever made it.
    if (QFileInfo(folder).isSymLink())
        return QFile::remove(folder);
    // An empty path would make QDir stand for the current directory. A folder that does not exist
    // counts as gone, which DirTemporar needs for a name's first use.
    return !folder.isEmpty() && QDir(folder).removeRecursively();
}

} // namespace zumiro
