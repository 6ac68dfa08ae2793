/*
 * Shows all summonses in one grid and records what happens to them afterwards. Cancelling and
 * confirming delivery follow one path: take the current row, ask in a separate dialog, store the
 * answer, then reload and return to the same summons. Printing loads the full summons from the
 * database, and the export takes its cells from the grid's rows. ExportF2201 stands apart from the
 * grid and writes the declaration from the summonses of a chosen period.
 */
#include "enforcement/ui/procedure/central_register.h"

#include "collections/ui/period_dialogs.h"
#include "core/ui/kit/column_bands.h"
#include "enforcement/documents/procedure/enforcement_papers.h"
#include "enforcement/documents/procedure/period_reports.h"
#include "enforcement/store/procedure/issued_documents.h"
#include "enforcement/ui/procedure/grid_export_dialog.h"
#include "enforcement/ui/procedure/summons_dialogs.h"
#include "platform/base/dates.h"
#include "platform/os/clock.h"
#include "platform/os/shell.h"

namespace zumiro {

namespace {

// Values up to 99 are shown as a dash and not taken for a date; 100 is the first that is
// converted.
QString DATACONFS(const Somatii& summons)
{
    return summons.DATACONF > 99 ? dateText(fromDayNumber(summons.DATACONF)) : " - ";
}

// The order matters: the constructor's bands name these columns by position, 0 to 3 for the
// taxpayer, 4 to 8 for the summons and 9 to 10 for the confirmation. A column added or moved here
// needs the bands changed too. The delivery date is shown as text but sorts by its day number, as
// the text would not give the order of time.
std::vector<GridColumn<ListedSummons>> summonsColumns()
{
    return {
        {"Nume si prenume", 180, &Somatii::NUMEP},
        {"ROL", 55, &Somatii::ROL},
        {"CNP", 120, &Somatii::CNP},
        {"Localitatea", 110, &ListedSummons::SATUL},
        {"Nr.", 55, &Somatii::NR},
        {"Din data", 90, &Somatii::DINDATA},
        {"Anulat", 60, &Somatii::ANULAT, {.align = Qt::AlignCenter}},
        {"Motivul anularii", 130, &Somatii::OBS},
        {"Suma", 65, &Somatii::SUMA, {.look = {.bold = true}}},
        GridColumn<ListedSummons>("Data", 90, DATACONFS, {.align = Qt::AlignCenter})
            .sortedBy(&Somatii::DATACONF),
        {"Mod de confirmare", 135, &Somatii::TIPCONF},
        {"Strada", 120, &Somatii::STRADA},
        {"Adresa", 140, &Somatii::ADRESA},
        {"Tip P/J", 80, &Somatii::TIP},
        {"Operator", 110, &Somatii::OPERAT},
    };
}

} // namespace

TSomTitList::TSomTitList(Desktop& desktop)
    : Dialog(desktop, "Somatii si Titluri", {1150, 600}), Sx(ui::grid<ListedSummons>("Sx", summonsColumns()))
{
    setHeading("Somatii si Titluri", Icon::Law);
    setBody(ui::withBands(Sx, {{"Titulat", 0, 3}, {"Somatie - Titlu", 4, 8}, {"Confirmare", 9, 10}}));
    addButton("ConfBut", "Confirmare", Icon::Mail, [this] { confirmDelivery(); });
    addButton("AnulBut", "Anuleaza", Icon::Undo, [this] { cancel(); });
    addButton("ListBut", "Listeaza", Icon::Print, [this] { print(); });
    addButton("ExportBut", "Export in Excel", Icon::Export, [this] { exportGrid(); });
    addCancel("CloseBut", "&Inchide");
    Sx->onActivate([this] { print(); });
    Sx->onTitleClick([this](int column) { Sx->sortBy(column); });
    // Cancelled summonses stay in the list and are only greyed.
    Sx->setRowLook([](const Somatii& summons) {
        return isCancelled(summons) ? ui::Look{.text = ui::colour::muted} : ui::Look();
    });
}

void TSomTitList::ArataCentralizator()
{
    // Drops the sorting left by a click on a title, so the register opens in the order in which it
    // was loaded.
    Sx->sortBy(-1);
    Sx->setRows(loadCentralRegister(db()));
    run();
    // The rows are let go once the dialog closes; the next opening reads them anew.
    Sx->setRows({});
}

void TSomTitList::reloadAt(Id IDSOM)
{
    Sx->setRows(loadCentralRegister(db()));
    // Found by IDSOM and not by position, since the reload may have brought rows in or taken some
    // out.
    Sx->locate([&](const Somatii& summons) { return summons.IDSOM == IDSOM; });
}

void TSomTitList::print()
{
    // Nothing happens without a current row, or when the summons has been deleted since the list
    // was loaded.
    if (const auto file = Sx->current() ? loadSummons(db(), Sx->current()->IDSOM) : std::nullopt)
        os::openDocument(ListeazaSomatie(session(), *file));
}

void TSomTitList::cancel()
{
    if (!Sx->current())
        return showError("Anulare Somatie", "Nu aveti ce anula!");
    // A copy, because reloadAt replaces the grid's rows and the IDSOM is still needed then.
    const Somatii summons = *Sx->current();
    if (const auto reason = desktop().window<TSomAnul>().CereMotiv(summons)) {
        cancelSummons(db(), summons.IDSOM, *reason);
        reloadAt(summons.IDSOM);
    }
}

void TSomTitList::confirmDelivery()
{
    if (!Sx->current())
        return showError("Confirmare Somatie", "Alegeti mai intai o somatie!");
    // Copied for the same reason as in cancel().
    const Somatii summons = *Sx->current();
    if (const auto delivery = desktop().window<TConfirmareF>().CereConfirmare(summons)) {
        recordDelivery(db(), summons.IDSOM, delivery->date, delivery->mode);
        reloadAt(summons.IDSOM);
    }
}

void TSomTitList::exportGrid()
{
    // One row more than the grid has, for the titles. The table is filled column by column, so
    // with three summonses shown has four rows, and grid row 0 goes to shown[1].
    ExportedGrid shown(Sx->count() + 1);
    for (const auto& column : summonsColumns()) {
        shown.front().emplace_back(column.title);
        for (int row = 0; row < Sx->count(); ++row)
            shown[row + 1].push_back(column.value(Sx->rows()[row]));
    }
    desktop().window<GridExportDialog>().exportGrid(shown, "Somatii");
}

void ExportF2201(Desktop& desktop)
{
    const auto period = desktop.window<TSelPerPF>().CerePerioadaTip(false);
    if (!period)
        return;
    Session& session = desktop.session();
    const std::vector<F2201Person> persons = loadF2201Persons(session.db, *period);
    // Tested before the folder is asked for, so the user is not made to choose one for nothing.
    if (persons.empty())
        return showError("F.2201", "\nNu aveti nicio somatie in perioada aleasa!");
    const QString folder = ui::chooseFolder("Alegeti unde punem XML-ul");
    if (folder.isEmpty())
        return;
    writeF2201(folder, persons, session.settings.text("CUILab"), os::now());
    showInfo("ANAF F2201", "\nXML a fost creat!\nIncarcati-l in DuckIntegrator!");
}

} // namespace zumiro
