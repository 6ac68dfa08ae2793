#include "core/store/chosen_folders.h"

#include "core/rules/edition.h"
#include "core/rules/setting_keys.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "platform/os/registry.h"

#include <QDir>

namespace zumiro {

QString serverFolder()
{
    return os::CitesteReg(IdEditie, "SERVER");
}

void setServerFolder(const QString& folder)
{
    os::ScrieReg(IdEditie, "SERVER", folder);
}

void setBackupFolder(Session& session, const QString& folder)
{
    os::ScrieReg(IdEditie, "CALESALVARI", folder);
    session.settings.set("CaleSalvari", folder);
}

bool isEmptiedByProgram(const Folders& folders, const QString& folder)
{
    // Names are matched without regard to case, and a link is followed to the folder it names.
    const auto spellings = [](const QString& path) {
        const QFileInfo info(path);
        QStringList names = {QDir::cleanPath(info.absoluteFilePath())};
        if (const QString actual = info.canonicalFilePath(); !actual.isEmpty())
            names << actual;
        return names;
    };
    const auto liesIn = [](const QString& path, const QString& emptied) {
        return path.compare(emptied, Qt::CaseInsensitive) == 0 ||
               path.startsWith(emptied + '/', Qt::CaseInsensitive);
    };
    // The restore gathers the files that it replaces beside DataBAK before they take its place.
    const QStringList emptied = {folders.CaleDate,  folders.CaleLocala,         folders.CaleTemp,
                                 folders.DataBAK(), folders.DataBAK() + ".nou", folders.givenUpDataBAK()};
    for (const QString& chosen : spellings(folder)) {
        for (const QString& each : emptied) {
            for (const QString& spelling : spellings(each)) {
                if (liesIn(chosen, spelling))
                    return true;
            }
        }
    }
    return false;
}

bool canWriteIn(const QString& folder)
{
    QString probe = folder + "/test.txt";
    for (int n = 1; os::exists(probe); ++n)
        probe = folder + QString("/test%1.txt").arg(n);
    try {
        os::File(probe, os::File::Mode::Create).sync();
        os::removeFile(probe);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void setAgriculturalFolder(Session& session, const QString& folder)
{
    ScrieSet(session.db, serverSection, settingKey("CaleRA").fileKey, folder);
    session.settings.set("CaleRA", folder);
}

bool isAgriculturalFolder(const QString& folder)
{
    return os::exists(folder + "/Pelvoni2025.set");
}

} // namespace zumiro
