#include "core/ui/admin/users_panel.h"

#include "core/rules/texts.h"
#include "core/ui/levy_nomenclator.h"

namespace zumiro {
namespace {

/// In the order of Grad.
const QStringList levelNames = {"ADMIN", "OPERATOR DE ROL", "CASIER", "NECUNOSCUT"};

QString levelOf(const UserAccount& account)
{
    return levelNames[int(account.GRAD)];
}

} // namespace

UsersPanel::UsersPanel(Desktop& desktop)
    : desktop_(desktop),
      SMDBGrid2(ui::grid<UserAccount>("SMDBGrid2",
                                      {
                                          {"Numele", 150, &UserAccount::NUME},
                                          {"Rangul", 140, levelOf},
                                          {"Legitim.", 90, &UserAccount::LEGIT},
                                          {"Seria", 70, &UserAccount::SERIA},
                                          {"Nr. chitanta", 90, &UserAccount::NR, {.align = Qt::AlignRight}},
                                      }))
{
    ui::fill(
        this,
        ui::column({
            ui::grow(SMDBGrid2),
            ui::row({
                ui::button("AddUserB", "Adaugare", Icon::Add, [this] { edit("Adaugare Utilizator", {}); }),
                ui::button("ModiUser", "Modificare", Icon::Edit, [this] { ModiUser(); }),
                ui::button("DelUB", "Stergere", Icon::Delete, [this] { DelUB(); }),
                ui::stretch,
                ui::button("CoduriP", "Coduri clasificare", Icon::Bank,
                           [this] { desktop_.window<TFClasificare>().ArataNomenclator(); }),
            }),
        }));
    SMDBGrid2->onActivate([this] { ModiUser(); });
}

void UsersPanel::reload()
{
    Session& session = desktop_.session();
    SMDBGrid2->setRows(loadOtherAccounts(session.db, session.UtilizatorCurent.NUME), SMDBGrid2->position());
}

void UsersPanel::edit(const QString& title, const UserAccount& account)
{
    if (const auto name = desktop_.window<TFAddUser>().EditUtilizator(title, account)) {
        reload();
        SMDBGrid2->locate([&](const UserAccount& row) { return row.NUME == name; });
    }
}

void UsersPanel::ModiUser()
{
    ui::require(SMDBGrid2->current(), SMDBGrid2, "Nu aveti ce modifica!");
    ui::require(SMDBGrid2->current()->NUME != u"ADMIN", SMDBGrid2, "Acest utilizator nu poate fi modificat!");
    edit("Modificare utilizator", *SMDBGrid2->current());
}

void UsersPanel::DelUB()
{
    ui::require(SMDBGrid2->current(), SMDBGrid2, "Nu prea mai aveti ce sterge...");
    const QString name = SMDBGrid2->current()->NUME;
    if (askBeforeHarm("Stergere utilizator", "Chiar il stergem pe " + name + "?", TipMesaj::Atentie)) {
        deleteAccount(desktop_.session().db, name);
        reload();
    }
}

TFAddUser::TFAddUser(Desktop& desktop)
    : Dialog(desktop, "Utilizatori"), Gradul(ui::combo("Gradul", levelNames.mid(1, 2)))
{
    setBody(ui::column({
        ui::form({{"Nume utilizator", Nume}, {"Rang", Gradul}, {"Legitimatia", Legit}}),
        ui::group("Chitante", ui::row({"Seria", Seria, "De la nr.", Nr})),
        StergeParolaC,
    }));
    skipOnEnter(StergeParolaC);
    addConfirm("MemoBut", "Memoreaza");
    addCancel();
    askBeforeDroppingTyping();
}

std::optional<QString> TFAddUser::EditUtilizator(const QString& title, const UserAccount& account)
{
    setHeading(title, Icon::User);
    before_ = account;
    Nume->setText(account.NUME);
    Nume->setReadOnly(!adding());
    StergeParolaC->setChecked(false);
    StergeParolaC->setVisible(!adding());
    // A new user starts from nothing: the receipt book of the one before is not for sharing.
    if (adding())
        Gradul->setCurrentIndex(0);
    else
        SelecteazaCombo(Gradul, levelOf(account));
    Legit->setText(account.LEGIT);
    Seria->setText(account.SERIA);
    Nr->setText(account.NR);
    return run() ? std::optional(Nume->text()) : std::nullopt;
}

bool TFAddUser::check()
{
    for (QLineEdit* field : {Nume, Legit, Seria})
        field->setText(CurataSpatii(field->text()));
    ui::require(!Nume->text().isEmpty(), Nume, "Lipseste numele!");

    // The list does not offer ADMIN, so an administrator stays one until another rank is picked.
    const Grad level =
        Gradul->currentIndex() < 0 ? before_.GRAD : Grad(levelNames.indexOf(Gradul->currentText()));
    UserAccount account{adding() ? Nume->text() : before_.NUME, level, Legit->text(), Seria->text()};
    if (adding() || Nr->text() != before_.NR)
        account.NR = QString::number(Nr->whole());

    try {
        if (adding())
            ui::require(addAccount(db(), account), Nume, "Acest nume mai exista!");
        else
            changeAccount(db(), account, StergeParolaC->isChecked());
    } catch (const SeriesTaken& taken) {
        ui::require(false, Seria, taken.message());
    }
    return true;
}

} // namespace zumiro
