/*
 * Issues documents for the taxpayer on the payment desk, taking the person, and where needed the
 * amounts, from the desk itself. The statement goes to the print preview, while the others are
 * written to a document that is then opened. Some ask the user something first, and a refusal
 * there ends the action with nothing opened.
 */
#include "collections/ui/certificate/desk_documents.h"

#include "collections/documents/certificate/letters.h"
#include "collections/documents/statement/statement_forms.h"
#include "collections/store/certificate/certificates.h"
#include "collections/store/statement/statements.h"
#include "collections/ui/certificate/certificate_dialog.h"
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/document_number_dialog.h"
#include "platform/os/clock.h"
#include "platform/os/shell.h"
#include "platform/report/ui/printing.h"

namespace zumiro {

void showStatement(Desktop& desktop, TGospodarieF& desk)
{
    report::preview(FisaRol(loadStatement(desktop.session().db, desk.account().taxpayer.IDGOS)), &desk);
}

void CertificatFiscalP(Desktop& desktop, const TGospodarieF& desk)
{
    const Gospodar& taxpayer = desk.account().taxpayer;
    const PropertyTexts property = loadPropertyTexts(desktop.session(), taxpayer);
    QString path;
    // Runs inside the dialog, once for each confirmation, and leaves the file's place in path.
    // That is why path is declared outside and read only after the dialog has returned true.
    const auto write = [&](const CertificateRequest& request) {
        path = writeFiscalCertificate(desktop.session(), taxpayer, property, desk.grids(), request);
    };
    if (desktop.window<TCFiscDet>().CitesteDateCertificat(taxpayer, property.choices, write))
        os::openDocument(path);
}

void ListAvizClick(Desktop& desktop, const TGospodarieF& desk)
{
    os::openDocument(writeInspectionNotice(desktop.session(), desk.account().taxpayer));
}

void AngajListClick(Desktop& desktop, const TGospodarieF& desk)
{
    // The number only decides whether to go on; it is not handed to the letter.
    if (desktop.window<TAddInsF>().CereNumar("Angajament de plata"))
        os::openDocument(writePaymentUndertaking(desktop.session(), desk.account().taxpayer,
                                                 desk.grids().total(), os::today()));
}

void Sistareurmarire2Click(Desktop& desktop, const TGospodarieF& desk)
{
    if (desktop.window<TAddInsF>().CereNumar("Sistare urmarire"))
        os::openDocument(writeEnforcementLifting(desktop.session(), desk.account().taxpayer, os::today()));
}

} // namespace zumiro
