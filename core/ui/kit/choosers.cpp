#include "core/ui/kit/choosers.h"

#include "core/ui/kit/modal.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

namespace zumiro::ui {

namespace {

Chooser replacement;

/// The kinds of files in words of ours, since the system's follow the language of the system.
class FileKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return "Disc";
        if (info.isDir())
            return "Director";
        return info.suffix().isEmpty() ? "Fisier" : "Fisier " + info.suffix().toUpper();
    }
};

/// The sizes and times of files in the program's words: Qt writes them by the system's locale, in
/// English wherever it does not know that locale.
class RomanianDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    static constexpr int sizeColumn = 1;
    static constexpr int typeColumn = 2;
    static constexpr int modifiedColumn = 3;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto& files = static_cast<const QFileSystemModel&>(*sourceModel());
        const QModelIndex file = mapToSource(index);
        if (role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        if (index.column() == modifiedColumn)
            return files.lastModified(file).toString("dd.MM.yyyy HH:mm");
        // Whole bytes in our own word, grouped by thousands: "kB" is no word of the program's, and an
        // archive is told from another of its day by its exact size.
        if (index.column() == sizeColumn && !files.isDir(file))
            return QLocale(QLocale::Romanian).toString(files.size(file)) + " octeti";
        return QIdentityProxyModel::data(index, role);
    }
};

QStringList choose(QFileDialog::FileMode mode, const QString& title, const QString& filter,
                   const QString& start, Overwrite overwrite = Overwrite::ChooserAsks)
{
    if (replacement)
        return replacement(title, start);

    QFileDialog dialog(frontWindow(), title, start, filter);
    // The system's chooser speaks the system's language; Qt's speaks Romanian through our texts.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    static FileKinds kinds;
    dialog.setIconProvider(&kinds);
    dialog.setProxyModel(new RomanianDetails(&dialog));
    // Our words are longer than the system's, so the columns take the width of what they hold.
    if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
        for (const int column :
             {RomanianDetails::sizeColumn, RomanianDetails::typeColumn, RomanianDetails::modifiedColumn})
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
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
