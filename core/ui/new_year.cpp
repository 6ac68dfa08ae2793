/*
 * Offers to import last year's data into an empty data folder. offerNewYear checks that an import
 * makes sense, lets TImportSelect ask what to take over, runs the import and reports the outcome.
 * leftToDo turns the import's report into the text that decides between a success message and a
 * warning.
 */
#include "core/ui/new_year.h"

#include "core/rules/edition.h"
#include "core/store/schema.h"

#include <QDir>

namespace zumiro {
namespace {

const QString lastYear = QString::number(AnFiscal - 1);

/// Empty when nothing is left to be done by hand.
QString leftToDo(const ImportReport& report)
{
    constexpr int mostShown = 5;
    QString text;
    if (!report.skipped.isEmpty()) {
        text += QString("\nCumparari sau vanzari care trebuie operate manual in matricola: %1\n")
                    .arg(report.skipped.size());
        // With 8 skipped items the text gives the count 8 and lists the first 5; the log, if there
        // is one, is named for the rest.
        text += report.skipped.mid(0, mostShown).join('\n') + '\n';
        if (!report.log.isEmpty())
            text += "Lista intreaga este in " + QDir::toNativeSeparators(report.log) + '\n';
    }
    if (!report.notClosed.isEmpty())
        text +=
            "\nAnul " + lastYear + " nu a putut fi inchis; nu mai operati in el!\n" + report.notClosed + '\n';
    for (const QString& rates : {report.unacceptedRates, report.outsideLegalInterval}) {
        if (!rates.isEmpty())
            text += '\n' + rates + '\n';
    }
    return text;
}

} // namespace

// Returns true once an import has run, even if something is left to do by hand. It returns false
// when the conditions are not met or the user declines at either question, and nothing has been
// imported then.
bool offerNewYear(Desktop& desktop)
{
    Session& session = desktop.session();
    const auto previous = CaleAnAnterior();
    // The user must be logged in as administrator, last year's folder must be found, and the
    // present data must be empty.
    if (!session.UtilizatorCurent.EsteAdmin() || !previous || !BazaGoala(session.db))
        return false;
    const QString title = "Import date " + lastYear;
    if (!askYesNo(title, "\nDoriti importarea datelor din anul " + lastYear + "?"))
        return false;
    const auto choices = desktop.window<TImportSelect>().AlegeImport();
    if (!choices)
        return false;

    TContor progress;
    const ImportReport report = FacImport(session, *previous, *choices, progress);
    progress.AscundeContor();
    if (const QString rest = leftToDo(report); rest.isEmpty())
        showInfo(title, "\nImportul s-a incheiat cu succes!\nPorniti programul din nou!");
    else
        showWarning(title, "Datele au fost preluate.\n" + rest + "\nPorniti programul din nou!");
    return true;
}

TImportSelect::TImportSelect(Desktop& desktop) : Dialog(desktop, "Initializare An Nou")
{
    ui::named(setHeading("Alegeti datele de preluat din " + lastYear, Icon::Import), "TitlulL");
    QCheckBox* MatricolaOk = ui::checkBox("MatricolaOk", "Preia Matricola actualizata de anul trecut", true);
    // Shown ticked but locked: this part is not optional, which is why ImportChoices carries no
    // value for it.
    MatricolaOk->setEnabled(false);
    setBody(ui::column({MatricolaOk, RamasiteOk, TaxeOk}));
    addConfirm("MemoBut", "&Am ales");
    addCancel("Button1");
}

// An empty result means the dialog was cancelled, which differs from confirming with both boxes
// unticked.
std::optional<ImportChoices> TImportSelect::AlegeImport()
{
    if (!run())
        return std::nullopt;
    return ImportChoices{.arrears = RamasiteOk->isChecked(), .fees = TaxeOk->isChecked()};
}

} // namespace zumiro
