/*
 * Declares a dialog that takes the current password and card number and returns the edited pair.
 */
#pragma once

#include "core/ui/kit.h"

namespace zumiro {

/// The user's own password and identity card.
class TForm5 : public Dialog {
public:
    struct Account {
        QString password;
        QString LEGIT;
    };

    explicit TForm5(Desktop& desktop);

    // Empty when the dialog was not confirmed, so the caller keeps what it had.
    std::optional<Account> EditCont(const Account& current);

private:
    bool check() override;

    QLineEdit* const Edit1 = ui::secret(ui::upperEdit("Edit1", 32));
    QLineEdit* const Edit2 = ui::secret(ui::upperEdit("Edit2", 32));
    QLineEdit* const Edit3 = ui::upperEdit("Edit3", 32);
};

} // namespace zumiro
