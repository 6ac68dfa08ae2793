#include "platform/os/shell_internal.h"

#include <QProcess>

namespace zumiro::os {

bool openInShell(const QString& absolutePath)
{
    return QProcess::startDetached("xdg-open", {absolutePath});
}

/// Here that is for the window manager to decide.
void yieldForeground() {}

} // namespace zumiro::os
