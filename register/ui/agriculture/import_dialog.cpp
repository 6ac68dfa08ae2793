/*
 * Takes land and buildings over from a backup of the agricultural register.
 * PreluareRegistruAgricol checks the rights, the year and the chosen file; importBackup then reads
 * the backup, asks what to take through TPelvoni2020Sel, and imports. A false from importBackup
 * ends the run without a further message, an Error is shown as a failed import, and only a
 * finished import is logged.
 */
#include "register/ui/agriculture/import_dialog.h"

#include "core/rules/edition.h"
#include "core/ui/log_done.h"
#include "core/ui/rights.h"
#include "platform/base/error.h"
#include "register/rules/agriculture/conversion.h"
#include "register/ui/closed_year.h"

#include <QFileInfo>

namespace zumiro {
namespace {

const QString title = QStringLiteral("Preluare date");

/// False when the user gave up, or was told why the backup cannot be taken.
bool importBackup(Desktop& desktop, const QString& path)
{
    TContor progress;
    RaBackup backup(path, progress);
    // Runs before the first count, so both the test for an empty backup and the number shown in
    // the dialog reflect its result.
    backup.CurataBazaRA(progress);
    progress.AscundeContor();
    if (backup.NumarPozitiiRA() == 0) {
        showError(title, "Baza de date specificata este goala\nsau nu are trecut numarul unic de ROL!");
        return false;
    }

    const auto choice = desktop.window<TPelvoni2020Sel>().ArataPelvoni2020Sel(backup.NumarPozitiiRA());
    if (!choice)
        return false;
    // Any text given here names a problem with the roll numbers and stops the run before
    // ImportaDateRA is called.
    if (const QString duplicates = VerificaROLDublate(backup.taxpayers()); !duplicates.isEmpty()) {
        showError("Problema in baza RA", duplicates);
        return false;
    }
    ImportaDateRA(desktop.session(), backup, *choice, progress);
    return true;
}

} // namespace

void PreluareRegistruAgricol(Desktop& desktop)
{
    if (refusedAtThisLevel(desktop.session(), Restricted::PreluareRegistruAgricol) ||
        refusedInClosedYear(desktop.session().settings))
        return;
    const QString path =
        ui::chooseFile("Incarcare din Registrul Agricol 2025", "Salvare Registru Agricol 2025 (*.vkp)");
    if (path.isEmpty())
        return;
    // The suffix is what follows the last dot, so ra.2025.vkp is accepted.
    if (const QFileInfo file(path); !file.isFile() || file.suffix() != u"vkp")
        return showError(
            title,
            QString("Fisierul %1 nu este salvare a Registrului Agricol 2025-2029!").arg(file.fileName()));

    try {
        if (!importBackup(desktop, path))
            return;
    } catch (const Error& error) {
        // Only Error becomes a message here; any other exception passes on to the caller.
        return showError("Preluare date Pelvoni 2025-2029", "\nPreluare esuata !\n" + error.message());
    }
    logDone(desktop.session(), "X", "Preluare date din salvare Pelvoni2025.");
    showInfo(title, "Preluarea s-a incheiat cu succes !");
}

TPelvoni2020Sel::TPelvoni2020Sel(Desktop& desktop) : Dialog(desktop, "Preluare Date Pelvoni 2020")
{
    setHeading("Alegeti ce vreti sa preluati din Pelvoni 2020", Icon::Import);
    setBody(ui::column({
        ui::form({{"Anul preluat din Pelvoni 2020:", ui::valueLabel("Anul", QString::number(AnFiscal))},
                  {"Numar de pozitii de preluat", NrPozitii}}),
        Terenuri,
        Constructii,
    }));
    addConfirm("MemoBut", "&Preia", Icon::Import);
    addCancel();
}

std::optional<RaImportChoice> TPelvoni2020Sel::ArataPelvoni2020Sel(qsizetype positions)
{
    NrPozitii->setText(QString::number(positions));
    if (!run())
        return {};
    // The boxes are read after the dialog was confirmed, so check has already made sure that at
    // least one is ticked.
    return RaImportChoice{.land = Terenuri->isChecked(), .buildings = Constructii->isChecked()};
}

bool TPelvoni2020Sel::check()
{
    ui::require(Terenuri->isChecked() || Constructii->isChecked(), Terenuri, "Nu ati selectat nimic!");
    return true;
}

} // namespace zumiro
