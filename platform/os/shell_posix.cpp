#include "platform/os/shell_internal.h"

#include <QProcess>

namespace zumiro::os {

bool openInShell(const QString& absolutePath)
{
    return QProcess::startDetached("xdg-open", {absolutePath});
}

} // namespace zumiro::os
