/*
 * Lets the user edit a password, typed twice, and a card number; the result goes back to the
 * caller, and nothing is stored here.
 */
#include "core/ui/main/account_dialog.h"

namespace zumiro {

TForm5::TForm5(Desktop& desktop) : Dialog(desktop, "Utilizator")
{
    setBody(ui::form({{"Parola noua", Edit1}, {"Verifica parola", Edit2}, {"Legitimatia", Edit3}}));
    addConfirm();
    addCancel();
    askBeforeDroppingTyping();
}

std::optional<TForm5::Account> TForm5::EditCont(const Account& current)
{
    setHeading(session().UtilizatorCurent.NUME, Icon::User);
    // Both boxes start with the current password, so a user who changes only the card number still
    // passes `check`.
    Edit1->setText(current.password);
    Edit2->setText(current.password);
    Edit3->setText(current.LEGIT);
    if (!run())
        return {};
    return Account{Edit1->text(), Edit3->text()};
}

bool TForm5::check()
{
    ui::require(!Edit1->text().isEmpty() && Edit1->text() == Edit2->text(), Edit1,
                "Parola nesetata sau nu este identica in cele doua casute!");
    return true;
}

} // namespace zumiro
