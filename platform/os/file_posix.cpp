/*
 * Does the file operations through POSIX calls, where the system may tell letter case apart, so
 * names of existing files first go through actualPath. Most calls run inside checked, which lets
 * the hook go first and turns errno into an Error. Every read and write carries its own offset, so
 * no file position is shared between the users of a File. The locks of tryLock are advisory: they
 * hold back others that ask for them, not reads or writes.
 */
#include "platform/os/file.h"
#include "platform/os/file_internal.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zumiro::os {
namespace {

QString reasonOf(int error)
{
    switch (error) {
    case ENOENT: return "nu exista";
    case EACCES:
    case EPERM:
    case EROFS: return "accesul este interzis";
    case ENOSPC:
    case EDQUOT: return "discul este plin";
    case EISDIR: return "este un director";
    case ENOTDIR: return "calea este gresita";
    case ENAMETOOLONG: return "numele este prea lung";
    case EBUSY:
    case ETXTBSY: return "este folosit de alt program";
    // The system's own text is English, which the clerk does not read.
    default: return QString("eroarea de sistem %1").arg(error);
    }
}

/// Makes a system call, again when a signal interrupts it, and throws when it fails.
template <class Call>
auto checked(FileOperation operation, const QString& path, Call call)
{
    // Outside the loop, so that a call repeated after a signal still counts once for the hook.
    runFileHook(operation, path);
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            failFile(operation, path, reasonOf(errno));
    }
}

int openFlags(File::Mode mode)
{
    switch (mode) {
    case File::Mode::Read: return O_RDONLY;
    case File::Mode::Write: return O_RDWR;
    case File::Mode::Create: return O_RDWR | O_CREAT;
    default: return O_RDWR | O_CREAT | O_TRUNC;
    }
}

/// These locks belong to the open file, not to the process, as they do on Windows.
int setLock(std::intptr_t handle, std::int64_t byte, short type)
{
    // The fields not named here become zero, which these locks demand of l_pid.
    struct flock lock = {.l_type = type, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
    return ::fcntl(int(handle), F_OFD_SETLK, &lock);
}

} // namespace

File::File(const QString& path, Mode mode) : path_(actualPath(path))
{
    const QByteArray name = QFile::encodeName(path_);
    // Without O_CLOEXEC a program started from here would inherit the open file, and its locks
    // would last until that program closed it too.
    handle_ = checked(FileOperation::Open, path_,
                      [&] { return ::open(name.constData(), openFlags(mode) | O_CLOEXEC, 0666); });
}

File::~File()
{
    if (handle_ >= 0)
        ::close(int(handle_));
}

std::int64_t File::size() const
{
    struct stat status = {};
    checked(FileOperation::Read, path_, [&] { return ::fstat(int(handle_), &status); });
    return status.st_size;
}

std::size_t File::read(std::int64_t offset, std::span<char> buffer) const
{
    std::size_t done = 0;
    // A call may give less than asked, so only a count of 0 means the end. For 100 bytes at offset
    // 950 of a file of 1000, the first round gives 50, the second 0, and the result is 50.
    while (done < buffer.size()) {
        const auto count = checked(FileOperation::Read, path_, [&] {
            return ::pread(int(handle_), buffer.data() + done, buffer.size() - done, offset + done);
        });
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

void File::write(std::int64_t offset, std::span<const char> bytes)
{
    // Goes on after a partial write. Starting past the end of the file is allowed and leaves zeros
    // in between.
    for (std::size_t done = 0; done < bytes.size();) {
        done += checked(FileOperation::Write, path_, [&] {
            return ::pwrite(int(handle_), bytes.data() + done, bytes.size() - done, offset + done);
        });
    }
}

void File::resize(std::int64_t size)
{
    checked(FileOperation::Resize, path_, [&] { return ::ftruncate(int(handle_), size); });
}

void File::sync()
{
    // Leaves out times and the like, but includes a changed size, without which the new bytes
    // could not be read back.
    checked(FileOperation::Sync, path_, [&] { return ::fdatasync(int(handle_)); });
}

bool File::tryLock(std::int64_t byte, Lock lock)
{
    // Does not wait. An exclusive lock needs a File open for writing: on one of Mode::Read the
    // system refuses with EBADF, and this throws.
    if (setLock(handle_, byte, lock == Lock::Shared ? F_RDLCK : F_WRLCK) == 0)
        return true;
    // The first two mean that another holds the byte. An interrupted call also counts as not
    // locked, and the caller may try again.
    if (errno != EAGAIN && errno != EACCES && errno != EINTR)
        failFile(FileOperation::Open, path_, reasonOf(errno));
    return false;
}

void File::unlock(std::int64_t byte) noexcept
{
    setLock(handle_, byte, F_UNLCK);
}

void removeFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(actualPath(path));
    // A missing file is turned into success here, before checked can see the failure.
    checked(FileOperation::Remove, path,
            [&] { return ::unlink(name.constData()) == 0 || errno == ENOENT ? 0 : -1; });
}

void renameFile(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(actualPath(from));
    // An existing "LIST.DBF" is the one replaced when the target is "list.dbf", so the folder does
    // not end up with both; the old spelling stays.
    const QByteArray target = QFile::encodeName(actualPath(to));
    checked(FileOperation::Rename, to, [&] { return ::rename(source.constData(), target.constData()); });
}

bool linkFile(const QString& from, const QString& to)
{
    runFileHook(FileOperation::Link, to);
    const QByteArray source = QFile::encodeName(actualPath(from));
    // Never replaces an existing name. Any failure becomes false rather than an Error, so this
    // stays outside checked.
    return ::link(source.constData(), QFile::encodeName(to).constData()) == 0;
}

bool hasOneName(const QString& path)
{
    struct stat status = {};
    // lstat looks at a symbolic link itself, which is then no regular file. A missing file gives
    // false, and so does one with a second name from linkFile, as its count is 2.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_nlink == 1;
}

void syncFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // A folder is flushed through a descriptor of its own; only a failure to open it throws.
    const int folder =
        checked(FileOperation::Sync, path, [&] { return ::open(name.constData(), O_RDONLY | O_CLOEXEC); });
    ::fsync(folder); // network file systems refuse this, and do not need it
    ::close(folder);
}

} // namespace zumiro::os
