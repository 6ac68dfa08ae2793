#pragma once

#include "core/store/user_accounts.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The users other than the one logged in. Its changes are stored at once.
class UsersPanel : public QWidget {
public:
    explicit UsersPanel(Desktop& desktop);

    void reload();

private:
    void ModiUser();
    void DelUB();
    void edit(const QString& title, const UserAccount& account);

    Desktop& desktop_;
    Grid<UserAccount>* const SMDBGrid2;
};

class TFAddUser : public Dialog {
public:
    explicit TFAddUser(Desktop& desktop);

    /// Lets the user complete the account, which is new when it has no name, and stores it.
    /// Gives its name.
    std::optional<QString> EditUtilizator(const QString& title, const UserAccount& account);

private:
    bool check() override;
    bool adding() const { return before_.NUME.isEmpty(); }

    QLineEdit* const Nume = ui::upperEdit("Nume", 32);
    QComboBox* const Gradul;
    QLineEdit* const Legit = ui::upperEdit("Legit", 32);
    QLineEdit* const Seria = ui::upperEdit("Seria", 10);
    TNumericF* const Nr = ui::numericF("Nr", 10, 0);
    QCheckBox* const StergeParolaC = ui::checkBox("StergeParolaC", "Sterge parola");
    UserAccount before_;
};

} // namespace zumiro
