#pragma once

#include "collections/documents/certificate/fiscal_certificate.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Asks what a fiscal certificate needs besides the records.
class TCFiscDet : public Dialog {
public:
    using Writer = std::function<void(const CertificateRequest&)>;

    explicit TCFiscDet(Desktop& desktop);

    /// "Am ales" has `write` make the certificate. When that fails the dialog stays open with what was
    /// typed, and no number is used up.
    bool CitesteDateCertificat(const Gospodar& taxpayer, const QStringList& properties, Writer write);

private:
    void prepare(const Gospodar& taxpayer, const QStringList& properties);
    CertificateRequest request() const;
    void TipSupChange();

    bool check() override;
    void keyPressEvent(QKeyEvent* event) override;

    Writer write_;
    QStringList purposes_;

    QLineEdit* const CFNr = ui::sized(ui::textEdit("CFNr"), 110);
    QDateEdit* const CFData = ui::dateEdit("CFData");
    QLineEdit* const CereNr = ui::sized(ui::textEdit("CereNr"), 110);
    QDateEdit* const CereData = ui::dateEdit("CereData");
    QLabel* const NumePrenume = ui::valueLabel("NumePrenume");
    QComboBox* const CITip = ui::sized(ui::combo("CITip", {"C.I.", "B.I."}), 110);
    QLineEdit* const CISeria = ui::sized(ui::textEdit("CISeria"), 60);
    QLineEdit* const CINr = ui::sized(ui::textEdit("CINr"), 110);
    QComboBox* const TipSup = ui::editableCombo("TipSup");
    QLineEdit* const SupPoz = ui::textEdit("SupPoz");
    QCheckBox* const ImpRA = ui::checkBox("ImpRA", "Suprafetele se preiau din Registrul Agricol 2025 - 2029");
    QComboBox* const Serveste = ui::editableCombo("Serveste");
    TNumericF* const TimbruVal = ui::sized(ui::numericF("TimbruVal"), 110);
    QLineEdit* const TaxaChitNr = ui::sized(ui::textEdit("TaxaChitNr"), 110);
    QDateEdit* const TaxaChitData = ui::dateEdit("TaxaChitData");
};

} // namespace zumiro
