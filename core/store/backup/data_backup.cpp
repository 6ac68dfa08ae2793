#include "core/store/backup/data_backup.h"

#include "core/store/backup/archive.h"
#include "core/store/database.h"
#include "core/store/maintenance.h"
#include "core/store/output_files.h"
#include "platform/base/error.h"
#include "platform/base/parallel.h"

#include <QDir>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

namespace zumiro {
namespace {

using Mode = os::File::Mode;

/// The byte of a table's header that says it has an index file.
constexpr std::int64_t indexFlagOffset = 28;

std::unique_ptr<WorkFolder> tryWorkFolder(const Folders& folders, const QString& prefix)
{
    try {
        return std::make_unique<WorkFolder>(folders, prefix);
    } catch (const Error&) {
        return nullptr;
    }
}

os::File copyInto(const QString& folder, const Transaction& tx, const QString& name)
{
    os::File copy(folder + '/' + name, Mode::Replace);
    os::copyBytes(os::File(tx.folder() + '/' + name, Mode::Read), copy);
    return copy;
}

/// Copies the data folder without its indexes, which are made again on the first start of a day.
void PregatesteSalvare(Database& db, const QString& staging)
{
    const ReadTransaction tx(db);
    // Every file is opened, whatever size is listed: over the network that may be out of date.
    for (const QString& name : QDir(tx.folder()).entryList(QDir::Files | QDir::Hidden)) {
        if (name.endsWith(".mdx", Qt::CaseInsensitive))
            continue;
        os::File copy = copyInto(staging, tx, name);
        if (name.endsWith(".dbf", Qt::CaseInsensitive) && copy.size() > indexFlagOffset)
            copy.write(indexFlagOffset, std::array{'\0'});
    }
}

/// What a restore replaces is kept under a second name where the volume allows, and copied elsewhere.
void keep(const Transaction& tx, const QString& name, const QString& keptIn)
{
    if (!os::linkFile(tx.folder() + '/' + name, keptIn + '/' + name))
        copyInto(keptIn, tx, name).sync();
}

/// Where a restore moves the files that it replaces, within the data folder's `Control`.
constexpr auto setAsidePrefix = "Vechi-";

/// A restore replaces the whole data folder, so it must bring back every table that the start
/// needs, and nothing that would take the place of one of the folder's own folders.
void requireDataFolder(const QString& dataFolder, const std::vector<ArchiveEntry>& entries)
{
    QSet<QString> names, folders;
    for (const ArchiveEntry& entry : entries) {
        if (entry.size > 0)
            names.insert(entry.name.toCaseFolded());
    }
    QStringList missing;
    for (const QString& table : requiredTables()) {
        if (!names.contains(table.toCaseFolded()))
            missing << table;
    }
    if (!missing.isEmpty())
        throw Error(QString("Arhiva nu este o salvare a bazei de date: ii lipsesc tabelele %1!")
                        .arg(missing.join(", ")));

    folders.insert(QString(Database::controlFolder).toCaseFolded());
    for (const QString& folder : QDir(dataFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        folders.insert(folder.toCaseFolded());
    for (const ArchiveEntry& entry : entries) {
        if (folders.contains(entry.name.toCaseFolded()))
            throw Error(QString("Arhiva contine fisierul %1, care nu poate fi pus in baza de date, "
                                "unde un director are acelasi nume!")
                            .arg(entry.name));
    }
}

/// Replaces the data folder's files in one transaction, after keeping them in `keptIn`.
void replaceFiles(Database& db, const QString& extracted, const QString& keptIn)
{
    const QStringList restored = ListeazaFisiere(extracted);
    if (restored.isEmpty())
        throw Error("Arhiva nu contine niciun fisier!");

    WriteTransaction tx(db);
    StergeDirector(keptIn);
    os::makeFolder(keptIn);
    const os::ExactNames madeAnew({keptIn});
    const QStringList replaced = ListeazaFisiere(tx.folder());
    // An empty file stays, as it is no data, unless a restored file takes its name in another case.
    // Then no name of the folder differs from a restored one by its letters' case alone, and each
    // can be matched as written, which spares reading the whole folder for each file moved in.
    const QSet<QString> replacedNames(replaced.begin(), replaced.end());
    QSet<QString> restoredNames;
    for (const QString& name : restored)
        restoredNames.insert(name.toCaseFolded());
    QStringList clashing;
    for (const QString& name : QDir(tx.folder()).entryList(QDir::Files | QDir::Hidden)) {
        if (!replacedNames.contains(name) && restoredNames.contains(name.toCaseFolded()))
            clashing << name;
    }
    inParallel(replaced.size(), threadsFor(replaced.size(), 4),
               [&](std::size_t file) { keep(tx, replaced[qsizetype(file)], keptIn); });
    os::syncFolder(keptIn);

    // The replaced files are moved aside rather than copied into the journal. What a restore cut
    // short left aside can go only now, once the lock has rolled its journal back.
    const QDir control(tx.folder() + '/' + Database::controlFolder);
    for (const QString& left :
         control.entryList({setAsidePrefix + QString('*')}, QDir::Dirs | QDir::NoDotAndDotDot))
        StergeDirector(control.filePath(left));
    QTemporaryDir aside(control.filePath(setAsidePrefix + QString("XXXXXX")));
    if (!aside.isValid())
        throw Error(
            QString("Directorul %1 nu poate fi creat!").arg(QDir::toNativeSeparators(control.path())));
    const os::ExactNames cleared({tx.folder(), aside.path()});
    // Should the commit fail and its rollback too, the journal still needs what is there.
    aside.setAutoRemove(false);
    const QString asideUnderFolder = QString(Database::controlFolder) + '/' + QDir(aside.path()).dirName();
    for (const QString& name : replaced + clashing)
        tx.setAside(name, asideUnderFolder + '/' + name);
    // Made anew, since a file kept by its second name must not take the content restored.
    for (const QString& name : restored)
        tx.replaceFile(extracted + '/' + name, name);
    // Empty once a rollback has moved every file back; otherwise the journal still needs them.
    auto leaveAside = qScopeGuard([&] { QDir().rmdir(aside.path()); });
    tx.commit();
    leaveAside.dismiss();
    StergeDirector(aside.path());
}

} // namespace

bool CreeazaArhiva(Session& session, const QString& archivePath, Progress& progress)
{
    const auto staging = tryWorkFolder(session.folders, "SaveRA");
    if (!staging)
        return false;
    progress.start("Pregatesc datele...", 0);
    PregatesteSalvare(session.db, staging->path());
    if (ListeazaFisiere(staging->path()).isEmpty())
        return false;
    ScrieArhiva(staging->path(), archivePath, progress);
    return true;
}

bool restoreDataFolder(Session& session, const QString& archivePath, Progress& progress)
{
    // Beside the tables, though where no archive and no other computer looks, so that the restored
    // files can be moved in, and written to the disk while the next one is inflated.
    QDir(session.db.folder()).mkdir(Database::controlFolder);
    const QDir control(session.db.folder() + '/' + Database::controlFolder);
    // What a restore cut short by a crash left there.
    for (const QString& left : control.entryList({"GMT-*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        StergeDirector(control.filePath(left));
    const QTemporaryDir extracted(control.filePath("GMT-XXXXXX"));
    if (!extracted.isValid())
        return false;
    // What the last restore replaced is given up once the archive is known whole: its files of the
    // archive's names lend their space to the files restored.
    const QString DataBAK = session.folders.DataBAK();
    {
        const os::ExactNames madeAnew({extracted.path()});
        DesfaArhiva(archivePath, extracted.path(), progress, "Desfac baza de date...", true, DataBAK,
                    [&](const std::vector<ArchiveEntry>& entries) {
                        requireDataFolder(session.db.folder(), entries);
                    });
    }

    // The rest of it goes only when this restore has succeeded. Should the folder then refuse to go,
    // the files just replaced stay under the other name.
    const QString keptIn = DataBAK + ".nou";
    auto forgetKept = qScopeGuard([&] { StergeDirector(keptIn); });
    replaceFiles(session.db, extracted.path(), keptIn);
    forgetKept.dismiss();
    if (StergeDirector(DataBAK))
        QDir().rename(keptIn, DataBAK);
    return true;
}

QString dailyArchivePath(const QString& folder, QDate today)
{
    for (int number = 0;; ++number) {
        const QString path = folder + QString("/%1_%2.zmr").arg(today.toString("ddMMyyyy")).arg(number);
        if (!os::exists(path))
            return path;
    }
}

bool isDataFolder(const Folders& folders, const QString& folder)
{
    // Another spelling of the same folder, or another name of it, is the same folder.
    const auto same = [](const QString& one, const QString& other) {
        const QFileInfo first(one), second(other);
        if (QDir::cleanPath(first.absoluteFilePath())
                .compare(QDir::cleanPath(second.absoluteFilePath()), Qt::CaseInsensitive) == 0)
            return true;
        return first.exists() && first.canonicalFilePath() == second.canonicalFilePath();
    };
    return same(folder, folders.CaleDate) || same(folder, folders.CaleLocala);
}

bool liesInDataFolder(const Folders& folders, const QString& archivePath)
{
    return isDataFolder(folders, QFileInfo(archivePath).absolutePath());
}

} // namespace zumiro
