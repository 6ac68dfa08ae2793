/*
 * Edits one vehicle of a taxpayer's file. Both add and change go through ShowDetaliiAuto, which
 * fills the fields with PregatesteAuto and runs the dialog; check then reads them back with typed,
 * tests them and stores the result. IDDETA_ is empty for a new vehicle until check receives its
 * key, and IDGOS_ names the file it belongs to. What showWhatApplies hides or disables has to
 * match what typed leaves out, so that values which no longer apply are not stored.
 */
#include "register/ui/vehicles/vehicle_dialog.h"

#include "core/rules/setting_keys.h"
#include "core/rules/texts.h"
#include "platform/base/dates.h"
#include "platform/os/clock.h"
#include "register/rules/vehicle_entry.h"
#include "register/rules/vehicle_types.h"
#include "register/store/vehicles.h"

namespace zumiro {
namespace {

// Vehicles keep their dates as whole day numbers. PregatesteAuto and fillRemoval convert them back
// with fromDayNumber.
int dayIn(const QDateEdit* picker)
{
    return static_cast<int>(dayNumber(picker->date()));
}

int wholeIn(const TNumericF* field)
{
    return static_cast<int>(field->whole());
}

// Zero is shown as an empty field: 0 gives no text, 2015 gives "2015".
void showNumber(TNumericF* field, std::int64_t number)
{
    field->setText(number == 0 ? QString() : QString::number(number));
}

// Replaces the items on each opening. Clearing an editable QComboBox also clears its text, so this
// has to run before setEditText.
void offer(QComboBox* list, const QStringList& texts)
{
    list->clear();
    UmpleCombo(list, texts);
}

} // namespace

TDetaliiAutoF::TDetaliiAutoF(Desktop& desktop) : Dialog(desktop, "Detalii Auto")
{
    for (const VehicleType& type : vehicleTypes())
        TipAutoE->addItem(type.text);
    TipAutoE->setMinimumContentsLength(50);
    MarcaE->addItems(vehicleMakes());
    Combus->addItems(vehicleFuels());
    JudNou->addItems(countyNames());

    // The heading starts empty, and ShowDetaliiAuto sets it for each run.
    setHeading({}, Icon::Car)->setObjectName("Label2");
    setBody(ui::row({
        ui::column({vehicleGroup(), entryGroup()}),
        ui::column({ui::grow(removalGroup()), ui::row({"Valoare achizitie (daca este peste 375 000 lei)",
                                                       Valoare, "lei", ui::stretch})}),
    }));
    addConfirm("MemoBut", "Memoreaza");
    addCancel();
    askBeforeDroppingTyping();

    // The fields stay where they are when one of these comes or goes.
    for (QWidget* optional : std::initializer_list<QWidget*>{NrInmatLab, NrInmat, HIBpeste50}) {
        QSizePolicy policy = optional->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        optional->setSizePolicy(policy);
    }
    // These three controls decide which other fields apply. A new dependency needs its control in
    // this list as well as a line in showWhatApplies.
    ui::onChange({Combus, Inmatric, PVOutC}, [this] { showWhatApplies(); });
    ui::onEnter(ObsE, [this] { EnterTab(); });
}

QWidget* TDetaliiAutoF::vehicleGroup()
{
    // The fields are members and are only arranged here. The plate number with its label, and the
    // box beside the fuel, come and go with showWhatApplies.
    return ui::group("Vehiculul",
                     ui::form({
                         {"Numar Dosar", ui::row({NrDosE, ui::stretch, "Scutire impozit %", Scutit})},
                         {"Tip Auto", TipAutoE},
                         {"Inmatriculat", ui::row({Inmatric, ui::stretch, NrInmatLab, NrInmat})},
                         {"Marca", MarcaE},
                         {"Combustibil", ui::row({ui::grow(Combus), HIBpeste50})},
                         {"Anul fabricatiei", ui::row({AnulF, ui::stretch, "Capacitate", CapacitE, "cmc"})},
                         {"EURO", ui::row({Euro, ui::stretch, "Tonaj", TonajE, "tone"})},
                         {"Serie Caroserie", SerieE},
                         {"Serie Motor", SerieME},
                         {"Observatii", ObsE},
                     }));
}

QWidget* TDetaliiAutoF::entryGroup()
{
    return ui::group("Luarea in evidenta",
                     ui::form({
                         {"P.V. Luare in evidenta nr.", ui::row({PVInNr, "din", DataIn, ui::stretch})},
                         {"Data dobandirii", DataDob},
                         {"Act de dobandire", ActDob},
                         {"numarul", NrActD},
                     }));
}

// A field added to this group also needs a place in fillRemoval, showWhatApplies and readRemoval,
// or it would keep the value of the previous vehicle, stay enabled without a removal, or not be
// stored.
QWidget* TDetaliiAutoF::removalGroup()
{
    return ui::group("Scoaterea din evidenta",
                     ui::column({
                         ui::row({PVOutC, PVOutNr, "din", DataOut}),
                         ui::form({
                             {"Data instrainarii", DataInstr},
                             {"Act de instrainare", ActV},
                             {"numarul", NrActV},
                             {"Certificat de radiere nr.", CertRad},
                             {"din", CertRadD},
                         }),
                         ui::group("Noul proprietar", ui::form({
                                                          {"Nume si prenume", NumeNou},
                                                          {"Judet", JudNou},
                                                          {"Localitatea", LocNou},
                                                          {"Adresa", AdrNou},
                                                      })),
                         ui::stretch,
                     }));
}

std::optional<Id> TDetaliiAutoF::add(Id IDGOS)
{
    const int today = static_cast<int>(dayNumber(os::today()));
    // Cleared so that check adds a vehicle instead of changing the one edited before, and so that
    // a cancelled dialog returns nothing.
    IDDETA_.reset();
    // Both dates start as today, which already satisfies checkDates.
    ShowDetaliiAuto("Adauga Auto", {.IDGOS = IDGOS,
                                    .NrDos = "0",
                                    .TipAuto = vehicleTypes().front().text,
                                    .Marca = vehicleMakes().front(),
                                    .Inmatric = inmatriculat,
                                    .DataIn = today,
                                    .DataDob = today});
    return IDDETA_;
}

void TDetaliiAutoF::change(const AutoDet& vehicle)
{
    // Having a key is what makes check change the stored vehicle instead of adding one.
    IDDETA_ = vehicle.IDDETA;
    ShowDetaliiAuto("Modificare Auto", vehicle);
}

void TDetaliiAutoF::ShowDetaliiAuto(const QString& title, const AutoDet& vehicle)
{
    PregatesteAuto(vehicle);
    setHeading(title);
    NrDosE->setFocus();
    // The result of run is not needed here, because add learns the outcome from IDDETA_.
    run();
}

void TDetaliiAutoF::PregatesteAuto(const AutoDet& vehicle)
{
    const VehicleActs acts = loadVehicleActs(db());
    // The lists of acts are read again for each vehicle and filled before the acts of this vehicle
    // are set as text below.
    offer(ActDob, acts.ActD);
    offer(ActV, acts.ActV);

    IDGOS_ = vehicle.IDGOS;
    NrDosE->setText(vehicle.NrDos);
    SelecteazaCombo(Scutit, QString::number(vehicle.Scutit));
    SelecteazaCombo(TipAutoE, vehicle.TipAuto);
    Inmatric->setCurrentIndex(vehicle.Inmatric);
    NrInmat->setText(vehicle.NrInmat);
    // Set as text and not by index, so a make that is missing from the list is still shown.
    MarcaE->setEditText(vehicle.Marca);
    SelecteazaCombo(Combus, vehicle.Combus);
    HIBpeste50->setChecked(vehicle.HIBpeste50 == u"X");
    showNumber(AnulF, vehicle.AnulF);
    CapacitE->setValoare(vehicle.Capacit);
    // The stored number is used as the index and is limited to the list. With five entries, a
    // stored 7 would select index 4 and a stored -1 index 0.
    Euro->setCurrentIndex(std::clamp(vehicle.Euro, 0, Euro->count() - 1));
    TonajE->setValoare(vehicle.Tonaj);
    SerieE->setText(vehicle.Serie);
    SerieME->setText(vehicle.SerieM);
    ObsE->setPlainText(vehicle.OBS);
    showNumber(PVInNr, vehicle.PVInNr);
    SetData(DataIn, fromDayNumber(vehicle.DataIn));
    SetData(DataDob, fromDayNumber(vehicle.DataDob));
    ActDob->setEditText(vehicle.ActD);
    NrActD->setText(vehicle.NrActD);
    Valoare->setValoare(vehicle.Valoare);

    const int today = static_cast<int>(dayNumber(os::today()));
    PVOutC->setChecked(isRemoved(vehicle));
    // A vehicle still in the records gets today's dates and otherwise blank removal fields. This
    // clears what the previous vehicle left there and gives sensible dates once the box is ticked.
    fillRemoval(isRemoved(vehicle) ? vehicle
                                   : AutoDet{.DataOut = today, .DataInstr = today, .CertRadD = today});
    // Called directly because a control set to the value it already had emits no change signal.
    showWhatApplies();
}

void TDetaliiAutoF::fillRemoval(const AutoDet& vehicle)
{
    showNumber(PVOutNr, vehicle.PVOutNr);
    SetData(DataOut, fromDayNumber(vehicle.DataOut));
    SetData(DataInstr, fromDayNumber(vehicle.DataInstr));
    ActV->setEditText(vehicle.ActV);
    NrActV->setText(vehicle.NrActV);
    CertRad->setText(vehicle.CertRad);
    SetData(CertRadD, fromDayNumber(vehicle.CertRadD));
    NumeNou->setText(vehicle.NumeNou);
    // Set as text, so a county that is not in the list is kept as it was stored.
    JudNou->setEditText(vehicle.JudNou);
    LocNou->setText(vehicle.LocNou);
    AdrNou->setText(vehicle.AdrNou);
}

void TDetaliiAutoF::showWhatApplies()
{
    HIBpeste50->setVisible(isHybridFuel(Combus->currentText()));
    // With no entry selected the index is -1, which hides the plate number just as an unregistered
    // vehicle does.
    NrInmatLab->setVisible(Inmatric->currentIndex() > neinmatriculat);
    NrInmat->setVisible(Inmatric->currentIndex() > neinmatriculat);
    for (QWidget* field : std::initializer_list<QWidget*>{PVOutNr, DataOut, DataInstr, ActV, NrActV, CertRad,
                                                          CertRadD, NumeNou, JudNou, LocNou, AdrNou})
        field->setEnabled(PVOutC->isChecked());
}

AutoDet TDetaliiAutoF::typed() const
{
    // The key is -1 while the vehicle is new. A hidden field is left out: a plate number typed
    // before switching to unregistered is stored as empty. The test is isHidden and not
    // !isVisible, because a widget also counts as not visible while its window is closed. With
    // nothing selected, the fuel becomes "-" and the registration index -1 is raised to
    // neinmatriculat.
    AutoDet vehicle{
        .IDGOS = IDGOS_,
        .IDDETA = IDDETA_.value_or(-1),
        .NrDos = CurataSpatii(NrDosE->text()),
        .TipAuto = TipAutoE->currentText(),
        .Marca = CurataSpatii(MarcaE->currentText()),
        .Combus = Combus->currentIndex() < 0 ? "-" : Combus->currentText(),
        .Euro = Euro->currentIndex(),
        .HIBpeste50 = !HIBpeste50->isHidden() && HIBpeste50->isChecked() ? "X" : "",
        .NrInmat = NrInmat->isHidden() ? QString() : CurataSpatii(NrInmat->text()),
        .Inmatric = std::max<int>(Inmatric->currentIndex(), neinmatriculat),
        .Valoare = Valoare->Valoare(),
        .AnulF = wholeIn(AnulF),
        .Capacit = wholeIn(CapacitE),
        .Serie = CurataSpatii(SerieE->text()),
        .SerieM = CurataSpatii(SerieME->text()),
        .OBS = CurataSpatii(ObsE->toPlainText()),
        .Tonaj = wholeIn(TonajE),
        .DataIn = dayIn(DataIn),
        .PVInNr = PVInNr->whole(),
        .PVOutNr = PVOutNr->whole(),
        .DataDob = dayIn(DataDob),
        .ActD = CurataSpatii(ActDob->currentText()),
        .NrActD = CurataSpatii(NrActD->text()),
        .Scutit = Scutit->currentText().toInt(),
    };
    // Without this condition, the dates that PregatesteAuto proposes would be stored for a vehicle
    // that was never removed.
    if (PVOutC->isChecked())
        readRemoval(vehicle);
    return vehicle;
}

// Must be called only when the removal box is ticked. Otherwise the removal members keep the
// defaults of AutoDet.
void TDetaliiAutoF::readRemoval(AutoDet& vehicle) const
{
    vehicle.DataOut = dayIn(DataOut);
    vehicle.DataInstr = dayIn(DataInstr);
    vehicle.ActV = CurataSpatii(ActV->currentText());
    vehicle.NrActV = CurataSpatii(NrActV->text());
    vehicle.CertRad = CertRad->text();
    vehicle.CertRadD = dayIn(CertRadD);
    vehicle.NumeNou = CurataSpatii(NumeNou->text());
    vehicle.JudNou = CurataSpatii(JudNou->currentText());
    vehicle.LocNou = CurataSpatii(LocNou->text());
    vehicle.AdrNou = CurataSpatii(AdrNou->text());
}

bool TDetaliiAutoF::check()
{
    // The same reading of the fields is tested and then stored.
    const AutoDet vehicle = typed();
    ui::require(TipAutoE->currentIndex() >= 0, TipAutoE, "Nu ati ales Tip Auto!");
    // The type is compared with the capacity, and the message points at the type even when the
    // capacity is the wrong one of the two.
    ui::require(capacityFitsType(vehicle.TipAuto, vehicle.Capacit), TipAutoE, "Tip Auto incorect!");
    ui::require(capacityAllowsExemption(vehicle), Scutit,
                "Cf.OUG 9/2026 art.VII alin.5,\nCapacitatea cilindrica trebuie sa fie sub 2000 cmc!");
    checkDates();
    // This rule spans the whole file, so the taxpayer's vehicles are loaded at the moment of
    // saving.
    ui::require(!isSecondExemption(vehicle, loadVehicles(db(), IDGOS_)), Scutit,
                "Nu puteti avea doua masini scutite!");

    // After an addition IDDETA_ holds the new key, which add returns to its caller. If storing
    // throws, it stays empty and the vehicle still counts as new.
    if (IDDETA_)
        changeVehicle(db(), vehicle);
    else
        IDDETA_ = addVehicle(db(), vehicle);
    return true;
}

// Keeps the dates in order: acquisition no later than entry, and entry no later than today. With
// entry on 5 March and today 10 March, an acquisition on 5 March passes and one on 6 March is
// refused.
void TDetaliiAutoF::checkDates() const
{
    const QString problem = "Data incorecta!";
    ui::require(DataIn->date() <= os::today(), DataIn, problem);
    ui::require(DataDob->date() <= DataIn->date(), DataDob, problem);
    // The removal dates are not stored while the box is clear, so they are not tested either.
    if (!PVOutC->isChecked())
        return;
    // Both ends are allowed: with the same entry and today, a removal on 5 or 10 March passes, and
    // one on 4 or 11 March does not.
    for (QDateEdit* leaving : {DataOut, DataInstr})
        ui::require(leaving->date() >= DataIn->date() && leaving->date() <= os::today(), leaving, problem);
}

} // namespace zumiro
