#pragma once

#include <QStringList>

#include <functional>

// The system's choosers. Each gives nothing when the user gives up. A filter reads "Arhive (*.zmr)".

namespace zumiro::ui {

QString chooseFolder(const QString& title, const QString& start = {});
QString chooseFile(const QString& title, const QString& filter, const QString& start = {});
QStringList chooseFiles(const QString& title, const QString& filter, const QString& start = {});

enum class Overwrite { ChooserAsks, CallerAsks };
/// A name typed without an extension gets that of `proposed`.
QString chooseFileToSave(const QString& title, const QString& filter, const QString& proposed,
                         Overwrite overwrite = Overwrite::ChooserAsks);

/// Answers in place of the user, for tests; an empty one restores the system's choosers.
using Chooser = std::function<QStringList(const QString& title, const QString& start)>;
void setChooser(Chooser chooser);

} // namespace zumiro::ui
