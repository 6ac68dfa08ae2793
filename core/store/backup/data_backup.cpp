#include "core/store/backup/data_backup.h"

#include "core/store/backup/archive.h"
#include "core/store/database.h"
#include "core/store/maintenance.h"
#include "core/store/output_files.h"
#include "core/store/users_file.h"
#include "platform/base/error.h"
#include "platform/base/parallel.h"
#include "platform/dbase/work_folder.h"

#include <QDir>
#include <QMap>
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
        // The mark belongs to the folder, not to its data: a restore gives the folder a new one.
        if (name.endsWith(".mdx", Qt::CaseInsensitive) ||
            name.compare(Database::replacementMark, Qt::CaseInsensitive) == 0)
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

// A restore moves the files that it replaces into "Control/Vechi-...", in the transaction that moves
// the restored ones in and gives the data folder its new replacement mark, and keeps them beside the
// program in "DataBAK.nou/<that mark>" until then. So a kept copy whose mark the data folder holds is
// whole and of the restore that committed last; any other is of a restore that failed, or was
// overtaken by a later one, and goes. Only one process at a time judges them, under the folder's write
// lock, which rolls back first what a restore left: files aside then belong to no transaction.
// The DataBAK that it gives up goes once the new one is in its place.
constexpr auto setAsidePrefix = "Vechi-";

QString keptRootOf(const Session& session)
{
    return session.folders.DataBAK() + ".nou";
}

/// The folders that a restore keeps beside the program are its own: one that is a link, or a file,
/// would have the restore write or delete where it names, so it is named and nothing is done.
void requireOwnFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink() && (!info.exists() || info.isDir()))
        return;
    throw Error(QString("%1, de langa program, nu este un director, ci %2!\n"
                        "Mutati-l de acolo si incercati din nou.")
                    .arg(QDir::toNativeSeparators(path),
                         info.isSymLink()
                             ? "o legatura catre " + QDir::toNativeSeparators(info.symLinkTarget())
                             : QString("un fisier")));
}

/// DataBAK becomes the copy that a committed restore kept, in renames that the next start makes again
/// should the program end between them; the DataBAK before goes only once the new one is in place.
void takeKept(const Folders& folders, const QString& kept)
{
    const auto rename = [](const QString& from, const QString& to) {
        if (!QDir().rename(from, to))
            throw Error(QString("Directorul %1 nu poate fi redenumit in %2!")
                            .arg(QDir::toNativeSeparators(from), QFileInfo(to).fileName()));
    };
    requireOwnFolder(folders.DataBAK());
    requireOwnFolder(folders.givenUpDataBAK());
    if (os::exists(folders.DataBAK())) {
        StergeDirector(folders.givenUpDataBAK());
        rename(folders.DataBAK(), folders.givenUpDataBAK());
    }
    rename(kept, folders.DataBAK());
    StergeDirector(folders.givenUpDataBAK());
}

/// DataBAK takes the copy of the restore that committed last, should this program folder hold it,
/// and the other copies and what lies aside go.
void finishKept(Transaction& tx, const Session& session)
{
    const QDir keptRoot(keptRootOf(session));
    const QString committed = QString::fromLatin1(tx.readFile(Database::replacementMark).value_or(""));
    for (const QString& mark : keptRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (mark == committed)
            takeKept(session.folders, keptRoot.filePath(mark));
        else
            StergeDirector(keptRoot.filePath(mark));
    }
    const QDir control(tx.folder() + '/' + Database::controlFolder);
    for (const QString& aside : control.entryList({setAsidePrefix + QString('*')}, QDir::Dirs))
        StergeDirector(control.filePath(aside));
    QDir().rmdir(keptRoot.path());
    // Of a DataBAK given up, should the program have ended before it went.
    if (os::exists(session.folders.DataBAK()))
        StergeDirector(session.folders.givenUpDataBAK());
}

