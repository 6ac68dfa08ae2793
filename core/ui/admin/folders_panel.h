#pragma once

#include "core/ui/kit.h"

namespace zumiro {

/// The shared data folder, that of the automatic backups and that of the agricultural register.
/// Its changes are stored at once.
class FoldersPanel : public QWidget {
public:
    /// `restart` runs once another data folder has been chosen, which only a new start can use.
    FoldersPanel(Session& session, ui::Handler restart);

    void reload();

private:
    void chooseServer();
    void clearServer();
    void chooseBackups();
    void clearBackups();
    void chooseAgricultural();
    void clearAgricultural();
    QPushButton* smallButton(const QString& name, const QString& hint, Icon icon,
                             void (FoldersPanel::*work)());

    Session& session_;
    ui::Handler restart_;
    QLineEdit* const CaleServer = ui::readOnlyEdit("CaleServer");
    QLineEdit* const CaleSalvari = ui::readOnlyEdit("CaleSalvari");
    QLineEdit* const CaleRA = ui::readOnlyEdit("CaleRA");
};

} // namespace zumiro
