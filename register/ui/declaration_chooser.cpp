/*
 * Asks which taxpayers get a declaration, by locality, kind of person and range of roll numbers,
 * and from which number the documents are counted. The answer is built from the fields only after
 * `check` has accepted them.
 */
#include "register/ui/declaration_chooser.h"

#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "core/ui/selection_fields.h"

namespace zumiro {

TSelROL::TSelROL(Desktop& desktop) : Dialog(desktop, "Declaratii de impunere")
{
    setHeading("Alegeti ROL-urile", Icon::Filter);
    setBody(ui::form({
        {"Localitatea", SatulX},
        {"Tip persoana", TipPers},
        {"incepand cu numarul de ROL", ROL0},
        {"pana la numarul de ROL", ROL1},
        {"Numerotare acte incepand cu", NrAct},
        {"", AdresaSort},
    }));
    skipOnEnter(AdresaSort);
    addConfirm("MemoBut", "&Am ales");
    addCancel();
}

std::optional<DeclarationSelection> TSelROL::CereSelectieDeclaratii(const QString& title)
{
    setWindowTitle(title);
    // Read again at each opening, so that new localities appear; the item that stands for any
    // locality comes first.
    ui::setItems(SatulX, QStringList(anyLocality) + taxpayerLocalities(db()));
    SatulX->setFocus();
    if (!run())
        return {};
    return DeclarationSelection{
        {restrictionIn(SatulX), definitePersonTypeIn(TipPers), {ROL0->whole(), ROL1->whole()}},
        AdresaSort->isChecked(),
        NrAct->whole()};
}

bool TSelROL::check()
{
    requireRollRange(ROL0, ROL1);
    // Numbering cannot start from 0, which is also what an empty field would amount to.
    ui::require(NrAct->Valoare() != 0, NrAct, "Numar incorect!");
    return true;
}

} // namespace zumiro
