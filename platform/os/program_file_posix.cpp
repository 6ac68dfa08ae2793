/*
 * Learns from the kernel's own refusal whether a program file is in use.
 */
#include "platform/os/file_internal.h"
#include "platform/os/program_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zumiro::os {

bool isBeingRun(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    // Opening a running executable for writing fails with ETXTBSY; another failure, such as a
    // missing file, counts as not running.
    if (file < 0)
        return errno == ETXTBSY;
    ::close(file);
    return false;
}

void makeExecutable(const QString& path)
{
    if (::chmod(QFile::encodeName(path).constData(), 0755) != 0)
        failFile(FileOperation::Write, path, "nu poate fi facut executabil");
}

} // namespace zumiro::os
