/*
 * Asks who makes the declaration and exports the patrimony as an XML file. ShowXmlAnaf fills the
 * fields with the declarant stored last, runs the dialog, then stores the answers and builds the
 * report from them. The file is written by save, and the rolls left out of the report are listed
 * in a document of their own.
 */
#include "register/ui/patrimony/declarant_dialog.h"

#include "core/rules/texts.h"
#include "platform/os/clock.h"
#include "platform/os/shell.h"
#include "register/documents/patrimony/patrimony_xml.h"

#include <QButtonGroup>

namespace zumiro {
namespace {

void save(const QByteArray& xml)
{
    const QString path = ui::chooseFileToSave("Unde salvam XML-ul ?", "Fisiere XML (*.xml)", "P2000.xml");
    if (path.isEmpty())
        return;
    os::writeFile(path, xml);
    showInfo("XML P2000", "\nSalvarea fisierului XML s-a facut cu succes!");
}

} // namespace

TANAFF::TANAFF(Desktop& desktop) : Dialog(desktop, "XML ANAF - PatrimVen")
{
    setHeading("Creare fisier XML pentru raportare ANAF", Icon::Export);
    setBody(ui::column({
        ui::group("Declarant", ui::form({{"Nume", NumeD}, {"Prenume", PrenumeD}, {"Functia", FunctieD}})),
        Initial,
    }));
    // In a group, even alone, a second click does not clear it.
    (new QButtonGroup(this))->addButton(Initial);
    skipOnEnter(Initial);
    addConfirm("MemoBut", "Creaza XML");
    addCancel();
    askBeforeDroppingTyping();
}

void TANAFF::ShowXmlAnaf()
{
    if (settings().text("CUILab").isEmpty())
        return showError("XML ANAF", "Nu ati trecut CUI-ul la Administrare!");

    const PatrimonyDeclarant last = loadDeclarant(db());
    NumeD->setText(last.surname);
    PrenumeD->setText(last.givenName);
    FunctieD->setText(last.position);
    if (!run())
        return;
    const PatrimonyRequest request{
        {NumeD->text(), PrenumeD->text(), FunctieD->text()}, Initial->isChecked(), os::today()};
    // Stored before the export starts, so the names are offered again next time even if no file is
    // chosen in save.
    saveDeclarant(db(), request.declarant);

    TContor progress("Export Auto...");
    const PatrimonyReport report = patrimonyReport(loadPatrimony(db()), settings(), request, progress);
    progress.AscundeContor();
    // Leaving the file chooser empty only ends save. The list of those left out is still opened
    // afterwards.
    ui::guarded([&] { save(report.xml); });
    if (!report.leftOut.isEmpty())
        os::openDocument(writeLeftOutRolls(session().folders, report.leftOut));
}

bool TANAFF::check()
{
    // The cleaned texts go back into the fields because ShowXmlAnaf reads the fields again when it
    // builds the request.
    for (QLineEdit* edit : {NumeD, PrenumeD, FunctieD})
        edit->setText(CurataSpatii(edit->text()));
    ui::require(!NumeD->text().isEmpty(), NumeD, "Lipseste Numele declarantului!");
    ui::require(!PrenumeD->text().isEmpty(), PrenumeD, "Lipseste Prenumele declarantului!");
    ui::require(!FunctieD->text().isEmpty(), FunctieD, "Lipseste Functia declarantului!");
    return true;
}

} // namespace zumiro
