/*
 * Edits one building row through four stacked pages, of which the owner's kind and the
 * classification pick the one shown. ShowCladire puts the given or a new row in building_, and
 * PregatesteCladire loads it into the controls. On confirmation check validates, saves what typed
 * builds, and leaves the saved row in building_, which ShowCladire then returns.
 */
#include "register/ui/buildings/building_dialog.h"

#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "platform/os/clock.h"
#include "register/rules/building_tax.h"
#include "register/rules/buildings.h"
#include "register/store/buildings.h"

#include <QStackedWidget>

namespace zumiro {

TCladAddF::TCladAddF(Desktop& desktop)
    : Dialog(desktop, "Cladiri"), PageControl1(ui::named(new QStackedWidget, "PageControl1"))
{
    // fields() relies on this order: 0 is a person's residential page, 1 a person's
    // non-residential one, 2 and 3 the same for a company.
    for (const bool naturalPerson : {true, false}) {
        for (const bool residential : {true, false})
            PageControl1->addWidget(pages_.emplace_back(new BuildingFields(naturalPerson, residential)));
    }

    QLabel* exitCaption = ui::label({}, "Iesita din evidenta la data de");
    QLabel* exitDocument = ui::label({}, "Document / Obs.");
    setHeading({}, Icon::House)->setObjectName("TitluT");
    setBody(ui::column({
        ui::row({"Clasificarea Cladirii", TipC1, MixtPanel, ui::stretch}),
        PageControl1,
        ui::group("Evidenta", ui::table({
                                  {"Dobandita la data de", DataDob, "Luata in evidenta la data de", DataIn,
                                   "Document / Obs.", ui::grow(ObsIn)},
                                  {DataVanzC, DataVanz, exitCaption, DataOut, exitDocument, ObsOut},
                              })),
        ui::form({{"Adresa", Adresa}}),
    }));
    addConfirm("MBut1");
    addCancel();
    askBeforeDroppingTyping();
    // Few buildings are sold: the box is ticked by hand, and Enter goes on from the entry to the address.
    skipOnEnter(DataVanzC);

    ui::onChange({TipC1, TipC2}, [this] { TipC1Change(); });
    // These start hidden to match the unticked box, and follow it from then on.
    for (QWidget* ofExit :
         std::initializer_list<QWidget*>{DataVanz, exitCaption, DataOut, exitDocument, ObsOut}) {
        ofExit->hide();
        ui::onChange(DataVanzC, [this, ofExit] { ofExit->setVisible(DataVanzC->isChecked()); });
    }
}

std::optional<Pag2> TCladAddF::ShowCladire(const Gospodar& owner, const std::optional<Pag2>& building)
{
    naturalPerson_ = isNaturalPerson(owner);
    isNew_ = !building;
    // Most buildings stand where their owner lives, so a new one starts in the zone and rank of the
    // owner's locality; they set its tax, and the clerk changes them for one that stands elsewhere.
    if (building)
        building_ = *building;
    else
        building_ =
            newBuilding(owner.IDGOS, zoneOfLocality(owner.SATUL, loadZones(db()), settings()), os::today());
    setHeading(isNew_ ? "Adaugare Cladire" : "Modificare cladire");
    PregatesteCladire();
    return run() ? std::optional(building_) : std::nullopt;
}

/// Every control is set, so that nothing is left of the building shown before.
void TCladAddF::PregatesteCladire()
{
    // Both combos list residential first, so the same index serves either. A non-residential part
    // of a mixed building sets TipC1 to 2 and TipC2 to 1; an ordinary non-residential building
    // sets them to 1 and 0.
    const int use = buildingUse(building_) == BuildingUse::Residential ? 0 : 1;
    const bool mixed = isMixedPart(building_);
    TipC1->setCurrentIndex(mixed ? 2 : use);
    TipC2->setCurrentIndex(mixed ? use : 0);
    ui::setItems(IDManual, QStringList("nu exista in lista") +
                               mixedBuildingNumbers(loadBuildings(db(), building_.IDGOS)));
    if (mixed)
        SelecteazaCombo(IDManual, QString::number(building_.IDMANUAL));
    // Called directly because a combo set to the index it already has reports no change, while the
    // owner's kind may differ from last time.
    TipC1Change();
    // All pages are loaded, not just the visible one, so that changing the classification still
    // shows this building's values.
    for (BuildingFields* page : pages_)
        page->load(building_, isNew_);

    const bool sold = isSold(building_);
    SetData(DataDob, building_.DATADOB);
    SetData(DataIn, building_.DATAIN);
    ObsIn->setText(building_.OBSIN);
    DataVanzC->setChecked(sold);
    // An unsold building gets today in the exit dates, ready for the box to be ticked, instead of
    // the notSold marker.
    SetData(DataVanz, sold ? building_.DATAVANZ : os::today());
    SetData(DataOut, sold ? building_.DATAOUT : os::today());
    ObsOut->setText(sold ? building_.OBSOUT : QString());
    Adresa->setText(building_.ADRESA);
}

BuildingFields& TCladAddF::fields() const
{
    // For a mixed building TipC1 stands at 2, which is no page offset, so TipC2 gives the use. A
    // company's non-residential part is 2 + 1, page 3.
    return *pages_[(naturalPerson_ ? 0 : 2) + (isMixed() ? TipC2 : TipC1)->currentIndex()];
}

void TCladAddF::TipC1Change()
{
    MixtPanel->setVisible(isMixed());
    PageControl1->setCurrentWidget(&fields());
}

// The dates must run in order: acquired, entered in the records, today. For a sold building the
// sale is at most today, and the exit lies between the later of the sale and PrimaZiAn() and
// today.
void TCladAddF::checkDates() const
{
    ui::require(DataIn->date() <= os::today(), DataIn, "Valoare incorecta!");
    ui::require(DataDob->date() <= DataIn->date(), DataDob, "Data incorecta!");
    if (DataVanzC->isChecked()) {
        ui::require(DataVanz->date() <= os::today(), DataVanz, "Data incorecta!");
        ui::require(DataOut->date() >= std::max(DataVanz->date(), PrimaZiAn()), DataOut, "Data incorecta!");
        // A buyer takes the building into the records on this day, and no entry lies in the future.
        ui::require(DataOut->date() <= os::today(), DataOut,
                    "Data iesirii din evidenta nu poate fi dupa ziua de azi!");
    }
}

Pag2 TCladAddF::typed() const
{
    // Starting from the stored row keeps the columns that the dialog does not ask for.
    Pag2 building = building_;
    fields().store(building, settings());
    building.MIXTA = isMixed() ? "X" : "";
    // The first entry, "nu exista in lista", is not a number and converts to 0, which stands for
    // no building chosen.
    building.IDMANUAL = isMixed() ? IDManual->currentText().toLongLong() : 0;

    const bool sold = DataVanzC->isChecked();
    building.DATADOB = DataDob->date();
    building.DATAIN = DataIn->date();
    building.OBSIN = CurataSpatii(ObsIn->text());
    // Unticking the box wipes an earlier sale: both dates return to notSold and the note is
    // emptied.
    building.DATAVANZ = sold ? DataVanz->date() : notSold;
    building.DATAOUT = sold ? DataOut->date() : notSold;
    building.OBSOUT = sold ? CurataSpatii(ObsOut->text()) : QString();
    building.ADRESA = CurataSpatii(Adresa->text());
    return building;
}

bool TCladAddF::check()
{
    fields().check();
    checkDates();
    // A change passes the row as it was loaded along with the new one. building_ is replaced only
    // after the save succeeds.
    building_ = isNew_ ? addBuilding(db(), typed()) : changeBuilding(db(), building_, typed());
    return true;
}

} // namespace zumiro
