/*
 * Checks that a document exists, then has the system or the opener set by setDocumentOpener() show
 * it. A missing file throws Error, while a document that is there but cannot be shown throws
 * NotOpened with its location, so a caller can tell the two apart.
 */
#include "platform/os/shell.h"

#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/shell_internal.h"

#include <QDir>

namespace zumiro::os {
namespace {

DocumentOpener replacement;

QString unopenedText(const QFileInfo& document)
{
    const QString where = QDir::toNativeSeparators(document.absoluteFilePath());
    if (document.isDir())
        return QString("Fisierele sunt salvate in directorul\n%1\n\n"
                       "Nici un program de pe acest calculator nu deschide directoare: le gasiti acolo.")
            .arg(where);
    return QString("Documentul este salvat in\n%1\n\n"
                   "Nici un program de pe acest calculator nu il poate deschide: il gasiti acolo.")
        .arg(where);
}

} // namespace

void openDocument(const QString& path)
{
    const QFileInfo document(actualPath(path));
    if (!document.exists())
        throw Error(QString("Documentul %1 nu poate fi deschis!").arg(QDir::toNativeSeparators(path)));
    // An absolute path means the same to the started program whatever its working directory.
    const QString absolute = document.absoluteFilePath();
    if (!(replacement ? replacement(absolute) : openInShell(absolute)))
        throw NotOpened(unopenedText(document));
}

void setDocumentOpener(DocumentOpener opener)
{
    replacement = std::move(opener);
}

} // namespace zumiro::os
