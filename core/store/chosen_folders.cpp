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

namespace {

/// Where the system puts what is written under the path: every link followed, also one that names a
/// folder not made yet, and the part that does not exist yet laid under the nearest folder that does,
/// since that is where making it makes it.
QString resolvedPath(const QString& path, int linksFollowed = 0)
{
    constexpr int mostLinks = 32; // a loop of links resolves to nothing further
    QString existing = QFileInfo(path).absoluteFilePath();
    QString rest;
    while (true) {
        const QFileInfo info(existing);
        if (info.exists())
            return QDir::cleanPath(info.canonicalFilePath() + rest);
        if (info.isSymLink() && linksFollowed < mostLinks)
            return QDir::cleanPath(resolvedPath(info.symLinkTarget(), linksFollowed + 1) + rest);
        const QString parent = info.path();
        if (parent == existing || info.fileName().isEmpty())
            return QDir::cleanPath(existing + rest);
        rest.prepend('/' + info.fileName());
        existing = parent;
    }
}

} // namespace

bool isEmptiedByProgram(const Folders& folders, const QString& folder)
{
    // Names are matched without regard to case, and links are followed to the folder they name.
    const auto spellings = [](const QString& path) {
        return QStringList{QDir::cleanPath(QFileInfo(path).absoluteFilePath()), resolvedPath(path)};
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

QString whyNoArchivesIn(const Folders& folders, const QString& folder)
{
    // A relative folder would lie wherever the program happens to be working.
    if (QDir::isRelativePath(folder))
        return "Calea nu este completa: lipseste discul.";
    if (isEmptiedByProgram(folders, folder))
        return "Programul goleste sau inlocuieste acest director.";
    return {};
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
