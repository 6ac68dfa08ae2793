/*
 * Edits the header of a taxpayer's file, whether new or already stored. ArataGospodarie copies the
 * taxpayer into the fields and runs the dialog, typed reads the fields back into a fresh Gospodar,
 * and check validates that and stores it. IDGOS_ steers the whole path: 0 means a new file, and
 * check replaces it with the key that addTaxpayer gives. Nothing is written until the required
 * fields have passed and the user has accepted each warning.
 */
#include "register/ui/taxpayer_dialog.h"

#include "core/rules/codes.h"
#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "register/rules/observations.h"
#include "register/store/taxpayers.h"

namespace zumiro {
namespace {

/// An imported percentage that the list lacks is offered too, or saving would cancel it.
void showExemption(QComboBox* list, Fixed percent)
{
    // A stored 30, for example, is offered beside 0, 25, 50 and 100 and comes up selected.
    ui::setItems(list, {"0", "25", "50", "100"});
    UmpleCombo(list, {percent.toString()});
    SelecteazaCombo(list, percent.toString());
}

// Fills an editable list and shows a text that need not be in it. The old items are cleared
// because the dialog can be opened many times, and the edit text is set last so that a value
// missing from the list still appears.
void showAmong(QComboBox* list, const QStringList& items, const QString& text)
{
    list->clear();
    UmpleCombo(list, items);
    SelecteazaCombo(list, text);
    list->setEditText(text);
}

} // namespace

// The title is left empty because ArataGospodarie sets it for each run, for adding or for
// changing.
TAddGosF::TAddGosF(Desktop& desktop) : Dialog(desktop, {})
{
    QWidget* identity = ui::group("Identificare", ui::form({
                                                      {"Localitatea", SatCombo},
                                                      {"Nr.ROL unic", ROLEd},
                                                      {"Cap de gospodarie", CapGosp},
                                                      {"CNP / CUI", CNP1},
                                                      {"Strada", Strada},
                                                      {"Adresa", Adresa},
                                                      {"Mostenitori", Most},
                                                      {"Numar de persoane", NrPers},
                                                      {"Observatii", Obs},
                                                  }));
    setBody(ui::row({
        identity,
        ui::column({
            ui::group("Contribuabil", ui::form({{"Tip persoana", TipEd}, {"Fara majorari", FaraMaj}})),
            ui::group("Scutiri %", ui::form({
                                       {"Cladiri, cladiri anexe", SCCLAD},
                                       {"Teren intravilan", SCTI},
                                       {"Teren curti - constructii", SCCC},
                                       {"Teren extravilan", SCTE},
                                   })),
            ui::group("Note de plata", ui::form({{"Indicativ operator", IndOp}})),
            ui::stretch,
        }),
    }));
    addConfirm("BitBtn1");
    addCancel();
    askBeforeDroppingTyping();
}

std::optional<Id> TAddGosF::ArataGospodarie(const Gospodar& taxpayer, const QStringList& localities)
{
    IDGOS_ = taxpayer.IDGOS;
    // Left empty for a new file, so a locality merely proposed for it is not excused from the zone
    // question.
    storedLocality_ = IDGOS_ == 0 ? QString() : taxpayer.SATUL;
    setWindowTitle(IDGOS_ == 0 ? "Adaugare gospodarie" : "Modificare gospodarie");
    setHeading(windowTitle(), Icon::User);
    PregatesteGospodarie(taxpayer, localities);
    // The key is read after run returns, when check has already replaced the 0 of a new file. A
    // cancelled dialog gives nothing.
    return run() ? std::optional(IDGOS_) : std::nullopt;
}

void TAddGosF::PregatesteGospodarie(const Gospodar& taxpayer, const QStringList& localities)
{
    const TaxpayerSuggestions suggestions = loadTaxpayerSuggestions(db());
    showAmong(SatCombo, localities, taxpayer.SATUL);
    // Completion draws on the same zone localities that isKnownLocality accepts without a
    // question.
    ui::completeFrom(SatCombo, zoneLocalities(db()));
    // Only a new file is given the next roll number. An existing one keeps its own, even when that
    // is empty.
    ROLEd->setText(taxpayer.IDGOS == 0 ? suggestions.nextRoll : taxpayer.ROL);
    CapGosp->setText(taxpayer.NUMEP);
    CNP1->setText(taxpayer.CNP);
    showAmong(Strada, suggestions.streets, taxpayer.STRADA);
    Adresa->setText(taxpayer.ADRESA);
    Most->setPlainText(taxpayer.MOST.trimmed());
    NrPers->setValoare(taxpayer.NRPERS);
    Obs->setPlainText(observationsOf(taxpayer));
    SelecteazaCombo(TipEd, taxpayer.TIP);
    // The comparison gives index 0 or 1, which matches the order "NU", "DA". Any stored value
    // other than "DA" is shown as "NU".
    FaraMaj->setCurrentIndex(taxpayer.NOTAX == u"DA");
    // The value is set whether or not the field is shown, because typed reads it in both cases.
    ui::showField(FaraMaj, settings().FaraMajorari);
    showExemption(SCCLAD, taxpayer.SCCLAD);
    showExemption(SCTI, taxpayer.SCTI);
    showExemption(SCCC, taxpayer.SCCC);
    showExemption(SCTE, taxpayer.SCTE);
    showAmong(IndOp, suggestions.indicators, taxpayer.INDOP);
}

/// SCAUTO stays 0: each vehicle has its own exemption.
Gospodar TAddGosF::typed() const
{
    // Text that does not parse as a number counts as 0, that is, no exemption.
    const auto percent = [](QComboBox* list) { return Fixed::parse(list->currentText()).value_or(0); };
    Gospodar taxpayer = {.IDGOS = IDGOS_,
                         .SATUL = CurataSpatii(SatCombo->currentText()),
                         .ROL = CurataSpatii(ROLEd->text()),
                         .NUMEP = CurataSpatii(CapGosp->text()),
                         .CNP = CNP1->text().trimmed(),
                         .STRADA = CurataSpatii(Strada->currentText()),
                         .ADRESA = CurataSpatii(Adresa->text()),
                         .MOST = CurataSpatii(Most->toPlainText()),
                         .NRPERS = int(NrPers->whole()),
                         .TIP = TipEd->currentText(),
                         .SCCLAD = percent(SCCLAD),
                         .SCCC = percent(SCCC),
                         .SCTI = percent(SCTI),
                         .SCTE = percent(SCTE),
                         .NOTAX = FaraMaj->currentText(),
                         .INDOP = CurataSpatii(IndOp->currentText())};
    // Counterpart of observationsOf in PregatesteGospodarie. The two have to agree on how the text
    // is kept in the row, or it would change between opening and saving.
    setObservations(taxpayer, CurataSpatii(Obs->toPlainText()));
    return taxpayer;
}

bool TAddGosF::check()
{
    // One reading of the fields serves the tests, the warnings and the save, so what is stored is
    // exactly what was checked.
    const Gospodar taxpayer = typed();
    ui::require(!taxpayer.SATUL.isEmpty(), SatCombo, "Lipseste Localitatea!");
    ui::require(!taxpayer.ROL.isEmpty(), ROLEd, "Numar de ROL incorect!");
    // The code may be missing, but one that is given must pass either as a CNP or as a CUI.
    ui::require(taxpayer.CNP.isEmpty() || CNP1->Corect() || VerificaCUI(taxpayer.CNP), CNP1,
                "CNP / CUI incorect!");
    ui::require(!taxpayer.NUMEP.isEmpty(), CapGosp, "Lipseste Capul de gospodarie!");
    // Questions come after the required fields, so the user does not answer them for an entry that
    // would be refused anyway.
    if (!passesWarnings(taxpayer))
        return false;

    // If adding throws, IDGOS_ stays 0 and another try still adds a new file instead of changing
    // one.
    if (IDGOS_ == 0)
        IDGOS_ = addTaxpayer(db(), taxpayer);
    else
        changeTaxpayer(db(), taxpayer);
    return true;
}

/// A locality outside the zone table is most often a slip of the keyboard, and its buildings and land
/// would be classified by the default zone.
bool TAddGosF::isKnownLocality(const QString& locality)
{
    // The tests stop at the first that holds. A file stored under "DEAL" and typed as "deal"
    // passes without a question, and so does any locality of the zone table. For a new file the
    // first test cannot match, since check has already refused an empty locality.
    return locality.compare(storedLocality_, Qt::CaseInsensitive) == 0 ||
           zoneLocalities(db()).contains(locality, Qt::CaseInsensitive) ||
           askBeforeHarm("Verificare localitate",
                         QString("Localitatea %1 nu exista in definirea zonelor!\nContinuati memorarea ?")
                             .arg(locality),
                         TipMesaj::Atentie);
}

// Asks about the locality, the roll number and the code, in that order. The first refusal ends the
// questions and makes check return false before anything is stored.
bool TAddGosF::passesWarnings(const Gospodar& taxpayer)
{
    if (!isKnownLocality(taxpayer.SATUL)) {
        SatCombo->setFocus();
        return false;
    }
    const auto [sameRoll, sameCode] = findClashes(db(), taxpayer);
    if (sameRoll && !askBeforeHarm("Verificare numar de ROL",
                                   "Numarul unic de ROL exista deja!\nContinuati in halul asta?! ;)",
                                   TipMesaj::Atentie)) {
        ROLEd->setFocus();
        return false;
    }
    // With no clash of codes this is true without a question. Otherwise the answer decides.
    return !sameCode || askBeforeHarm("Verificare CNP",
                                      QString("Acest CNP mai exista la ROL %1\n%2 !\nContinuati memorarea ?")
                                          .arg(sameCode->ROL, sameCode->NUMEP),
                                      TipMesaj::Atentie);
}

} // namespace zumiro
