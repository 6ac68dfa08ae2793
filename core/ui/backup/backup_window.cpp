#include "core/ui/backup/backup_window.h"

#include "core/rules/edition.h"
#include "core/store/backup/data_backup.h"
#include "core/store/chosen_folders.h"
#include "core/ui/backup/archive_steps.h"
#include "core/ui/backup/remote_copy_window.h"
#include "core/ui/kit.h"
#include "core/ui/rights.h"
#include "platform/base/error.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"

#include <QDir>

namespace zumiro {
namespace {

QString archiveFilter()
{
    return QString("Arhiva taxe si impozite %1 (*.zmr)").arg(AnFiscal);
}

/// Whether the archive was then restored from the service. Where no service is set, nothing is offered.
bool offerRemoteCopy(Desktop& desktop, const QString& archivePath)
{
    return isRemoteServiceSet(desktop.session().folders) &&
           mayRun(desktop.session().UtilizatorCurent.GRAD, Restricted::CopieLaDistanta) &&
           askYesNo("Copie la Distanta", "\nDoriti sa transmiteti salvarea si pe Server?") &&
           desktop.window<TNetF>().ArataCopieDistanta(archivePath);
}

/// Where the backups made at close are, for a restore to start from; the home folder when that is
/// not set or not there.
QString backupsFolder(const Settings& settings)
{
    const QString folder = settings.text("CaleSalvari");
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QPushButton* choice(const QString& name, const QString& caption, Icon icon, ui::Handler handler)
{
    QPushButton* button = ui::button(name, caption, icon, std::move(handler));
    button->setIconSize({28, 28});
    button->setMinimumHeight(52);
    return button;
}

} // namespace

TForm21::TForm21(Desktop& desktop) : Dialog(desktop, "Salvare - Restaurare")
{
    setHeading("Salvare - Restaurare", Icon::Archive);
    setBody(ui::column({
        choice("Button2", "Salveaza baza de date", Icon::Save, [this] { SaveDate(); }),
        choice("LoadB", "Restaureaza baza de date", Icon::Undo, [this] { LoadDate(); }),
        choice("ServBut", "Copie / Recupereaza date la Distanta", Icon::Cloud, [this] { ServButClick(); }),
    }));
}

bool TForm21::ArataSalvare()
{
    Restaurat = false;
    if (refusedAtThisLevel(session(), Restricted::SalvareRestaurare))
        return false;
    run();
    return Restaurat;
}

void TForm21::SaveDate()
{
    const QString proposed = dailyArchivePath(QDir::homePath(), os::today());
    const QString path =
        ui::chooseFileToSave("Unde salvam arhiva ?", archiveFilter(), proposed, ui::Overwrite::CallerAsks);
    if (path.isEmpty())
        return;
    // A folder that the program empties would lose the archive after its success was told.
    if (const QString why = whyNoArchivesIn(session().folders, QFileInfo(path).path()); !why.isEmpty())
        return showError("Salvare date", "\nNu puteti salva aici!\n" + why);
    const QString question = "\nVreti sa inlocuiti salvarea " + QDir::toNativeSeparators(path) + "?";
    if (os::exists(path) && !askBeforeHarm("Atentionare", question, TipMesaj::Atentie))
        return;

    accept();
    if (!saveArchive(session(), path))
        return;
    showInfo("Informatie", "\nSalvare incheiata cu succes !");
    Restaurat = offerRemoteCopy(desktop(), path);
}

void TForm21::LoadDate()
{
    if (!askBeforeHarm("Incarcare date",
                       "Prin preluarea datelor dintr-o salvare anterioara,\n"
                       "se sterg datele curente si sunt inlocuite cu cele din salvare!\n"
                       "Continuam operatiunea?",
                       TipMesaj::Atentie))
        return;
    const QString title = QString("Indicati salvarea precedenta Taxe si Impozite %1").arg(AnFiscal);
    if (const QString path = ui::chooseFile(title, archiveFilter(), backupsFolder(session().settings));
        !path.isEmpty()) {
        accept();
        Restaurat = RestaureazaArhiva(session(), path);
    }
}

void TForm21::ServButClick()
{
    if (!isRemoteServiceSet(session().folders))
        return showError("Copie la Distanta", QString("\n") + noRemoteService);
    accept();
    Restaurat = desktop().window<TNetF>().ArataCopieDistanta({});
}

void backUpAtClose(Desktop& desktop, const QString& folder)
{
    if (refusedAtThisLevel(desktop.session(), Restricted::SalvareRestaurare))
        return;
    const QString path = dailyArchivePath(folder, os::today());
    QString reason;
    bool saved = false;
    try {
        // A folder chosen before the administration refused it, or stored by other means.
        if (const QString why = whyNoArchivesIn(desktop.session().folders, folder); !why.isEmpty())
            throw Error("Nu puteti salva aici!\n" + why);
        os::makeFolder(folder);
        saved = saveArchive(desktop.session(), path);
    } catch (const Error& error) {
        reason = '\n' + error.message();
    }
    if (saved)
        offerRemoteCopy(desktop, path);
    else
        showError("Salvare automata", "\nEroare la salvare!" + reason);
}

} // namespace zumiro
