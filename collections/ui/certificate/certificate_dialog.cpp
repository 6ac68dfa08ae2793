/*
 * Collects the details of a fiscal certificate and has the caller's writer produce it while the
 * form is still open. CitesteDateCertificat fills the fields, runs the dialog and returns whether
 * it was accepted. On confirmation check takes one snapshot of the fields, gives it to the writer
 * and only then records the certificate. The writer is held just for that run, while the list of
 * purposes is carried over from one certificate to the next.
 */
#include "collections/ui/certificate/certificate_dialog.h"

#include "collections/store/certificate/certificates.h"
#include "core/rules/texts.h"
#include "platform/os/clock.h"

#include <QKeyEvent>

namespace zumiro {

TCFiscDet::TCFiscDet(Desktop& desktop) : Dialog(desktop, "Certificat Fiscal Persoana Fizica")
{
    // Both become part of a sentence, so they are not put in capitals; and their entries are long.
    for (QComboBox* list : {TipSup, Serveste}) {
        list->setValidator(nullptr);
        // The width follows the 50 characters set below and not the longest entry, so a long
        // property text cannot stretch the form.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(50);
    }
    setHeading("Certificat de atestare fiscala", Icon::Certificate);
    setBody(ui::column({
        ui::form({
            {"Certificat Fiscal   Nr.", ui::row({CFNr, "din data", CFData, ui::stretch})},
            {"ca urmare a cererii   Nr.", ui::row({CereNr, "din data", CereData, ui::stretch})},
            {"Contribuabilul", NumePrenume},
            {"legitimat cu", ui::row({CITip, "Seria", CISeria, "Nr.", CINr, ui::stretch})},
        }),
        ui::group("figureaza inscris in evidentele noastre fiscale cu",
                  ui::column({TipSup, ui::row({"situata in", ui::grow(SupPoz)}), ImpRA})),
        ui::form({
            {"Prezentul serveste la", Serveste},
            {"Taxa de timbru de", ui::row({TimbruVal, "lei", ui::stretch})},
            {"Achitat cu Chitanta Nr.", ui::row({TaxaChitNr, "din data", TaxaChitData, ui::stretch})},
        }),
    }));
    addConfirm("MemoBut", "Am ales");
    addCancel();
    ui::onChange(TipSup, [this] { TipSupChange(); });
}

bool TCFiscDet::CitesteDateCertificat(const Gospodar& taxpayer, const QStringList& properties, Writer write)
{
    prepare(taxpayer, properties);
    write_ = std::move(write);
    const bool accepted = run();
    // Dropped once the dialog has closed, because the writer may refer to local variables of the
    // caller.
    write_ = {};
    // The tick is stored after a cancel too, and the answer to the caller was settled before it.
    ui::guarded([this] { storeLandSource(db(), ImpRA->isChecked()); });
    return accepted;
}

// Sets every field anew, so that nothing typed for one taxpayer reaches the certificate of the
// next.
void TCFiscDet::prepare(const Gospodar& taxpayer, const QStringList& properties)
{
    const CertificateDefaults defaults = loadCertificateDefaults(db());
    for (QLineEdit* edit : {CereNr, CISeria, CINr, TaxaChitNr})
        edit->clear();
    for (QDateEdit* picker : {CFData, CereData, TaxaChitData})
        picker->setDate(os::today());
    CFNr->setText(QString::number(defaults.CFNR));
    NumePrenume->setText(taxpayer.NUMEP);
    CITip->setCurrentIndex(0);
    ui::setItems(TipSup, properties);
    // Cleared after the list is filled, since filling it can itself run TipSupChange and leave a
    // hint.
    TipSup->setToolTip({});
    SupPoz->setText(taxpayer.SATUL);

    // A CaleRA shorter than two characters counts as no register: the box is then both unticked
    // and disabled, even if the stored default is on.
    const bool hasRegister = settings().text("CaleRA").size() >= 2;
    ImpRA->setEnabled(hasRegister);
    ImpRA->setChecked(hasRegister && defaults.CFDINRA);

    // Without a stored list, the one already in memory is kept.
    purposes_ = defaults.purposes.value_or(purposes_);
    ui::setItems(Serveste, purposes_);
    // No purpose is preselected; the user has to pick or type one.
    Serveste->setCurrentIndex(-1);
    TimbruVal->setText(defaults.CFTAXAT);
    CFNr->setFocus();
}

CertificateRequest TCFiscDet::request() const
{
    // The first entry, at index 0, does not stand for a single property, so it and an index of -1
    // both leave TipSup empty. From index 1 on, the text of the entry is passed on.
    const bool oneProperty = TipSup->currentIndex() > 0;
    return {.CFNr = CFNr->text(),
            .CFData = CFData->date(),
            .CereNr = CereNr->text(),
            .CereData = CereData->date(),
            .CITip = CITip->currentText(),
            .CISeria = CISeria->text(),
            .CINr = CINr->text(),
            .TipSup = oneProperty ? std::optional(CurataSpatii(TipSup->currentText())) : std::nullopt,
            .SupPoz = SupPoz->text(),
            .ImpRA = ImpRA->isChecked(),
            .Serveste = CurataSpatii(Serveste->currentText()),
            .TimbruVal = TimbruVal->text(),
            .TaxaChitNr = TaxaChitNr->text(),
            .TaxaChitData = TaxaChitData->date()};
}

/// An entry is often longer than the list is wide. As markup, the hint wraps.
void TCFiscDet::TipSupChange()
{
    TipSup->setToolTip("<p>" + TipSup->currentText().toHtmlEscaped() + "</p>");
}

bool TCFiscDet::check()
{
    const CertificateRequest typed = request();
    write_(typed);
    // Reached only if the writer did not throw. The purposes that come back replace the list
    // offered next time.
    purposes_ = recordCertificate(db(), typed.TimbruVal, typed.Serveste, purposes_);
    return true;
}

// The inherited handling of Esc would close the dialog. The key stops here, so leaving without a
// certificate takes the cancel button.
void TCFiscDet::keyPressEvent(QKeyEvent* event)
{
    // An Esc meant for a dropped list must not throw away a form this long.
    if (event->key() != Qt::Key_Escape)
        Dialog::keyPressEvent(event);
}

} // namespace zumiro
