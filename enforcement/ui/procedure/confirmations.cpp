/*
 * Shows the register of confirmations and lets the user add, delete and print from it. reload()
 * reads the rows from the database into all_, and Filtru() copies the matching ones into the grid,
 * so typing in a search field needs no new query. Adding and deleting both end with a reload(),
 * which applies the current search again. Printing works on the current row, so its button is
 * disabled while the grid is empty.
 */
#include "enforcement/ui/procedure/confirmations.h"

#include "core/ui/kit/column_bands.h"
#include "enforcement/documents/procedure/enforcement_papers.h"
#include "enforcement/store/procedure/confirmations.h"
#include "enforcement/ui/procedure/confirmation_dialogs.h"
#include "platform/base/dates.h"
#include "platform/os/shell.h"

namespace zumiro {

namespace {

std::vector<GridColumn<Confirm>> confirmationColumns()
{
    // The bands in the constructor name these columns by their index from 0, so adding or moving
    // one means adjusting the bands too. For example, 2 to 4 under "Borderou" are SUMA, BORDNR and
    // BORDATA.
    return {
        {"Numarul", 70, &Confirm::NRCONF},
        {"Din data", 90, &Confirm::DATACONF},
        {"Suma", 70, &Confirm::SUMA, {.look = {.bold = true}}},
        {"Numarul", 70, &Confirm::BORDNR},
        {"Din data", 90, &Confirm::BORDATA},
        {"ROL", 60, &Confirm::ROL},
        {"Numele si prenumele", 190, &Confirm::NUMEP},
        {"Localitatea", 120, &Confirm::SATUL},
        {"Strada", 70, &Confirm::STRADA},
        {"Adresa", 160, &Confirm::ADRESA},
        {"Nume si prenume", 190, &Confirm::NUMEDEST},
        {"Localitatea", 120, &Confirm::LOCDEST},
        {"Adresa", 160, &Confirm::ADRDEST},
        {"Cod", 190, &Confirm::CODCL},
        {"Natura", 190, &Confirm::NATCL},
        {"Numarul", 70, &Confirm::ADRNR},
        {"Din data", 90, &Confirm::ADRDATA},
    };
}

} // namespace

TConfDeb::TConfDeb(Desktop& desktop)
    : Dialog(desktop, "Confirmare Debite", {1000, 560}), Dx(ui::grid<Confirm>("Dx", confirmationColumns()))
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setHeading("Lista Confirmarilor de primire a debitelor", Icon::Mail);
    setBody(ui::column({
        ui::group("Cautare dupa",
                  ui::row({"Nume si prenume", NumePF, "ROL", ui::sized(ROLF, 110), ui::stretch})),
        ui::grow(ui::withBands(Dx, {{"Confirmare", 0, 1},
                                    {"Borderou", 2, 4},
                                    {"Titular", 5, 9},
                                    {"Destinatar", 10, 12},
                                    {"Clasificare bugetara", 13, 14},
                                    {"Adresa", 15, 16}})),
    }));
    addButton("AddBut", "&Adauga Confirmare", Icon::Add, [this] { add(); });
    DelBut = addButton("DelBut", "&Sterge Confirmare", Icon::Delete, [this] { remove(); });
    ListBut = addButton("ListBut", "&Listeaza Confirmare", Icon::Print, [this] { print(); });
    addCancel("CloseBut", "&Inchide");
    Dx->steerFrom({NumePF, ROLF});
    ui::onChange({NumePF, ROLF}, [this] { Filtru(); });
}

void TConfDeb::ArataConfirmari()
{
    // The search fields are emptied before the rows are read, so a search left from an earlier
    // showing does not narrow the list.
    NumePF->clear();
    ROLF->clear();
    reload();
    run();
}

void TConfDeb::reload()
{
    all_ = loadConfirmations(db());
    Filtru();
    // The cursor goes to the last row shown; with an empty grid the position passed is -1.
    Dx->setPosition(Dx->count() - 1);
}

void TConfDeb::Filtru()
{
    const QString ROL = ROLF->text().trimmed();
    // A name of spaces alone counts as no search, since an empty prefix matches. Otherwise the
    // text stays untrimmed, so a typed space counts: "AB " finds "AB CD" but not "ABCD".
    const QString name = NumePF->text().trimmed().isEmpty() ? QString() : NumePF->text();
    std::vector<Confirm> shown;
    std::ranges::copy_if(all_, std::back_inserter(shown), [&](const Confirm& row) {
        // ROL has to match in full, while the name needs only to begin with the typed text, in
        // either case.
        return (ROL.isEmpty() || row.ROL == ROL) && row.NUMEP.startsWith(name, Qt::CaseInsensitive);
    });
    Dx->setRows(std::move(shown));
    DelBut->setEnabled(Dx->count() > 0);
    ListBut->setEnabled(Dx->count() > 0);
}

void TConfDeb::add()
{
    const auto IDCONF =
        desktop().window<TAlegeROLF>().AlegeROLConfirmare("Adaugare Confirmare de primire debit");
    if (!IDCONF)
        return;
    // The grid must be refilled before locate(), which looks for the new row among those in it.
    reload();
    Dx->locate([&](const Confirm& row) { return row.IDCONF == IDCONF; });
}

void TConfDeb::remove()
{
    const QString title = "Stergere Confirmare";
    if (Dx->position() != Dx->count() - 1)
        return showError(title, "Nu puteti sterge decat ultima Confirmare !");
    const Confirm last = *Dx->current();
    if (!askBeforeHarm(title, QString("Doriti sa stergeti Confirmarea nr.%1 / %2 ?")
                                  .arg(last.NRCONF)
                                  .arg(dateText(last.DATACONF))))
        return;
    deleteConfirmation(db(), last.IDCONF);
    reload();
}

void TConfDeb::print()
{
    ui::guarded("Listare Confirmare de primire a debitelor",
                [this] { os::openDocument(ListeazaConfirmare(session(), *Dx->current())); });
}

} // namespace zumiro
