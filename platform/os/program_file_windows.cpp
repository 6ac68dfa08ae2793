/*
 * Detects a running program by trying to open its file for writing.
 */
#include "platform/os/program_file.h"
#include "platform/os/win32.h"

namespace zumiro::os {

bool isBeingRun(const QString& path)
{
    const std::wstring name = nativePath(path);
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    // The request shares everything, so a violation comes from another holder that refuses
    // writers, as a running image does; other errors answer false.
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

/// Here the name's ending makes it so.
void makeExecutable(const QString&) {}

} // namespace zumiro::os
