/*
 * Lists the levies and lets those with the right add, change or delete them. `ArataNomenclator`
 * fills the grid and runs the dialog; adding and changing both pass through `edit`, which hands
 * the levy to `TFAddCODCL`, while a deletion goes straight to the store. Each of these sets
 * `changed_`, the caller's answer, and loads the list again. `TFAddCODCL` keeps the levy's number
 * in `id_`, 0 for a new one, and its `check` tidies and tests the fields and then saves.
 */
#include "core/ui/levy_nomenclator.h"

#include "core/rules/codes.h"
#include "core/rules/texts.h"
#include "core/store/levies.h"
#include "core/store/lookups.h"
#include "core/ui/rights.h"

namespace zumiro {

TFClasificare::TFClasificare(Desktop& desktop)
    : Dialog(desktop, "Nomenclator Coduri clasificare bugetara", {720, 466})
{
    setBody(SMDBGrid2);
    changers_ = {
        addButton("AddBut", "&Adauga", Icon::Add, [this] { AddP(); }),
        addButton("ModBut", "&Modifica", Icon::Edit, [this] { EditP(); }),
        addButton("DelBut", "&Sterge", Icon::Delete, [this] { DelP(); }),
    };
    addCancel("CloseBut", "&Inchide");
    // Who may not change a levy has looked it up, and goes back with it.
    SMDBGrid2->onActivate([this] { mayChange() ? EditP() : reject(); });
    SMDBGrid2->onTitleClick([this](int column) { SMDBGrid2->sortBy(column); });
}

bool TFClasificare::ArataNomenclator()
{
    changed_ = false;
    // Decided at each showing, by the level of the user who is current then.
    for (QPushButton* button : changers_)
        button->setVisible(mayChange());
    SMDBGrid2->sortBy(-1);
    reload();
    SMDBGrid2->setPosition(0);
    run();
    // Changes are stored while the dialog is open, so the way it was closed does not affect the
    // answer.
    return changed_;
}

bool TFClasificare::mayChange() const
{
    return mayRun(session().UtilizatorCurent.GRAD, Restricted::NomenclatorCreante);
}

void TFClasificare::reload()
{
    std::vector<CODCL> levies = loadLevies(db());
    std::ranges::sort(levies, {}, [](const CODCL& levy) { return std::tie(levy.TIP, levy.GRUPA); });
    // Passes on the old position, not the old levy. After a change another levy may stand there,
    // which is why `edit` looks its own up by number.
    SMDBGrid2->setRows(std::move(levies), SMDBGrid2->position());
}

void TFClasificare::edit(const QString& title, const CODCL& levy)
{
    // `levy` may refer to a row of the grid, so it is read only here, before `reload` replaces the
    // rows.
    const auto id = desktop().window<TFAddCODCL>().ArataCodClasificare(title, levy);
    if (!id)
        return;
    changed_ = true;
    reload();
    SMDBGrid2->locate([&](const CODCL& row) { return row.IDCOD == id; });
}

void TFClasificare::AddP()
{
    edit("Adaugare creanta", {});
}

void TFClasificare::EditP()
{
    // The current row is dereferenced next, so an empty grid must not get past this point.
    ui::require(SMDBGrid2->current(), SMDBGrid2, "Nu aveti ce modifica!");
    edit("Modificare creanta", *SMDBGrid2->current());
}

void TFClasificare::DelP()
{
    ui::require(SMDBGrid2->current(), SMDBGrid2, "Nu aveti ce sterge!");
    if (refusedAtThisLevel(session(), Restricted::NomenclatorCreante))
        return;
    const CODCL levy = *SMDBGrid2->current();
    const QString title = "Stergere creanta";
    if (isBuiltIn(levy)) {
        showError(title, "Nu aveti voie sa stergeti aceasta creanta!");
    } else if (askBeforeHarm(title, "Sunteti sigur ca vreti sa stergeti creanta?!", TipMesaj::Atentie)) {
        deleteLevy(db(), levy.IDCOD);
        changed_ = true;
        reload();
    }
}

TFAddCODCL::TFAddCODCL(Desktop& desktop) : Dialog(desktop, "Cod clasificare")
{
    setBody(
        ui::form({{"Denumirea creantei", CreantaL}, {"Cont P.Fizica", TrezFL}, {"Cont P.Juridica", TrezJL}}));
    addConfirm("MemoBut", "Memoreaza");
    addCancel();
    askBeforeDroppingTyping();
    // Only typing copies the account: tidying the first one must not overwrite the second.
    ui::on(TrezFL, &QLineEdit::textEdited, [this] { TrezJL->setText(TrezFL->text()); });
}

std::optional<Id> TFAddCODCL::ArataCodClasificare(const QString& title, const CODCL& levy)
{
    if (refusedAtThisLevel(session(), Restricted::NomenclatorCreante))
        return std::nullopt;
    setHeading(title, Icon::Bank);
    id_ = levy.IDCOD;
    CreantaL->setText(levy.GRUPA);
    // Only a new levy can be named; for a stored one just the accounts can be typed.
    CreantaL->setReadOnly(id_ != 0);
    TrezFL->setText(levy.CODCLF);
    TrezJL->setText(levy.CODCLJ);
    return run() ? std::optional(id_) : std::nullopt;
}

bool TFAddCODCL::check()
{
    // The tests and the save below read the fields again, so they work on the tidied texts.
    for (QLineEdit* field : {CreantaL, TrezFL, TrezJL})
        field->setText(CurataSpatii(field->text()));
    ui::require(!CreantaL->text().isEmpty(), CreantaL, "Lipseste denumirea creantei!");
    for (QLineEdit* account : {TrezFL, TrezJL})
        ui::require(!account->text().isEmpty(), account, "Lipseste contul!");
    // Only an account that starts with "RO" has to pass as an IBAN; any other text is taken
    // without that test.
    for (QLineEdit* account : {TrezFL, TrezJL})
        ui::require(!account->text().startsWith("RO") || VerificaIBAN(account->text()), account,
                    "Cont incorect!");

    const auto id = saveLevy(
        db(), {.IDCOD = id_, .GRUPA = CreantaL->text(), .CODCLF = TrezFL->text(), .CODCLJ = TrezJL->text()});
    ui::require(id.has_value(), CreantaL, "Exista deja creanta in lista!!");
    // For a new levy this replaces the 0, and `ArataCodClasificare` returns it so that the list
    // can find the row.
    id_ = *id;
    return true;
}

} // namespace zumiro
