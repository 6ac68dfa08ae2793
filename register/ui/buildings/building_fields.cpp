/*
 * Builds one entry page for a kind of owner and a use, and moves a building row into its fields
 * and back. The constructor makes only the fields that the page needs, so load, check and store
 * look at naturalPerson_ or at a pointer before touching the rest. isEvaluated decides alike
 * whether the evaluation is enabled, checked and stored.
 */
#include "register/ui/buildings/building_fields.h"

#include "core/rules/edition.h"
#include "core/rules/setting_keys.h"
#include "core/rules/settings.h"
#include "platform/os/clock.h"
#include "register/rules/buildings.h"

namespace zumiro {
namespace {

// The position is what the row keeps, plus one: "Cladire-Anexa" is at 1 and is stored as
// DESTINATIE 2. Reordering the list would change the meaning of saved rows.
const QStringList destinations = {"Cladire", "Cladire-Anexa", "Subsol, Demisol, Mansarda locuita",
                                  "Subsol, Demisol, Mansarda nelocuita"};
const QStringList noYes = {"NU", "DA"};

// The lowest year accepted in Anul; the highest is AnFiscal.
constexpr int earliestYear = 1200;
/// What stands in ANUL for a company's building, whose age does not count.
constexpr int yearNotAsked = 1500;

} // namespace

BuildingFields::BuildingFields(bool naturalPerson, bool residential)
    : naturalPerson_(naturalPerson), residential_(residential)
{
    setObjectName(QString(naturalPerson ? "PF" : "PJ") + (residential ? "R" : "N"));
    // Pages are numbered 1 and 2 for a person, 3 and 4 for a company, residential first. The
    // number ends the field names, as in ValoareN4.
    const QString page = QString::number((naturalPerson ? 1 : 3) + (residential ? 0 : 1));

    Destinatie = ui::combo("Destinatie" + page, destinations);
    std::vector<ui::Item> items = {ui::row({"Destinatia cladirii", Destinatie, ui::stretch})};
    if (naturalPerson)
        items.push_back(makeAreaFields(page));
    // Only a person's residential page goes without these fields; DataEval stays null there, so
    // isEvaluated is false.
    if (!naturalPerson || !residential)
        items.push_back(makeEvaluationFields(page));
    items.push_back(ui::stretch);
    ui::fill(this, ui::column(items));
}

QWidget* BuildingFields::makeAreaFields(const QString& page)
{
    SuprafD = ui::sized(ui::numericF("SuprafD" + page, 8, 2, 11), 110);
    Anul = ui::sized(ui::numericF("Anul" + page, 4, 0), 60);
    CodMat = ui::combo("CodMat" + page, buildingMaterials);
    CodMat->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CuUtil = ui::combo("CuUtil" + page, noYes);
    Zona = ui::combo("Zona" + page, zoneNames);
    Rang = ui::combo("Rang" + page, rankNames);
    Apt8 = ui::checkBox("Apt8" + page, "Situata in bloc cu mai mult de 3 niveluri si 8 apartamente");
    return ui::group("Constructia",
                     ui::form({
                         {"Suprafata desfasurata - mp",
                          ui::row({SuprafD, ui::stretch, "Anul finalizarii constructiei", Anul})},
                         {"Materialul constructiei", CodMat},
                         {"", ui::row({"Cu instalatii de apa, canalizare, electrice si incalzire (cumulativ)",
                                       CuUtil, ui::stretch})},
                         {"Situata in:", ui::row({"Zona", Zona, "Rangul", Rang, ui::stretch, Apt8})},
                     }));
}

QWidget* BuildingFields::makeEvaluationFields(const QString& page)
{
    DataEval = ui::dateEdit("DataEval" + page);
    Valoare = ui::sized(ui::numericF((residential_ ? "ValoareJR" : "ValoareN") + page, 8, 2, 11), 110);
    std::vector<ui::Item> items = {"Data evaluarii", DataEval, "Valoarea evaluata - lei", Valoare,
                                   ui::stretch};
    // Only a person may declare the building not evaluated. On a company's page Neeval stays null
    // and the evaluation is required.
    if (naturalPerson_) {
        Neeval = ui::checkBox("Neeval" + page, "Nu este evaluata");
        ui::onChange(Neeval, [this] { Neeval2Click(); });
        items.insert(items.begin(), Neeval);
    }
    if (!residential_) {
        ActAgr = ui::combo("ActAgr" + page, noYes);
        items.insert(items.end(), {"Se desfasoara activitate agricola", ActAgr});
    }
    return ui::group("Evaluarea", ui::row(items));
}

void BuildingFields::Neeval2Click()
{
    DataEval->setEnabled(isEvaluated());
    Valoare->setEnabled(isEvaluated());
}

/// An imported value that a list lacks is shown as the one that is taxed the same.
void BuildingFields::load(const Pag2& building, bool isNew)
{
    Destinatie->setCurrentIndex(building.DESTINATIE - 1);
    if (naturalPerson_) {
        SuprafD->setValoare(building.SUPRAFD);
        Anul->setValoare(building.ANUL);
        // Any CODMAT other than 0 selects the second entry, so 3 shows the same as 1.
        CodMat->setCurrentIndex(building.CODMAT != 0);
        CuUtil->setCurrentIndex(building.CUUTIL == u"DA");
        // findText gives -1 for an unknown zone, which would leave the combo blank; max turns it
        // into the first entry. The rank is likewise held within its list.
        Zona->setCurrentIndex(std::max(0, Zona->findText(building.ZONA)));
        Rang->setCurrentIndex(std::clamp(building.RANG, 0, Rang->count() - 1));
        Apt8->setChecked(building.APT8 == u"DA");
    }
    // DataEval and Valoare are made together, so testing one covers both.
    if (DataEval) {
        SetData(DataEval, building.DATAEVAL);
        Valoare->setValoare(residential_ ? building.VALOAREJR : building.VALOAREN);
    }
    // Reads the date back from the control, so it must follow SetData. A date up to the day after
    // notEvaluated ticks the box, except for a new building, which starts unticked.
    if (Neeval)
        Neeval->setChecked(!isNew && DataEval->date() <= notEvaluated.addDays(1));
    if (ActAgr)
        ActAgr->setCurrentIndex(building.ACTAGR == u"DA");
}

void BuildingFields::check() const
{
    if (naturalPerson_) {
        ui::require(SuprafD->Valoare() >= 1, SuprafD, "Suprafata incorecta!");
        ui::require(Anul->whole() >= earliestYear && Anul->whole() <= AnFiscal, Anul, "Anul este incorect!");
    }
    if (isEvaluated()) {
        const QDate day = DataEval->date();
        // The evaluation cannot lie in the future. The lower limit, notEvaluated, applies only to
        // a person's page.
        ui::require(day <= os::today() && (!naturalPerson_ || day >= notEvaluated), DataEval,
                    "Data evaluarii este incorecta!");
        ui::require(Valoare->Valoare() >= 1, Valoare, "Valoare incorecta!");
    }
}

void BuildingFields::store(Pag2& building, const Settings& settings) const
{
    // Without an evaluation the value is 0 and the date notEvaluated, which load recognises and
    // shows as a ticked box.
    const Lei value = isEvaluated() ? Valoare->Valoare() : 0;
    building.TIPC = residential_ ? "R" : "N";
    building.DESTINATIE = Destinatie->currentIndex() + 1;
    building.DATAEVAL = isEvaluated() ? DataEval->date() : notEvaluated;
    // The value goes into the column of the page's use and the other is zeroed, so a change of use
    // leaves no old value behind. A non-residential 50000 gives VALOAREN 50000 and VALOAREJR 0.
    building.VALOAREJR = residential_ ? value : 0;
    building.VALOAREN = residential_ ? 0 : value;
    building.ACTAGR = ActAgr ? ActAgr->currentText() : "NU";

    if (naturalPerson_) {
        building.SUPRAFD = SuprafD->Valoare();
        building.ANUL = int(Anul->whole());
        building.CODMAT = CodMat->currentIndex();
        building.CUUTIL = CuUtil->currentText();
        building.ZONA = Zona->currentText();
        building.RANG = Rang->currentIndex();
        building.APT8 = Apt8->isChecked() ? "DA" : "NU";
    } else {
        // A company's page has no area fields, so these columns get fixed values, and zone and
        // rank come from a new building in the default zone. This also overwrites what a person's
        // page may have left there.
        const Pag2 blank = newBuilding(building.IDGOS, defaultZone(settings), os::today());
        building.SUPRAFD = 0;
        building.ANUL = yearNotAsked;
        building.CODMAT = 0;
        building.CUUTIL = "NU";
        building.ZONA = blank.ZONA;
        building.RANG = blank.RANG;
    }
}

} // namespace zumiro