/// A restore replaces the whole data folder, so it must bring back every table that the start
/// needs, and nothing that would take the place of one of the folder's own folders.
void requireDataFolder(const QString& archivePath, const QString& dataFolder,
                       const std::vector<ArchiveEntry>& entries)
{
    // Every archive of a data folder has files.
    if (entries.empty())
        throw damagedArchive(archivePath);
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

/// A restore gives no one a level: the archive's users file, in any spelling, takes the folder's
/// place only when the administrator restores it and it reads as one. Otherwise it is left out, and
/// the folder keeps its own, whether or not the archive had one. Tells whether it was taken.
bool takesUsersFile(const Session& session, const QString& extracted)
{
    QStringList spellings = QDir(extracted).entryList(QDir::Files | QDir::Hidden);
    spellings.removeIf(
        [](const QString& name) { return name.compare(usersFileName, Qt::CaseInsensitive) != 0; });
    bool reads = spellings.size() == 1;
    if (reads) {
        try {
            parseUsers(os::readFile(extracted + '/' + spellings.front()));
        } catch (const Error&) {
            reads = false;
        }
    }
    if (reads && session.UtilizatorCurent.EsteAdmin())
        return true;
    for (const QString& name : spellings)
        os::removeFile(extracted + '/' + name);
    return false;
}

/// Replaces the data folder's files in one transaction, after keeping them beside the program.
void replaceFiles(Session& session, const QString& extracted, bool withUsersFile)
{
    const auto isMark = [](const QString& name) {
        return name.compare(Database::replacementMark, Qt::CaseInsensitive) == 0;
    };
    QStringList restored = ListeazaFisiere(extracted);
    restored.removeIf(isMark);
    if (restored.isEmpty())
        throw Error("Arhiva nu contine niciun fisier!");

    WriteTransaction tx(session.db);
    // What restores before this one kept, and what they set aside, which are no longer needed.
    finishKept(tx, session);

    // Every name of the folder that a restored file has in any letter case goes, the empty files too,
    // so that no two names differ by their case alone. Each can then be matched as written, which
    // spares reading the whole folder for each file moved in.
    QSet<QString> restoredNames;
    for (const QString& name : restored)
        restoredNames.insert(name.toCaseFolded());
    QStringList replaced = ListeazaFisiere(tx.folder());
    replaced.removeIf([&](const QString& name) {
        return isMark(name) || (!withUsersFile && name.compare(usersFileName, Qt::CaseInsensitive) == 0);
    });
    const QSet<QString> replacedNames(replaced.begin(), replaced.end());
    QStringList clashing;
    QMap<QString, QStringList> spellings;
    for (const QString& name : QDir(tx.folder()).entryList(QDir::Files | QDir::Hidden)) {
        if (!restoredNames.contains(name.toCaseFolded()))
            continue;
        if (!replacedNames.contains(name))
            clashing << name;
        spellings[name.toCaseFolded()] << name;
    }
    // Files that differ by their letter case alone are one file to the data folder's reader, so the
    // restore could replace but one of them; which the program then reads is the system's choice.
    for (QStringList& names : spellings) {
        names.sort();
        if (names.size() > 1)
            throw Error(QString("Baza de date are fisierele %1, care difera doar prin litere mari si mici!\n"
                                "Pastrati unul singur si restaurati din nou.")
                            .arg(names.join(", ")));
    }

    const QDir control(tx.folder() + '/' + Database::controlFolder);
    QTemporaryDir aside(control.filePath(setAsidePrefix + QString("XXXXXX")));
    if (!aside.isValid())
        throw Error(
            QString("Directorul %1 din baza de date nu poate fi creat!").arg(Database::controlFolder));
    // Should the commit fail and its rollback too, the journal still needs what is there.
    aside.setAutoRemove(false);
    const QString keptIn = keptRootOf(session) + '/' + QString::fromLatin1(tx.markDataReplaced());
    auto forgetKept = qScopeGuard([&] {
        StergeDirector(keptIn);
        QDir().rmdir(keptRootOf(session));
    });
    os::makeFolder(keptIn);
    const os::ExactNames madeAnew({keptIn});
    inParallel(replaced.size(), threadsFor(replaced.size(), 4),
               [&](std::size_t file) { keep(tx, replaced[qsizetype(file)], keptIn); });
    os::syncFolder(keptIn);

    const os::ExactNames cleared({tx.folder(), aside.path()});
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
    forgetKept.dismiss();
}

} // namespace

void finishInterruptedRestore(Session& session)
{
    const QDir keptRoot(keptRootOf(session));
    const QDir control(session.db.folder() + '/' + Database::controlFolder);
    const bool left = !keptRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty() ||
                      !control.entryList({setAsidePrefix + QString('*')}, QDir::Dirs).isEmpty() ||
                      os::exists(session.folders.givenUpDataBAK());
    if (left) {
        WriteTransaction oneAtATime(session.db);
        finishKept(oneAtATime, session);
    }
    QDir().rmdir(keptRoot.path());
}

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
    for (const QString& own :
         {session.folders.DataBAK(), keptRootOf(session), session.folders.givenUpDataBAK()})
        requireOwnFolder(own);
    finishInterruptedRestore(session);
    // What a restore of this run left, had it ended on the way.
    dbase::removeAbandonedWork(session.db.folder() + '/' + Database::controlFolder);
    // Beside the tables, though where no archive and no other computer looks, so that the restored
    // files can be moved in, and written to the disk while the next one is inflated.
    std::optional<dbase::WorkFolder> extracted;
    try {
        extracted.emplace(session.db, "GMT-");
    } catch (const Error&) {
        return false;
    }

    // 1. The archive is read through, writing nothing, and 2. unpacked into new space.
    {
        const os::ExactNames madeAnew({extracted->path()});
        DesfaArhiva(archivePath, extracted->path(), progress, "Desfac baza de date...", true,
                    [&](const std::vector<ArchiveEntry>& entries) {
                        requireDataFolder(archivePath, session.db.folder(), entries);
                    });
    }
    // 3. Every table that the program makes reads, with its columns.
    try {
        requireReadableTables(extracted->path());
    } catch (const Error& error) {
        throw Error("Arhiva nu este o salvare buna a bazei de date: " + error.message());
    }
    // 4. The data folder's files are replaced in one transaction, which keeps them beside the program.
    replaceFiles(session, extracted->path(), takesUsersFile(session, extracted->path()));
    // 5. What it kept becomes DataBAK. The restore has succeeded once it committed; should this step
    // fail, the next start makes it.
    try {
        finishInterruptedRestore(session);
    } catch (const Error&) {
    }
    return true;
}

constexpr auto dataInUsePrefix = "Deschis-";

void holdDataInUse(Session& session)
{
    try {
        session.dataInUse = std::make_unique<dbase::WorkFolder>(session.db, dataInUsePrefix);
    } catch (const Error&) {
        // A restore then misses this run in what it tells, and this run still writes nothing after it.
    }
}

int othersWithDataInUse(const Session& session)
{
    return dbase::heldWork(session.db.folder() + '/' + Database::controlFolder, dataInUsePrefix,
                           session.dataInUse.get());
}

QString dailyArchivePath(const QString& folder, QDate today)
{
    for (int number = 0;; ++number) {
        const QString path = folder + QString("/%1_%2.zmr").arg(today.toString("ddMMyyyy")).arg(number);
        if (!os::exists(path))
            return path;
    }
}

} // namespace zumiro
