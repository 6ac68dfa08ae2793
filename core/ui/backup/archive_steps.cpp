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
    if (restored)
        showInfo("Informatie", "Restaurare incheiata cu succes !\nVa rog sa porniti programul din nou !");
    else
        showError("Incarcare date", "\nNu pot scrie pe harddisk!");
    return restored;
}

} // namespace zumiro
