#include "core/ui/backup/archive_steps.h"

#include "core/store/backup/data_backup.h"
#include "core/ui/kit/message.h"
#include "core/ui/kit/progress_window.h"
#include "platform/base/error.h"

namespace zumiro {

bool saveArchive(Session& session, const QString& archivePath)
{
    if (TContor progress; CreeazaArhiva(session, archivePath, progress))
        return true;
    showError("Salvare", "\nNu pot scrie pe harddisk!!");
    return false;
}

bool RestaureazaArhiva(Session& session, const QString& archivePath)
{
    bool restored = false;
    try {
        TContor progress(TContor::WithStop);
        restored = restoreDataFolder(session, archivePath, progress);
    } catch (const Error& error) {
        showError("Restaurare date", "Restaurare esuata!\n" + error.message());
        return false;
    }
    if (restored) {
        QString others;
        if (const int open = othersWithDataInUse(session); open > 0)
            others = QString("\n\nDatele sunt deschise si pe %1: acolo nu se mai scrie nimic, porniti "
                             "programul din nou si pe %2!")
                         .arg(open == 1 ? "un alt calculator" : QString("alte %1 calculatoare").arg(open),
                              open == 1 ? "acela" : "acelea");
        showInfo("Informatie",
                 "Restaurare incheiata cu succes !\nVa rog sa porniti programul din nou !" + others);
    } else
        showError("Incarcare date", "\nNu pot scrie pe harddisk!");
    return restored;
}

} // namespace zumiro
