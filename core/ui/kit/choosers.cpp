#include "core/ui/kit/choosers.h"

#include "core/ui/kit/modal.h"

#include <QFileDialog>

namespace zumiro::ui {

namespace {

Chooser replacement;

QStringList choose(QFileDialog::FileMode mode, const QString& title, const QString& filter,
                   const QString& start, Overwrite overwrite = Overwrite::ChooserAsks)
{
    if (replacement)
        return replacement(title, start);

    QFileDialog dialog(frontWindow(), title, start, filter);
    dialog.setFileMode(mode);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    if (mode == QFileDialog::AnyFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, overwrite == Overwrite::CallerAsks);
        dialog.setDefaultSuffix(QFileInfo(start).suffix());
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

QString chooseFolder(const QString& title, const QString& start)
{
    return choose(QFileDialog::Directory, title, {}, start).value(0);
}

QString chooseFile(const QString& title, const QString& filter, const QString& start)
{
    return choose(QFileDialog::ExistingFile, title, filter, start).value(0);
}

QStringList chooseFiles(const QString& title, const QString& filter, const QString& start)
{
    return choose(QFileDialog::ExistingFiles, title, filter, start);
}

QString chooseFileToSave(const QString& title, const QString& filter, const QString& proposed,
                         Overwrite overwrite)
{
    return choose(QFileDialog::AnyFile, title, filter, proposed, overwrite).value(0);
}

void setChooser(Chooser chooser)
{
    replacement = std::move(chooser);
}

} // namespace zumiro::ui
