/*
 * Holds the part of the file layer that is the same on every system: the test hooks, the matching
 * of names, and the work on whole files built from File's reads and writes. The hook, the free
 * space query and the list of exact folders are shared by the whole process. The system's own
 * operations call runFileHook before they act and failFile when they fail, so each failure reaches
 * the caller as an Error with a Romanian sentence.
 */
#include "platform/os/file.h"

#include "platform/base/error.h"
#include "platform/os/file_internal.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>

#include <mutex>
#include <shared_mutex>

namespace zumiro::os {
namespace {

FileHook& fileHook()
{
    static FileHook hook;
    return hook;
}

std::function<std::int64_t(const QString&)>& freeSpaceQuery()
{
    static std::function<std::int64_t(const QString&)> query;
    return query;
}

/// The folders of every ExactNames that lasts, as QDir::cleanPath gives them; files are opened on
/// several threads at once.
struct ExactFolders {
    std::shared_mutex guard;
    QStringList folders;
};

ExactFolders& exactFolders()
{
    static ExactFolders exact;
    return exact;
}

bool hasExactNames(const QString& path)
{
    ExactFolders& exact = exactFolders();
    const std::shared_lock lock(exact.guard);
    // Both sides are cleaned, so a file in "/a/b/../c" is found under "/a/c". The comparison is by
    // text: a relative and an absolute path to one folder do not match.
    return !exact.folders.isEmpty() && exact.folders.contains(QDir::cleanPath(QFileInfo(path).path()));
}

const char* participle(FileOperation operation)
{
    switch (operation) {
    case FileOperation::Open: return "deschis";
    case FileOperation::Read: return "citit";
    case FileOperation::Remove: return "sters";
    case FileOperation::Rename: return "inlocuit";
    default: return "scris";
    }
}

} // namespace

void setFileHook(FileHook hook)
{
    fileHook() = std::move(hook);
}

void runFileHook(FileOperation operation, const QString& path)
{
    // Files are written on several threads at once, and a hook counts what it sees.
    static std::recursive_mutex oneAtATime; // a hook may work on files itself
    if (fileHook()) {
        // Held for as long as the hook runs, and released also when the hook throws.
        const std::scoped_lock lock(oneAtATime);
        fileHook()(operation, path);
    }
}

void failFile(FileOperation operation, const QString& path, const QString& reason)
{
    throw Error(QString("Fisierul %1 nu poate fi %2: %3!")
                    .arg(QDir::toNativeSeparators(path), participle(operation), reason));
}

// The source is left with -1, so that its destructor does not close the handle that now belongs
// here.
File::File(File&& other) noexcept : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, -1))
{
}

QByteArray File::read(std::int64_t offset, std::int64_t most) const
{
    // The whole of `most` is allocated before reading and cut down after, so callers keep it near
    // what they expect to get.
    QByteArray bytes(most, Qt::Uninitialized);
    bytes.truncate(qsizetype(read(offset, std::span(bytes.data(), bytes.size()))));
    return bytes;
}

std::int64_t copyBytes(const File& from, File& to, std::int64_t offset, std::int64_t most)
{
    // At most 256 KiB, so that the default of INT64_MAX costs no more memory than that.
    QByteArray buffer(std::min<std::int64_t>(most, 256 * 1024), Qt::Uninitialized);
    std::int64_t done = 0;
    while (done < most) {
        const std::span piece(buffer.data(), std::min<std::int64_t>(buffer.size(), most - done));
        const std::size_t count = from.read(offset + done, piece);
        if (count == 0)
            break;
        // Written from the start of `to`, wherever the reading began: with an offset of 1000, byte
        // 1000 of `from` becomes byte 0.
        to.write(done, piece.first(count));
        done += std::int64_t(count);
    }
    return done;
}

std::int64_t freeSpace(const QString& folder)
{
    if (freeSpaceQuery())
        return freeSpaceQuery()(folder);
    const QStorageInfo volume(folder);
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}

void setFreeSpaceQuery(std::function<std::int64_t(const QString& folder)> query)
{
    freeSpaceQuery() = std::move(query);
}

ExactNames::ExactNames(QStringList folders) : folders_(std::move(folders))
{
    for (QString& folder : folders_)
        folder = QDir::cleanPath(folder);
    ExactFolders& exact = exactFolders();
    const std::scoped_lock lock(exact.guard);
    exact.folders += folders_;
}

ExactNames::~ExactNames()
{
    ExactFolders& exact = exactFolders();
    const std::scoped_lock lock(exact.guard);
    // Takes out one entry for each one added, so a folder named by two ExactNames stays exact
    // until both are gone.
    for (const QString& folder : folders_)
        exact.folders.removeOne(folder);
}

QString actualPath(const QString& path)
{
    // The name as written wins over one in another case, and saves reading the folder.
    if (QFileInfo::exists(path) || hasExactNames(path))
        return path;
    const QFileInfo wanted(path);
    // Only the last part of the path is matched: "data/list.dbf" finds "data/LIST.DBF", but not
    // "DATA/list.dbf" where letter case counts.
    for (QDirIterator entry(wanted.path(), QDir::AllEntries | QDir::NoDotAndDotDot); entry.hasNext();) {
        entry.next();
        if (entry.fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return entry.filePath();
    }
    return path;
}

bool exists(const QString& path)
{
    return QFileInfo::exists(actualPath(path));
}

QByteArray readFile(const QString& path)
{
    // Read to the end, since a network client may answer with a stale size.
    constexpr std::int64_t step = 16 * 1024;
    const File file(path, File::Mode::Read);
    QByteArray content = file.read(0, file.size());
    for (QByteArray more; !(more = file.read(content.size(), step)).isEmpty();)
        content += more;
    return content;
}

void writeFile(const QString& path, const QByteArray& content)
{
    // The process number keeps two programs that write the same file out of each other's
    // unfinished copy.
    const QString beside = QString("%1.%2.tmp").arg(path).arg(QCoreApplication::applicationPid());
    try {
        {
            File file(beside, File::Mode::Replace);
            file.write(0, content);
            // Must come before the rename: otherwise a power failure could leave the new name on
            // content that never reached the disk.
            file.sync();
        }
        renameFile(beside, path);
    } catch (const Error& error) {
        // Removed without removeFile, which may throw in turn and hide the first failure.
        QFile::remove(beside);
        // The message names the temporary file, so its path is exchanged for the one that the
        // caller knows.
        throw Error(
            error.message().replace(QDir::toNativeSeparators(beside), QDir::toNativeSeparators(path)));
    }
}

void makeFolder(const QString& path)
{
    // A folder that already exists counts as made.
    if (!QDir().mkpath(path))
        throw Error(QString("Directorul %1 nu poate fi creat!").arg(QDir::toNativeSeparators(path)));
}

} // namespace zumiro::os
