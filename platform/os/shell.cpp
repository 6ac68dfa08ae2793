#include "platform/os/shell.h"

#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/shell_internal.h"

#include <QDir>

namespace zumiro::os {
namespace {

DocumentOpener replacement;

} // namespace

void openDocument(const QString& path)
{
    const QFileInfo document(actualPath(path));
    const QString message = QString("Documentul %1 nu poate fi deschis!").arg(QDir::toNativeSeparators(path));
    if (!document.exists())
        throw Error(message);
    if (replacement)
        replacement(document.absoluteFilePath());
    else if (!openInShell(document.absoluteFilePath()))
        throw NotOpened(message);
}

void setDocumentOpener(DocumentOpener opener)
{
    replacement = std::move(opener);
}

} // namespace zumiro::os
