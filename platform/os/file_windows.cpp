/*
 * Does the file operations through Win32 calls, which match names without regard to case by
 * themselves, so paths need only nativePath. Failures go from GetLastError through reasonOf to
 * failFile. Most operations are tried once, while opening and renaming are repeated for up to half
 * a second when another program is in the way. linkFile and hasOneName answer false instead of
 * throwing. Every read, write and lock gets its place in the file from an OVERLAPPED built by at,
 * not from the handle's own position.
 */
#include "platform/os/file.h"
#include "platform/os/file_internal.h"
#include "platform/os/win32.h"

#include <QDeadlineTimer>

namespace zumiro::os {
namespace {

/// One call moves a count of bytes that fits 32 bits, and file servers refuse far smaller ones.
constexpr std::size_t largestTransfer = 8 * 1024 * 1024;

HANDLE native(std::intptr_t handle)
{
    // The -1 of a File that was moved from becomes INVALID_HANDLE_VALUE here, which the destructor
    // relies on.
    return reinterpret_cast<HANDLE>(handle);
}

OVERLAPPED at(std::int64_t offset)
{
    // The offset is split into two halves of 32 bits: 5 GiB, 0x140000000, becomes Offset
    // 0x40000000 and OffsetHigh 1. The event stays null, as the handles are opened for synchronous
    // work.
    OVERLAPPED position = {};
    position.Offset = DWORD(offset);
    position.OffsetHigh = DWORD(offset >> 32);
    return position;
}

/// Makes a system call, which tells whether it succeeded, and throws when it did not.
template <class Call>
void checked(FileOperation operation, const QString& path, Call call)
{
    runFileHook(operation, path);
    if (!call())
        failFile(operation, path, reasonOf(GetLastError()));
}

/// Virus scanners and the search indexer hold a new file for a moment; this waits them out.
template <class Call>
void checkedPatiently(FileOperation operation, const QString& path, Call call)
{
    // Runs once, however many attempts follow.
    runFileHook(operation, path);
    const QDeadlineTimer deadline(500);
    while (!call()) {
        const DWORD error = GetLastError();
        // Other errors, such as a missing file, fail at once. A lasting denial looks the same as a
        // passing one, so it is reported only after the half second.
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) || deadline.hasExpired())
            failFile(operation, path, reasonOf(error));
        Sleep(10);
    }
}

} // namespace

File::File(const QString& path, Mode mode) : path_(path)
{
    const std::wstring name = nativePath(path);
    // Every mode can read, so a shared or an exclusive lock can be asked for in any of them.
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD creation = mode == Mode::Replace  ? CREATE_ALWAYS
                           : mode == Mode::Create ? OPEN_ALWAYS
                                                  : OPEN_EXISTING;
    // Everything is shared: it is the locks that keep the computers apart.
    constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    checkedPatiently(FileOperation::Open, path_, [&] {
        // Each attempt overwrites the handle. When the last one fails the constructor throws, no
        // destructor runs, and there is nothing to close.
        handle_ = reinterpret_cast<std::intptr_t>(
            CreateFileW(name.c_str(), access, sharing, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr));
        return native(handle_) != INVALID_HANDLE_VALUE;
    });
}

File::~File()
{
    if (native(handle_) != INVALID_HANDLE_VALUE)
        CloseHandle(native(handle_));
}

std::int64_t File::size() const
{
    LARGE_INTEGER size = {};
    checked(FileOperation::Read, path_, [&] { return GetFileSizeEx(native(handle_), &size); });
    return size.QuadPart;
}

std::size_t File::read(std::int64_t offset, std::span<char> buffer) const
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        OVERLAPPED position = at(offset + std::int64_t(done));
        // A buffer of 20 MiB is read in pieces of 8, 8 and 4 MiB.
        const auto wanted = DWORD(std::min(buffer.size() - done, largestTransfer));
        DWORD count = 0;
        checked(FileOperation::Read, path_, [&] {
            // Reading at or past the end fails with ERROR_HANDLE_EOF when an offset is given. It
            // is taken as success with a count of 0, which ends the loop below.
            return ReadFile(native(handle_), buffer.data() + done, wanted, &count, &position) ||
                   GetLastError() == ERROR_HANDLE_EOF;
        });
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

