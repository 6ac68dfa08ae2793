#include "platform/os/shell_internal.h"

#include <QMimeDatabase>
#include <QProcess>

namespace zumiro::os {
namespace {

/// xdg-open gives no answer that can be waited for: with no desktop it runs the program to its end,
/// and with none to run it fails where nobody sees. So the association is asked for first.
bool hasProgramFor(const QString& absolutePath)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", QMimeDatabase().mimeTypeForFile(absolutePath).name()});
    if (!query.waitForFinished(5000))
        return query.error() == QProcess::FailedToStart; // without xdg-mime, xdg-open may still know
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool openInShell(const QString& absolutePath)
{
    return hasProgramFor(absolutePath) && QProcess::startDetached("xdg-open", {absolutePath});
}

/// Here that is for the window manager to decide.
void yieldForeground() {}

} // namespace zumiro::os
