/*
 * Shows a taxpayer's vehicles in a grid, with the details of the current row in panels below, and
 * starts adding, editing, deleting and printing. ShowAuto stores the taxpayer and the right to
 * change, then loads the rows and runs the dialog. Each detail field is registered in details_
 * together with the function that reads its text, and showCurrent walks that list whenever the
 * current row changes. Changes to the data are followed by reload, which fetches the rows again
 * and refreshes fields and buttons.
 */
#include "register/ui/vehicles/vehicle_register.h"

#include "core/ui/log_done.h"
#include "platform/os/clock.h"
#include "platform/os/shell.h"
#include "register/documents/vehicle_papers.h"
#include "register/rules/vehicle_entry.h"
#include "register/store/taxpayers.h"
#include "register/store/vehicles.h"
#include "register/ui/closed_year.h"
#include "register/ui/vehicles/vehicle_dialog.h"
#include "register/ui/vehicles/vehicle_grid.h"

namespace zumiro {
namespace {

/// A vehicle still held has no record of its removal.
QString removalRecordNumber(const AutoDet& vehicle)
{
    return isRemoved(vehicle) ? recordNumberText(vehicle.PVOutNr) : QString();
}

} // namespace

// The grid is made in the initialiser list because DetGrid is a const pointer. The three command
// buttons start as null and get their values in the body, before ShowAuto can reach showCurrent.
TDetAutoF::TDetAutoF(Desktop& desktop)
    : Dialog(desktop, "Detalii Auto", {1180, 680}),
      DetGrid(vehicleGrid(settings(), {"NrDos", "DataInS", "DataOutS", "Scutit", "InmatricS", "TipAuto",
                                       "Euro", "Capacit", "Combus", "Impozit", "Tonaj", "Marca", "Serie",
                                       "SerieM", "Valoare", "AnulF", "NrInmat"}))
{
    setHeading(" Lista Auto", Icon::Car);
    setBody(ui::column({
        ui::grow(DetGrid),
        ui::form({{"Observatii", detail("Obs", &AutoDet::OBS)}}),
        ui::row({ui::grow(entryPanel(), 1), ui::grow(removalPanel(), 2)}),
    }));
    AddAuto = addButton("AddAuto", "Adauga Auto/PV", Icon::Add, [this] { AddAutoClick(); });
    EditAuto = addButton("EditAuto", "Modifica Auto/PV", Icon::Edit, [this] { EditAutoClick(); });
    DelAuto = addButton("DelAuto", "Sterge Auto", Icon::Delete, [this] { DelAutoClick(); });
    addCancel("CloseBut", "&Inchide");

    DetGrid->onCurrentChange([this] { showCurrent(); });
    // Goes through the button instead of calling EditAutoClick: QPushButton::click() does nothing
    // on a disabled button, so a double check of modificabil_ is not needed here.
    DetGrid->onActivate([this] { EditAuto->click(); });
    // The three print handlers dereference the current row without a test. They rely on
    // showCurrent, which disables these buttons when there is no row.
    ui::onClick(ListPVD, [this] { os::openDocument(writePVAutoIn(session(), *DetGrid->current())); });
    ui::onClick(ListPVV, [this] { os::openDocument(writePVAutoOut(session(), *DetGrid->current())); });
    ui::onClick(ITL016B,
                [this] { os::openDocument(writeITL016(session(), *DetGrid->current(), os::today())); });
}

QWidget* TDetAutoF::entryPanel()
{
    QBoxLayout* record =
        ui::row({detail("PVInNr", [](const AutoDet& vehicle) { return recordNumberText(vehicle.PVInNr); }),
                 " / ", dateDetail("DataInS", &AutoDet::DataIn)});
    return ui::group("Luarea in evidenta",
                     ui::column({
                         ui::form({
                             {"P.V. Luare in evidenta nr.", record},
                             {"Data dobandirii", dateDetail("DataDobS", &AutoDet::DataDob)},
                             {"Act dobandire", detail("ActD", &AutoDet::ActD)},
                             {"Numar act", detail("NrActD", &AutoDet::NrActD)},
                         }),
                         ui::stretch,
                         ui::row({ListPVD, ui::stretch}),
                     }));
}

QWidget* TDetAutoF::removalPanel()
{
    QFormLayout* removal = ui::form({
        {"P.V. Scoatere din evidenta",
         ui::row({detail("PVOutNr", removalRecordNumber), " / ", dateDetail("DataOutS", &AutoDet::DataOut)})},
        {"Data instrainarii", dateDetail("DataInstrS", &AutoDet::DataInstr)},
        {"Act instrainare", detail("ActV", &AutoDet::ActV)},
        {"Numar act", detail("NrActV", &AutoDet::NrActV)},
        {"Certificat de radiere nr.", ui::row({detail("CertRad", &AutoDet::CertRad), "din data",
                                               dateDetail("CertRadDS", &AutoDet::CertRadD)})},
    });
    QWidget* newOwner =
        ui::group("Noul proprietar", ui::form({
                                         {"Nume si prenume", detail("NumeNou", &AutoDet::NumeNou)},
                                         {"Judet:", detail("JudNou", &AutoDet::JudNou)},
                                         {"Localitate:", detail("LocNou", &AutoDet::LocNou)},
                                         {"Adresa:", detail("AdrNou", &AutoDet::AdrNou)},
                                     }));
    return ui::group("Scoaterea din evidenta",
                     ui::column({ui::row({ui::grow(removal, 5), ui::grow(newOwner, 4)}),
                                 ui::row({ListPVV, ITL016B, ui::stretch})}));
}

// Creates the field and stores it with its reader, so showCurrent fills it with no further code.
// The returned pointer is a copy and stays valid when details_ grows and moves its pairs.
QLineEdit* TDetAutoF::detail(const QString& name, Reader read)
{
    return details_.emplace_back(ui::readOnlyEdit(name), std::move(read)).first;
}

QLineEdit* TDetAutoF::dateDetail(const QString& name, int AutoDet::*day)
{
    QLineEdit* field = detail(name, [day](const AutoDet& vehicle) { return vehicleDateText(vehicle.*day); });
    // The width is measured from a sample date in the field's own font, plus 16 pixels of room, so
    // it follows the font in use.
    return ui::sized(field, field->fontMetrics().horizontalAdvance("00.00.0000") + 16);
}

// Both members must be set before reload(), since loading uses IDGOS_ and showCurrent uses
// modificabil_ to enable the buttons.
void TDetAutoF::ShowAuto(Id IDGOS, bool Modificabil)
{
    IDGOS_ = IDGOS;
    modificabil_ = Modificabil;
    reload();
    run();
}

void TDetAutoF::reload(std::optional<Id> IDDETA)
{
    DetGrid->setRows(loadVehicles(db(), IDGOS_));
    // With no IDDETA given, the comparison with an empty optional is false for every row, so
    // nothing matches.
    DetGrid->locate([&](const AutoDet& vehicle) { return vehicle.IDDETA == IDDETA; });
    // Called outright, so fields and buttons match the new rows without depending on a change
    // notice from the grid.
    showCurrent();
}

void TDetAutoF::showCurrent()
{
    // Null when there is no current row; the fields are then emptied and every button that needs a
    // vehicle is disabled.
    const AutoDet* vehicle = DetGrid->current();
    for (const auto& [field, read] : details_) {
        field->setText(vehicle ? read(*vehicle) : QString());
        // Brings the start of a long text into view, as setText leaves the cursor at the end.
        field->setCursorPosition(0);
    }
    AddAuto->setEnabled(modificabil_);
    for (QPushButton* button : {EditAuto, DelAuto, ITL016B})
        button->setEnabled(modificabil_ && vehicle);
    ListPVD->setEnabled(vehicle);
    // The removal record needs a vehicle that has been removed, but not the right to change.
    // ITL016B above needs that right, although it also only writes a document.
    ListPVV->setEnabled(vehicle && isRemoved(*vehicle));
}

void TDetAutoF::AddAutoClick()
{
    if (refusedInClosedYear(settings()))
        return;
    // An empty result means nothing was stored, so the list and its current row are left as they
    // are.
    if (const auto added = desktop().window<TDetaliiAutoF>().add(IDGOS_))
        reload(added);
}

void TDetAutoF::EditAutoClick()
{
    if (refusedInClosedYear(settings()))
        return;
    // A copy, because reload() replaces the rows the pointer refers to while the IDDETA is still
    // needed to find the vehicle again.
    const AutoDet vehicle = *DetGrid->current();
    desktop().window<TDetaliiAutoF>().change(vehicle);
    reload(vehicle.IDDETA);
}

void TDetAutoF::DelAutoClick()
{
    if (refusedInClosedYear(settings()))
        return;
    const AutoDet vehicle = *DetGrid->current();
    if (!askBeforeHarm("Stergere Auto", "\nDoriti sa stergeti Auto selectat in tabel?"))
        return;
    const QString ROL = loadTaxpayer(db(), IDGOS_).ROL;
    deleteVehicle(db(), vehicle);
    // Reached only if deleteVehicle did not throw, so a failed deletion leaves no log line. The
    // text uses the copy taken above, as the stored vehicle is gone.
    logDone(session(), ROL, "Stergere Auto Dosar nr." + vehicle.NrDos);
    reload();
    // Moves to the last remaining row: with 5 vehicles before the deletion, 4 are left and the
    // position is 3.
    DetGrid->setPosition(DetGrid->count() - 1);
}

} // namespace zumiro
