/*
 * Lists the garnishments of one taxpayer, and issues or deletes them. Issuing takes the debts from
 * the desk and the title from TAddNrTitlu, writes the paper, records the garnishment, logs it and
 * only then opens the paper. The list is read again after each change, and the cursor is then
 * placed by the method that made it.
 */
#include "enforcement/ui/procedure/garnishments.h"

#include "core/rules/texts.h"
#include "core/ui/log_done.h"
#include "enforcement/documents/procedure/enforcement_papers.h"
#include "enforcement/documents/procedure/recorded_paper.h"
#include "enforcement/store/procedure/garnishments.h"
#include "enforcement/ui/procedure/issuing.h"
#include "platform/os/clock.h"

namespace zumiro {

TPopriri::TPopriri(Desktop& desktop) : Dialog(desktop, "Popriri", {900, 400})
{
    setHeading("Lista popririlor eliberate", Icon::Bank);
    setBody(Ix);
    addButton("AddBut", "Adauga Poprire", Icon::Add, [this] { ui::guarded("Poprire", [this] { issue(); }); });
    DelBut = addButton("DelBut", "Sterge Poprire", Icon::Delete, [this] { remove(); });
    addCancel("CloseBut", "&Inchide");
}

void TPopriri::ArataPopriri(const Gospodar& taxpayer)
{
    taxpayer_ = taxpayer;
    reload();
    run();
}

void TPopriri::reload()
{
    Ix->setRows(loadGarnishments(db(), taxpayer_.IDGOS));
    DelBut->setEnabled(Ix->count() > 0);
}

void TPopriri::issue()
{
    // The debtor comes first because this call throws when nothing is overdue, which spares the
    // user a useless title form. The button's guarded() call surrounds the whole method, so the
    // error ends up there.
    const Debtor debtor = debtorAtDesk(desktop());
    auto garnishment = desktop().window<TAddNrTitlu>().CereTitlu();
    if (!garnishment)
        return;
    // The dialog knows only the title and the garnishee. The debtor, the sum and the operator have
    // to be filled in before the paper is written and the row is stored.
    garnishment->IDGOS = debtor.taxpayer.IDGOS;
    garnishment->SUMA = debtor.total;
    garnishment->OPERAT = session().UtilizatorCurent.NUME;

    const QString paper = ListeazaPoprire(session(), *garnishment, debtor.taxpayer, debtor.lines);
    // Storing is passed as a step together with the path of the paper already written; the step's
    // result is the id used below to find the new row.
    const Id IDPOP = recordOrDiscard(paper, [&] { return addGarnishment(db(), *garnishment); });
    logDone(session(), debtor.taxpayer.ROL, "Adaugare Poprire");
    openRecorded(paper);
    reload();
    Ix->locate([&](const Popriri& row) { return row.IDPOP == IDPOP; });
}

void TPopriri::remove()
{
    if (!askBeforeHarm("Stergere Poprire", "\nDoriti sa stergeti Poprirea selectata?"))
        return;
    deleteGarnishment(db(), Ix->current()->IDPOP);
    logDone(session(), taxpayer_.ROL, "Stergere Poprire");
    reload();
    // reload() leaves the position alone here, so the cursor is put on the last row, or at -1 when
    // none is left.
    Ix->setPosition(Ix->count() - 1);
}

TAddNrTitlu::TAddNrTitlu(Desktop& desktop) : Dialog(desktop, "Popriri")
{
    setHeading("Titlu executoriu", Icon::Bank);
    setBody(ui::form({
        {"Numarul titlului", ui::row({NrTitlu, "din data", DinData, ui::stretch})},
        {"Catre", ui::row({Tip, ui::stretch})},
        {"Denumire tert poprit", Tert},
        {"Sediu social tert poprit", Sediu},
    }));
    addConfirm("MemoBut", "Adauga");
    addCancel();
    askBeforeDroppingTyping();
}

std::optional<Popriri> TAddNrTitlu::CereTitlu()
{
    NrTitlu->clear();
    Tert->clear();
    Sediu->clear();
    // The texts are emptied and the date is set to today at each call, but Tip is not reset and
    // keeps its last choice.
    DinData->setDate(os::today());
    if (!run())
        return {};
    return Popriri{.NRTITLU = NrTitlu->whole(),
                   .DINDATA = DinData->date(),
                   .TIP = Tip->currentText(),
                   .TERT = CurataSpatii(Tert->text()),
                   .SEDIU = CurataSpatii(Sediu->text())};
}

bool TAddNrTitlu::check()
{
    // A title number of 0 is refused and 1 is accepted.
    ui::require(NrTitlu->whole() >= 1, NrTitlu, "Nu ati scris Numarul titlului!");
    return true;
}

} // namespace zumiro
