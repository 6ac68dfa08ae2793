#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace zumiro::os {

/// An open file, read and written at given offsets without buffering.
/// Every failure throws an Error that names the file.
class File {
public:
    enum class Mode {
        Read,
        Write,   ///< reads too; the file must exist
        Create,  ///< like Write, but a missing file is made
        Replace, ///< like Create, and an existing file is emptied
    };
    enum class Lock { Shared, Exclusive };

    /// The file's name is matched without regard to case.
    File(const QString& path, Mode mode);
    File(File&& other) noexcept;
    File& operator=(File&&) = delete;
    ~File();

    const QString& path() const { return path_; }
    std::int64_t size() const;

    /// Fills the buffer as far as the file goes and tells how far that was.
    std::size_t read(std::int64_t offset, std::span<char> buffer) const;
    QByteArray read(std::int64_t offset, std::int64_t most) const;
    void write(std::int64_t offset, std::span<const char> bytes);
    void resize(std::int64_t size);
    /// Returns when what was written is on the disk.
    void sync();

    /// Locks one byte against every other open File, in this process or on another computer.
    bool tryLock(std::int64_t byte, Lock lock);
    void unlock(std::int64_t byte) noexcept;

private:
    QString path_;
    std::intptr_t handle_ = -1;
};

/// Copies `from`, starting at the offset, to the beginning of `to`: `most` bytes or up to its end.
/// Tells how many there were.
std::int64_t copyBytes(const File& from, File& to, std::int64_t offset = 0, std::int64_t most = INT64_MAX);

/// The path of the file that has this name in any letter case, or the path as given when none has.
QString actualPath(const QString& path);
/// Whether a file or a folder has this name in any letter case.
bool exists(const QString& path);

QByteArray readFile(const QString& path);
/// Writes beside the file and renames, so that a failure leaves the old content.
void writeFile(const QString& path, const QByteArray& content);
/// A missing file is no failure.
void removeFile(const QString& path);
/// Replaces `to`, if it exists, in one step. Both are on the same volume.
void renameFile(const QString& from, const QString& to);
/// Gives the file a second name, `to`, which must be free. False when the volume cannot do that, or
/// when `to` is on another.
bool linkFile(const QString& from, const QString& to);
/// Whether the path names a plain file, not a link to another, that has no second name.
bool hasOneName(const QString& path);
/// Makes the folder with any missing parents.
void makeFolder(const QString& path);
/// Makes the creation and removal of the folder's files as durable as their content.
void syncFolder(const QString& path);

/// The bytes that may still be written on the volume that holds the folder; -1 when it does not say.
std::int64_t freeSpace(const QString& folder);
/// Answers freeSpace in its place, for tests; an empty one removes it.
void setFreeSpaceQuery(std::function<std::int64_t(const QString& folder)> query);

/// While it lasts, the names in these folders are taken as they are written. Only for folders that
/// hold no name in another letter case than the one this process asks for, such as folders it has
/// just made; matching a missing name would otherwise read the whole folder each time.
class ExactNames {
public:
    explicit ExactNames(QStringList folders);
    ExactNames(const ExactNames&) = delete;
    ~ExactNames();

private:
    QStringList folders_;
};

enum class FileOperation { Open, Read, Write, Resize, Sync, Remove, Rename, Link };

/// Runs before every operation above. Tests throw from it, or die in it; an empty one removes it.
using FileHook = std::function<void(FileOperation, const QString& path)>;
void setFileHook(FileHook hook);

} // namespace zumiro::os