void File::write(std::int64_t offset, std::span<const char> bytes)
{
    // Split like the reads, with the hook run before each piece; an empty span makes no call at
    // all.
    for (std::size_t done = 0; done < bytes.size();) {
        OVERLAPPED position = at(offset + std::int64_t(done));
        const auto wanted = DWORD(std::min(bytes.size() - done, largestTransfer));
        DWORD count = 0;
        checked(FileOperation::Write, path_,
                [&] { return WriteFile(native(handle_), bytes.data() + done, wanted, &count, &position); });
        done += count;
    }
}

void File::resize(std::int64_t size)
{
    // Sets the end directly, without moving the handle's position there first.
    FILE_END_OF_FILE_INFO end = {.EndOfFile = {.QuadPart = size}};
    checked(FileOperation::Resize, path_,
            [&] { return SetFileInformationByHandle(native(handle_), FileEndOfFileInfo, &end, sizeof end); });
}

void File::sync()
{
    // Needs a handle open for writing, so on a File of Mode::Read this throws.
    checked(FileOperation::Sync, path_, [&] { return FlushFileBuffers(native(handle_)); });
}

bool File::tryLock(std::int64_t byte, Lock lock)
{
    OVERLAPPED position = at(byte);
    // Without LOCKFILE_FAIL_IMMEDIATELY the call would wait for the other holder. Windows enforces
    // these locks: while a byte is locked exclusively, reading or writing it through another
    // handle fails.
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (lock == Lock::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(native(handle_), flags, 0, 1, 0, &position))
        return true;
    // Only this error means that another holds the byte; the rest, such as a lost network
    // connection, must not pass for a busy lock.
    if (const DWORD error = GetLastError(); error != ERROR_LOCK_VIOLATION)
        failFile(FileOperation::Open, path_, reasonOf(error));
    return false;
}

void File::unlock(std::int64_t byte) noexcept
{
    // The range must be the same single byte that tryLock locked. A failure is dropped, since
    // nothing may be thrown from here.
    OVERLAPPED position = at(byte);
    UnlockFileEx(native(handle_), 0, 1, 0, &position);
}

void removeFile(const QString& path)
{
    const std::wstring name = nativePath(path);
    // No waiting here: callers try names in turn, to find one that Word or Excel does not hold.
    checked(FileOperation::Remove, path, [&] {
        // A missing file, or a missing folder on the way to it, counts as removed.
        return DeleteFileW(name.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
               GetLastError() == ERROR_PATH_NOT_FOUND;
    });
}

void renameFile(const QString& from, const QString& to)
{
    const std::wstring source = nativePath(from);
    const std::wstring target = nativePath(to);
    checkedPatiently(FileOperation::Rename, to, [&] {
        // Returns only when the move has reached the disk. Copying is not allowed by the flags, so
        // a target on another volume fails instead of being replaced in more than one step.
        return MoveFileExW(source.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    });
}

bool linkFile(const QString& from, const QString& to)
{
    runFileHook(FileOperation::Link, to);
    // The new name comes first in this call. An existing `to` makes it fail, and the answer is
    // false.
    return CreateHardLinkW(nativePath(to).c_str(), nativePath(from).c_str(), nullptr);
}

bool hasOneName(const QString& path)
{
    // Opened as it is, so that a link tells itself apart from its target.
    const HANDLE file = CreateFileW(nativePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // A file that is missing or cannot be opened counts as not having one name.
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // After linkFile the count of links is 2, so the answer is false under either name.
    BY_HANDLE_FILE_INFORMATION information = {};
    const bool one =
        GetFileInformationByHandle(file, &information) && information.nNumberOfLinks == 1 &&
        (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0;
    CloseHandle(file);
    return one;
}

// Makes no system call; the hook still runs, so a test can fail this step as on other systems.
void syncFolder(const QString& path)
{
    // NTFS logs changes of names in order, and flushing any file flushes that log.
    runFileHook(FileOperation::Sync, path);
}

} // namespace zumiro::os
