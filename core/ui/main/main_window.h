#pragma once

#include "core/ui/kit.h"

#include <QEventLoop>

namespace zumiro {

/// The strip across the top of the screen: first the login panel, then the buttons and menus that lead
/// to everything else.
class TForm3 : public QWidget {
public:
    explicit TForm3(Desktop& desktop);

    /// Gives a button ("MBut1", "MButCasa", "MButGosp", "MButAdm") or an entry of main_menus.cpp its work.
    void bind(const QString& name, ui::Handler work);

    /// Runs when an administrator logs in and there was no taxpayer file at the start. When it ends the
    /// program, the login goes no further.
    ui::Handler offerPreviousYear;
    /// Runs after the window has closed, when the user asked for a copy of the day's data.
    ui::Handler backUpAtClose;

    /// Shows the window until it is closed.
    void RuleazaPrincipal();
    /// Closes the window without the closing question and without a backup.
    void endProgram();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeButtonPanel();
    QWidget* makeLoginPanel();
    void bindOwnEntries();
    QAction* entry(const QString& name) const;

    void LogButClick();
    void announceFirstStart(const QString& password);
    void warnOfTheDate();
    void showLoggedIn(bool loggedIn);
    void applyRights();
    void Contulmeu1Click();
    bool mayClose();

    Desktop& desktop_;
    Session& session_;
    const bool BazaGoala_;
    QLabel* const Label1;
    QLineEdit* const UserName = ui::upperEdit("UserName", 32);
    /// Keeps the password while its user is logged in, for "Contul meu".
    QLineEdit* const Parola = ui::secret(ui::upperEdit("Parola", 32));
    QWidget* const Panel1 = makeButtonPanel();
    QWidget* const Panel2 = makeLoginPanel();
    QWidget* const banner_;
    QEventLoop running_;
    bool ending_ = false;
    bool backupAsked_ = false;
};

} // namespace zumiro
