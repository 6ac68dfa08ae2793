/*
 * Declares the entry form for one vehicle. add() starts from a taxpayer's IDGOS and hands back the
 * IDDETA of the new vehicle, while change() starts from an existing AutoDet; IDDETA_ tells the two
 * cases apart. Helpers that take a const AutoDet go from the record towards the form, and typed()
 * and readRemoval() go from the form back to a record.
 */
#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// One vehicle, typed, checked and stored. A failed write leaves the dialog open.
class TDetaliiAutoF : public Dialog {
public:
    explicit TDetaliiAutoF(Desktop& desktop);

    /// Gives the IDDETA of the new vehicle, if the user stored one.
    std::optional<Id> add(Id IDGOS);
    // Gives no result, so a caller cannot tell a stored change from an abandoned one;
    // TDetAutoF::EditAutoClick reloads its list in both cases.
    void change(const AutoDet& vehicle);

private:
    bool check() override;
    void ShowDetaliiAuto(const QString& title, const AutoDet& vehicle);
    void PregatesteAuto(const AutoDet& vehicle);
    void fillRemoval(const AutoDet& vehicle);
    AutoDet typed() const;
    // Writes into the caller's vehicle instead of returning a new one, so the other columns must
    // already be filled or be filled separately.
    void readRemoval(AutoDet& vehicle) const;
    void checkDates() const;
    void showWhatApplies();

    QWidget* vehicleGroup();
    QWidget* entryGroup();
    QWidget* removalGroup();

    Id IDGOS_ = 0;
    /// Nothing while a new vehicle is typed.
    std::optional<Id> IDDETA_;

    // The initialisers build the widgets in the order of declaration, before the constructor body
    // runs, and the const pointers cannot be redirected later.
    QLineEdit* const NrDosE = ui::upperEdit("NrDosE", 18);
    // The index is not the percentage: "50" stands at index 2. In Euro, text and index do agree,
    // from 0 to 6.
    QComboBox* const Scutit = ui::combo("Scutit", {"0", "25", "50", "100"});
    QComboBox* const TipAutoE = ui::combo("TipAutoE");
    QComboBox* const Inmatric = ui::combo("Inmatric", {"neinmatriculat", "inmatriculat", "inregistrat"});
    QLabel* const NrInmatLab = ui::label("NrInmatLab", "Nr.inmatriculare");
    QLineEdit* const NrInmat = ui::upperEdit("NrInmat", 12);
    QComboBox* const MarcaE = ui::editableCombo("MarcaE", 18);
    QComboBox* const Combus = ui::combo("Combus");
    QCheckBox* const HIBpeste50 = ui::checkBox("HIBpeste50", "Poluare peste 50g CO2/Km");
    TNumericF* const AnulF = ui::numericF("AnulF", 4, 0, 4);
    TNumericF* const CapacitE = ui::numericF("CapacitE", 6, 0, 6);
    QComboBox* const Euro = ui::combo("Euro", {"0", "1", "2", "3", "4", "5", "6"});
    TNumericF* const TonajE = ui::numericF("TonajE", 6, 0, 6);
    QLineEdit* const SerieE = ui::upperEdit("SerieE", 24);
    QLineEdit* const SerieME = ui::upperEdit("SerieME", 24);
    QPlainTextEdit* const ObsE = ui::memo("ObsE", 2, 240);

    TNumericF* const PVInNr = ui::numericF("PVInNr", 10, 0);
    QDateEdit* const DataIn = ui::dateEdit("DataIn");
    QDateEdit* const DataDob = ui::dateEdit("DataDob");
    QComboBox* const ActDob = ui::editableCombo("ActDob", 60);
    QLineEdit* const NrActD = ui::upperEdit("NrActD", 40);

    QCheckBox* const PVOutC = ui::checkBox("PVOutC", "Scoasa din evidenta cu P.V. nr.");
    TNumericF* const PVOutNr = ui::numericF("PVOutNr", 10, 0);
    QDateEdit* const DataOut = ui::dateEdit("DataOut");
    QDateEdit* const DataInstr = ui::dateEdit("DataInstr");
    QComboBox* const ActV = ui::editableCombo("ActV", 60);
    QLineEdit* const NrActV = ui::upperEdit("NrActV", 40);
    QLineEdit* const CertRad = ui::upperEdit("CertRad", 40);
    QDateEdit* const CertRadD = ui::dateEdit("CertRadD");
    QLineEdit* const NumeNou = ui::upperEdit("NumeNou", 80);
    QComboBox* const JudNou = ui::editableCombo("JudNou", 24);
    QLineEdit* const LocNou = ui::upperEdit("LocNou", 40);
    QLineEdit* const AdrNou = ui::upperEdit("AdrNou", 80);

    TNumericF* const Valoare = ui::numericF("Valoare", 8, 2, 11);
};

} // namespace zumiro
