/*
 * Lets the user type one debit or decrease document on a form whose middle part changes with the
 * chosen tax. The index of `ImpozitBox` drives everything: it picks the page, it is read as the
 * `DebitTax`, and through `landPage` it decides which fields are filled, checked and handed out.
 * `showWhatApplies` brings the form in line after every change of a deciding box and before each
 * showing. `typed` leaves out what does not count for the chosen tax and category, and `check`
 * builds on that.
 */
#include "register/ui/debits/debit_dialog.h"

#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "core/ui/levy_nomenclator.h"
#include "platform/os/clock.h"
#include "register/rules/debit_vehicles.h"

#include <QStackedWidget>

namespace zumiro {
namespace {

/// The width of Debit::VAL.
constexpr int quantityLength = 10;

const char* const buildingsExplanation =
    "   Deoarece cladirile dobandite sau instrainate in cursul anul se iau in evidenta incepand cu anul "
    "urmator, pentru a opera dobandirea sau instrainarea unui imobil, procedati astfel:\n"
    "     - VANZARI/DEMOLARI:  mergeti la Cladiri, selectati cladirea care se instraineaza, apasati Modifica "
    "cladire si treceti Data instrainarii (de pe doc.justificativ) si Data iesirii din evidenta\n"
    "     - CUMPARARI/CONSTRUIRI: mergeti la Cladiri si Adaugati cladirea, cu DATA luarii in evidenta data de "
    "azi. Daca acea cladire a fost operata ca Vanduta la alt ROL, o puteti lua automat de la butonul "
    "Cumparare cladire.";

} // namespace

TAddImpozit::TAddImpozit(Desktop& desktop)
    : Dialog(desktop, "Impozite"),
      pages_(new QStackedWidget),
      CladExplic(ui::named(ui::note(buildingsExplanation), "CladExplic"))
{
    // The order matters: `tax` casts the index to `DebitTax` and `showWhatApplies` uses it as the
    // page number, so these items, the enum and the pages in `addPages` must be changed together.
    ImpozitBox->addItems({impozitCladiri, impozitIntravilan, impozitExtravilan, impozitTransport});
    DOCJUS->addItem("SUPERFICII");
    // With no validator the box takes free text besides the one item offered.
    DOCJUS->setValidator(nullptr);
    addPages();

    setHeading({}, Icon::Document)->setObjectName("Label2");
    setBody(ui::column({
        ui::form({
            {"Din data de", DINDATA},
            {"Denumire impozit", ImpozitBox},
            {"Categoria", CategBox},
            {"Explicatii", DOCJUS},
            {"Numarul", ui::row({Label18, Nr, ui::stretch})},
        }),
        ui::group({}, pages_),
        ui::row({ui::stretch, ui::valueLabel({}, "Valoare debit"), SUMA, "lei"}),
    }));
    addButton("Button2", "Coduri clasificare", Icon::List,
              [this] { this->desktop().window<TFClasificare>().ArataNomenclator(); });
    addConfirm();
    addCancel();
    askBeforeDroppingTyping();
    // These four boxes decide which page, labels and quantity fields apply, so a change in one of
    // them reworks the form.
    ui::onChange({ImpozitBox, CategBox, intravilan_.category, ITMCategBox}, [this] { showWhatApplies(); });
}

// Adds the pages in the order of the items in `ImpozitBox`: buildings, the two kinds of land,
// vehicles. A new tax needs its page at the same position.
void TAddImpozit::addPages()
{
    const auto land = [](const LandPage& page, ui::Item unit) {
        return ui::form({
            {"Categoria de folosinta", page.category},
            {"Zona", ui::row({page.zone, ui::stretch})},
            {"Suprafata", ui::row({page.area, unit, ui::stretch})},
        });
    };
    pages_->addWidget(ui::panel({}, CladExplic));
    pages_->addWidget(ui::panel({}, land(intravilan_, UMLab)));
    pages_->addWidget(ui::panel({}, land(extravilan_, "ha")));
    pages_->addWidget(ui::panel({}, ui::form({
                                        {"Vehiculul", ITMCategBox},
                                        {"Capacitatea", ui::row({Capac, UM5, ui::stretch})},
                                        {"Bucati", BucE},
                                    })));
    // Room for the explanation, so that the window keeps its size from page to page.
    const QFontMetrics letters = CladExplic->fontMetrics();
    pages_->setFixedSize(85 * letters.averageCharWidth(), 9 * letters.lineSpacing());
}

void TAddImpozit::GolesteImpozit()
{
    DINDATA->setDate(os::today());
    DOCJUS->clearEditText();
    for (TNumericF* number : {SUMA, intravilan_.area, extravilan_.area, Capac, BucE})
        number->setValoare(0);
    // Both zones go back to the one kept in the settings under `ComboBox2`.
    for (QComboBox* zone : {intravilan_.zone, extravilan_.zone})
        SelecteazaCombo(zone, settings().text("ComboBox2"));
}

void TAddImpozit::fill(const DescriereDebit& document)
{
    SetData(DINDATA, document.DINDATA);
    // Has to come before `landPage` is asked below, since that reads the tax from this box.
    ImpozitBox->setCurrentIndex(static_cast<int>(document.tax));
    SelecteazaCombo(CategBox, document.CATEG);
    DOCJUS->setEditText(document.DOCJUS);
    Nr->setValoare(document.NR);
    SUMA->setValoare(document.amount);
    // Only the page of the document's own tax is filled; the others keep what `GolesteImpozit`
    // left in them.
    if (const LandPage* page = landPage()) {
        page->category->setCurrentIndex(document.category);
        SelecteazaCombo(page->zone, document.zone);
        page->area->setValoare(document.area);
    } else if (document.tax == DebitTax::Vehicles) {
        ITMCategBox->setCurrentIndex(document.category);
        Capac->setValoare(document.capacity);
        BucE->setValoare(document.pieces);
    }
}

bool TAddImpozit::ShowDebit(const QString& title)
{
    setHeading(title);
    // Filling the form with the values it already had need not set off a change, so the page and
    // labels are brought up to date here.
    showWhatApplies();
    return run();
}

const TAddImpozit::LandPage* TAddImpozit::landPage() const
{
    return tax() == DebitTax::Intravilan   ? &intravilan_
           : tax() == DebitTax::Extravilan ? &extravilan_
                                           : nullptr;
}

void TAddImpozit::showWhatApplies()
{
    // With no tax chosen the index is -1, which is raised to 0 so that the first page shows.
    pages_->setCurrentIndex(std::max(ImpozitBox->currentIndex(), 0));
    CladExplic->setVisible(tax() == DebitTax::Buildings && movesProperty());
    Label18->setText(isDecrease(CategBox->currentText()) ? "BS" : "BD");
    // Only the first category of this land is measured in square metres; the others, and an empty
    // choice, show hectares.
    UMLab->setText(intravilan_.category->currentIndex() == 0 ? "mp" : "ha");

    const int category = ITMCategBox->currentIndex();
    // With no category chosen an empty vehicle stands in, since -1 must not index the list.
    const DebitVehicle vehicle = category < 0 ? DebitVehicle() : debitVehicles()[category];
    ui::showField(Capac, !vehicle.capacityKey.isEmpty());
    ui::showField(BucE, !vehicle.piecesKey.isEmpty());
    UM5->setText(vehicle.text == u"Vapoare" ? "total tdw" : "cmc");
}

// Reads the form into a document. Quantities are taken only where they count, so a number left in
// a field from an earlier choice does not slip in: 250 typed as `Intravilan` area is dropped when
// the category is not a purchase or sale.
DescriereDebit TAddImpozit::typed() const
{
    DescriereDebit document{.DINDATA = DINDATA->date(),
                            .tax = tax(),
                            .CATEG = CategBox->currentText(),
                            .DOCJUS = CurataSpatii(DOCJUS->currentText()),
                            .NR = Nr->whole(),
                            .amount = SUMA->Valoare()};
    if (const LandPage* page = landPage()) {
        document.category = page->category->currentIndex();
        document.zone = page->zone->currentText();
        // For `Extravilan` the area is taken whatever the category.
        if (movesProperty() || tax() == DebitTax::Extravilan)
            document.area = page->area->Valoare();
    } else if (tax() == DebitTax::Vehicles) {
        document.category = ITMCategBox->currentIndex();
        if (movesProperty()) {
            document.capacity = Capac->Valoare();
            document.pieces = BucE->Valoare();
        }
    }
    return document;
}

// Goes from the general choices to the fields of the chosen page. The helpers return nothing, so
// this relies on a failed `ui::require` not coming back; otherwise the final `return true` would
// be reached.
bool TAddImpozit::check()
{
    ui::require(tax() != DebitTax::Unknown, ImpozitBox, "Nu ati ales impozitul!");
    ui::require(CategBox->currentIndex() >= 0, CategBox, "Nu ati ales categoria!");
    // Purchases and sales of buildings are turned away here, whatever else was typed, and the user
    // is sent to the explanation that `showWhatApplies` displays in this very case.
    if (tax() == DebitTax::Buildings && movesProperty()) {
        showError(
            "Cumparari/Vanzari Cladiri",
            "\nVanzarile si Cumpararile de cladiri nu se opereaza de aici!\nCititi explicatia de pe ecran!");
        return false;
    }
    if (const LandPage* page = landPage())
        checkLand(*page);
    else if (tax() == DebitTax::Vehicles)
        checkVehicle();
    // Zero passes; only a negative amount is refused.
    ui::require(SUMA->Valoare() >= 0, SUMA, "Valoarea Impozitului (Debitului) nu poate fi negativa!");
    return true;
}

void TAddImpozit::checkLand(const LandPage& page) const
{
    // Taken from `typed` and not from the field, so that the tests below see the area that would
    // be stored, not one that `typed` drops.
    const Fixed area = typed().area;
    ui::require(page.category->currentIndex() >= 0, page.category, "Nu ati ales categoria!");
    ui::require(page.zone->currentIndex() >= 0, page.zone, "Nu ati ales zona!");
    // An area is demanded only for a purchase or sale of `Intravilan` land. `Extravilan` may have
    // 0, and so may the other categories.
    ui::require(area > 0 || !movesProperty() || tax() == DebitTax::Extravilan, page.area,
                "Lipseste Suprafata!");
    // Counts the characters of the text, the decimal point included, against the width of the
    // column: 12345.6789 has 10 and just fits.
    ui::require(area.toString().size() <= quantityLength, page.area, "Suprafata are prea multe cifre!");
}

void TAddImpozit::checkVehicle() const
{
    ui::require(ITMCategBox->currentIndex() >= 0, ITMCategBox, "Nu ati ales categoria!");
    // `typed` leaves out the capacity and the pieces for the other categories, so there is nothing
    // more to check.
    if (!movesProperty())
        return;
    // A field hidden by `showWhatApplies` does not apply to this vehicle and may stay at 0.
    ui::require(Capac->isHidden() || Capac->Valoare() > 0, Capac, "Lipseste Capacitatea!");
    ui::require(BucE->isHidden() || BucE->Valoare() > 0, BucE, "Lipseste Cantitatea (buc.)!");
}

} // namespace zumiro
