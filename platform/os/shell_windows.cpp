/*
 * Has the Windows shell open a document, and lets other processes take the foreground.
 */
#include "platform/os/shell_internal.h"
#include "platform/os/win32.h"

#include <shellapi.h>

namespace zumiro::os {

bool openInShell(const QString& absolutePath)
{
    // Needs a variable of its own, because lpFile points into it during the call.
    const std::wstring path = nativePath(absolutePath);
    SHELLEXECUTEINFOW request = {.cbSize = sizeof request,
                                 .fMask = SEE_MASK_FLAG_NO_UI, // the caller reports a failure, in Romanian
                                 .lpVerb = L"open",
                                 .lpFile = path.c_str(),
                                 .nShow = SW_SHOWNORMAL};
    // False does not say why: a missing association and a failed start look the same to the
    // caller.
    return ShellExecuteExW(&request);
}

void yieldForeground()
{
    AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace zumiro::os
