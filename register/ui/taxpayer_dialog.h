#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Adds a taxpayer file, or changes the header of one.
class TAddGosF : public Dialog {
public:
    explicit TAddGosF(Desktop& desktop);

    /// Gives the key of the file once it is saved. One that has no key yet is a new file, and is
    /// proposed a roll number.
    std::optional<Id> ArataGospodarie(const Gospodar& taxpayer, const QStringList& localities);

private:
    void PregatesteGospodarie(const Gospodar& taxpayer, const QStringList& localities);
    Gospodar typed() const;
    bool check() override;
    bool passesWarnings(const Gospodar& taxpayer);
    bool isKnownLocality(const QString& locality);

    Id IDGOS_ = 0;
    /// The file's locality as it was stored, which a change may keep without a question.
    QString storedLocality_;

    QComboBox* const SatCombo = ui::editableCombo("SatCombo", 32);
    QLineEdit* const ROLEd = ui::sized(ui::upperEdit("ROLEd", 9), 130);
    QLineEdit* const CapGosp = ui::upperEdit("CapGosp", 40);
    TCNPEdit* const CNP1 = ui::sized(ui::cnpEdit("CNP1"), 130);
    QComboBox* const Strada = ui::editableCombo("Strada", 40);
    QLineEdit* const Adresa = ui::sized(ui::upperEdit("Adresa", 160), 380);
    QPlainTextEdit* const Most = ui::memo("Most", 2, 200);
    TNumericF* const NrPers = ui::sized(ui::numericF("NrPers", 2, 0), 50);
    QPlainTextEdit* const Obs = ui::memo("Obs", 4, 480);
    QComboBox* const TipEd = ui::combo("TipEd", {"FIZICA", "JURIDICA"});
    QComboBox* const FaraMaj = ui::combo("FaraMaj", {"NU", "DA"});
    QComboBox* const SCCLAD = ui::combo("SCCLAD");
    QComboBox* const SCTI = ui::combo("SCTI");
    QComboBox* const SCCC = ui::combo("SCCC");
    QComboBox* const SCTE = ui::combo("SCTE");
    QComboBox* const IndOp = ui::editableCombo("IndOp", 6);
};

} // namespace zumiro
