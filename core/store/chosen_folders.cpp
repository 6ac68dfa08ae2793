#include "core/store/chosen_folders.h"

#include "core/rules/edition.h"
#include "core/rules/setting_keys.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "platform/os/registry.h"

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
