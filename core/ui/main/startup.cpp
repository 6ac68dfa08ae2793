#include "core/ui/main/startup.h"

#include "core/documents/templates.h"
#include "core/rules/edition.h"
#include "core/store/backup/data_backup.h"
#include "core/store/maintenance.h"
#include "core/store/new_year/take_over.h"
#include "core/store/schema.h"
#include "core/store/settings_store.h"
#include "core/ui/admin/legal_intervals.h"
#include "core/ui/kit/message.h"
#include "platform/base/error.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/os/registry.h"

#include <QDir>

namespace zumiro {

namespace {

/// The updater finds the installation by these values.
void recordInstallation(const Folders& folders)
{
    try {
        os::ScrieReg(IdEditie, "CALE", QDir::toNativeSeparators(folders.CaleProgram));
        os::ScrieReg(IdEditie, "VER", VersiuneProgram.toString(4));
    } catch (const Error&) {
        // On Windows only an administrator may write them, and the work needs neither.
    }
}

} // namespace

Folders prepareFolders(const QString& programFolder)
{
    Folders folders = Folders::local(programFolder);
    os::makeFolder(folders.CaleLocala);
    os::makeFolder(folders.CaleTemp);

    const QString server = os::CitesteReg(IdEditie, "SERVER");
    if (server.isEmpty())
        return folders;
    if (isCompleteDataFolder(server)) {
        folders.CaleDate = QDir::fromNativeSeparators(server);
    } else {
        showError("Conectare server", "Baza de date " + server +
                                          "\nNU este accesibila sau este incompleta!"
                                          "\nVerificati conexiunea si baza si reporniti programul!");
    }
    return folders;
}

std::exception_ptr prepareData(Session& session, Progress& progress)
{
    try {
        finishInterruptedRestore(session);
    } catch (const Error&) {
        // DataBAK waits for the next start; the data are whole either way.
    }
    CreeazaTabele(session.db);
    holdDataInUse(session);
    if (const QString notClosed = finishClosingOfYears(session); !notClosed.isEmpty())
        showError("Initializare An Nou",
                  QString("\nAnul %1 nu a putut fi inchis; nu mai operati in el!\n").arg(AnFiscal - 1) +
                      notClosed);
    IncarcaSetari(session);
    if (const QString refused = unacceptedSettings(session.settings); !refused.isEmpty())
        showWarning(unacceptedSettingsTitle, refused);
    // NU keeps the assessment from running on the rate in this run; DA lets it, after the same question.
    for (const QString& name : askAboutLegalIntervals(session.settings, AfterNo::AskTheRest))
        session.settings.declinedRates.insert(name, session.settings.text(name));
    VerificaVersiune(session.db);
    recordInstallation(session.folders);

    const bool firstOfTheDay = claimDailyMaintenance(session.db, os::today());
    if (firstOfTheDay && !session.folders.networkMode())
        deleteOrphanRows(session.db);
    VerificaModele(session.folders.CaleDate);

    // A damaged table, which the packing names, must not keep the counters from being set.
    std::exception_ptr failure;
    try {
        if (firstOfTheDay)
            packTables(session.db, progress);
    } catch (const Error&) {
        failure = std::current_exception();
    }
    try {
        resetIdCounters(session.db);
    } catch (const Error&) {
        if (!failure)
            failure = std::current_exception();
    }
    return failure;
}

} // namespace zumiro
