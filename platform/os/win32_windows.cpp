/*
 * Turns Windows error codes into short Romanian phrases that fit inside a longer message, as in
 * ScrieReg(). Codes that mean the same to the user share one phrase.
 */
#include "platform/os/win32.h"

namespace zumiro::os {

QString reasonOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "nu exista";
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return "accesul este interzis";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "discul este plin";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return "este folosit de alt program";
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY: return "calea este gresita";
    case ERROR_FILENAME_EXCED_RANGE: return "numele este prea lung";
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR: return "legatura cu serverul s-a intrerupt";
    // The number stays in the text so that an unlisted code can still be looked up: 1450 gives
    // "eroarea Windows 1450".
    default: return QString("eroarea Windows %1").arg(error);
    }
}

} // namespace zumiro::os
