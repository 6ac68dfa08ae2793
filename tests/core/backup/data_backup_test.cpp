#include "core/store/backup/archive.h"
#include "core/store/backup/data_backup.h"
#include "core/store/maintenance.h"
#include "core/store/output_files.h"
#include "core/store/schema.h"
#include "core/store/settings_file.h"
#include "core/store/users_file.h"
#include "platform/base/error.h"
#include "tests/support/child_process.h"
#include "tests/support/office.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <QtEndian>

namespace zumiro {
namespace {

using Files = std::map<QString, QByteArray>;

Progress silent;

/// The tables that a restore must bring back, empty but for a taxpayer of that name, and the files
/// given.
Files withTables(const QString& mark, Files files)
{
    const QTemporaryDir folder;
    Database db(folder.path());
    CreeazaTabele(db);
    {
        WriteTransaction tx(db);
        tx.insert(Gospodar{.IDGOS = 1, .NUMEP = mark});
        tx.commit();
    }
    const Files made = test::filesOf(folder.path());
    for (const QString& table : requiredTables())
        files.try_emplace(table, made.at(table));
    return files;
}

/// The bytes of a users file that holds these accounts.
QByteArray usersFileOf(const std::vector<TUtilizator>& users)
{
    const QTemporaryDir folder;
    Database db(folder.path());
    WriteTransaction tx(db);
    saveUsers(tx, users);
    tx.commit();
    return os::readFile(folder.filePath(usersFileName));
}

QByteArray number(qsizetype value)
{
    const qint32 little = qToLittleEndian(qint32(value));
    return {reinterpret_cast<const char*>(&little), sizeof little};
}

/// qCompress gives zlib's stream after a length of its own, but nothing for nothing.
QByteArray entry(const QByteArray& name, const QByteArray& content)
{
    const QByteArray stream =
        content.isEmpty() ? QByteArray::fromHex("789c030000000001") : qCompress(content).mid(4);
    return number(name.size()) + name + number(content.size()) + stream;
}

QByteArray archiveOf(const Files& files)
{
    QByteArray bytes = number(qsizetype(files.size()));
    for (const auto& [name, content] : files)
        bytes += entry(name.toLatin1(), content);
    return bytes;
}

/// Says stop, as "Opreste" does, at the first call for which `stopsAt(calls so far)` holds.
struct Stopping : Progress {
    explicit Stopping(std::function<bool(int)> stopsAt) : stopsAt(std::move(stopsAt)) {}
    bool step(qint64) override { return !stopsAt(++calls); }
    std::function<bool(int)> stopsAt;
    int calls = 0;
};

/// The administrator's run of the program, whose restores bring back the archive's accounts.
struct AdministratorsRun : Session {
    explicit AdministratorsRun(const QString& programFolder) : Session(Folders::local(programFolder))
    {
        UtilizatorCurent = {.NUME = "ADMIN", .GRAD = Grad::Admin};
    }
};

const test::ChildProgram dyingRestore("restore", [](const QStringList& arguments) {
    AdministratorsRun session(arguments[0]);
    if (arguments.size() > 2)
        test::atFileOperation(arguments[2].toInt(), test::ChildProgram::die);
    restoreDataFolder(session, arguments[1], silent);
});

/// Says when it begins, so that the moments of a kill fall within the restore itself.
const test::ChildProgram restoreTellingItsStart("restore, telling its start",
                                                [](const QStringList& arguments) {
                                                    AdministratorsRun session(arguments[0]);
                                                    os::writeFile(arguments[2], "");
                                                    restoreDataFolder(session, arguments[1], silent);
                                                });

/// What a start of the program does first, from a program folder on a data folder.
const test::ChildProgram startBeside("a start beside a restore", [](const QStringList& arguments) {
    Folders where = Folders::local(arguments[0]);
    where.CaleDate = arguments[1];
    Session session(where);
    finishInterruptedRestore(session);
});

/// Each payment adds a row and moves the counter, so a consistent state has as many of both.
const test::ChildProgram cashier("cashier during a backup", [](const QStringList& arguments) {
    Database db(arguments[0]);
    while (!QFile::exists(arguments[1])) {
        WriteTransaction tx(db);
        tx.insert(Chitante{.IDCHIT = UrmatorulID(tx, "IDCHIT")});
        tx.commit();
    }
});

class DataBackup : public testing::Test {
protected:
    /// A small folder, so that every one of its file operations can be failed in turn.
    void holdOnly(const Files& files)
    {
        for (const auto& [name, content] : data())
            QFile::remove(folders.CaleDate + '/' + name);
        for (const auto& [name, content] : files)
            os::writeFile(folders.CaleDate + '/' + name, content);
    }

    /// As the next transaction of any computer finds it.
    Files data()
    {
        const ReadTransaction tx(office.db);
        Files files = test::filesOf(folders.CaleDate);
        files.erase(Database::replacementMark); // the folder's, which each restore makes anew
        return files;
    }

    void holdInDataBAK(const Files& files)
    {
        StergeDirector(DataBAK);
        os::makeFolder(DataBAK);
        for (const auto& [name, content] : files)
            os::writeFile(DataBAK + '/' + name, content);
    }

    /// What the next start of the program finds after a restore that stopped, failed or was killed,
    /// replacing `before` by `restored`: the data of either, and DataBAK as it was or, once the
    /// restore committed, a whole copy of what it replaced. Nothing of it is left in `Control`, or
    /// beside DataBAK. Tells whether the restore had committed.
    bool nextStartFindsOneOrTheOther(const Files& before, const Files& restored, const Files& keptBefore)
    {
        Session next(Folders::local(folders.CaleProgram));
        {
            const ReadTransaction firstLock(next.db);
            EXPECT_THAT(QDir(folders.CaleDate + "/Control").entryList({"GMT*"}, QDir::AllEntries),
                        testing::IsEmpty());
        }
        finishInterruptedRestore(next);
        EXPECT_EQ(QDir(folders.CaleDate + "/Control").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"journal", "lock"}));
        const Files now = data();
        const auto names = [](const Files& files) {
            QStringList names;
            for (const auto& [name, content] : files)
                names << QString("%1 (%2 B)").arg(name).arg(content.size());
            return names.join(", ").toStdString();
        };
        EXPECT_TRUE(now == before || now == restored) << names(now);
        const Files kept = test::filesOf(DataBAK);
        EXPECT_TRUE(kept == (now == restored ? before : keptBefore)) << names(kept);
        EXPECT_EQ(QDir(folders.CaleProgram).entryList({"DataBAK*"}, QDir::Dirs), QStringList{"DataBAK"});
        return now == restored;
    }

    const Files saved =
        withTables("saved", {{"A.dbf", "saved table"},
                             {"s.mpg", usersFileOf({{.NUME = "ADMIN", .GRAD = Grad::Admin}})}});
    const Files later = {{"A.dbf", "a later, longer table"}, {"New.rtf", "later template"}};

    test::Office office;
    const Folders& folders = office.session.folders;
    const QString archive = office.scratch("a.zmr");
    const QString DataBAK = folders.CaleProgram + "/DataBAK";
};

TEST_F(DataBackup, ARestoreBringsBackEveryFileButTheIndex)
{
    office.add(Datorii{.IDGOS = 1, .SUMA = 10});
    {
        WriteTransaction tx(office.db);
        tx.AdaugaIndex("IDGOS", "Datorii.dbf");
        tx.commit();
    }
    Files expected = data();
    ASSERT_EQ(expected.erase("Datorii.mdx"), 1u);
    ASSERT_NE(std::exchange(expected["Datorii.dbf"][28], 0), 0);
    ASSERT_TRUE(CreeazaArhiva(office.session, archive, silent));

    office.add(Datorii{.IDGOS = 1, .SUMA = 20});
    EXPECT_EQ(ReadTransaction(office.db).where<Datorii>("IDGOS", 1).size(), 2u);
    const Files replaced = data();
    os::makeFolder(DataBAK);
    os::writeFile(DataBAK + "/stale.dbf", "from the restore before");
    os::makeFolder(folders.CaleDate + "/Control/GMT-cut");
    os::writeFile(folders.CaleDate + "/Control/GMT-cut/A.dbf", "from a restore cut short");
    os::writeFile(folders.CaleDate + "/Control/GMT-cut.in-use", "");
    ASSERT_TRUE(restoreDataFolder(office.session, archive, silent));

    EXPECT_TRUE(data() == expected);
    EXPECT_TRUE(test::filesOf(DataBAK) == replaced);
    EXPECT_EQ(ReadTransaction(office.db).where<Datorii>("IDGOS", 1).size(), 1u);
    EXPECT_TRUE(QDir(folders.CaleTemp).isEmpty());
    EXPECT_EQ(QDir(folders.CaleDate + "/Control").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(DataBackup, IsOneStateWhileAnotherComputerPosts)
{
    const auto other = cashier.start({folders.CaleDate, office.scratch("stop")});
    Session copy(Folders::local(office.scratch("copy")));
    os::makeFolder(copy.folders.CaleDate);
    std::set<std::int64_t> statesSeen;
    for (QDeadlineTimer limit(60'000); statesSeen.size() < 8 && !limit.hasExpired();) {
        CreeazaArhiva(office.session, archive, silent);
        DesfaArhiva(archive, copy.folders.CaleDate, silent);
        ReadTransaction tx(copy.db);
        const std::int64_t receipts = std::ssize(tx.all<Chitante>());
        EXPECT_EQ(CitesteContor(tx, serverSection, "IDCHIT"), receipts + 1);
        statesSeen.insert(receipts);
    }
    os::writeFile(office.scratch("stop"), "");
    EXPECT_EQ(test::ChildProgram::wait(*other), 0);
    EXPECT_EQ(statesSeen.size(), 8u);
}

TEST_F(DataBackup, AFailedSaveKeepsTheEarlierArchive)
{
    holdOnly(saved);
    os::writeFile(archive, "yesterday");
    int failures = 0;
    for (bool done = false; !done;) {
        test::atFileOperation(failures + 1, [] { throw Error("disk"); });
        try {
            done = CreeazaArhiva(office.session, archive, silent);
        } catch (const Error&) {
            ++failures;
        }
        os::setFileHook({});
        if (!done) {
            ASSERT_EQ(test::filesOf(office.scratch("")), (Files{{"a.zmr", "yesterday"}}));
        }
        ASSERT_TRUE(QDir(folders.CaleTemp).isEmpty());
    }
    EXPECT_GT(failures, 20);
    holdOnly(later);
    restoreDataFolder(office.session, archive, silent);
    EXPECT_EQ(data(), saved);
}

/// Failing at every file operation in turn, and at every one after it: DataBAK is as it was until the
/// restore commits, and then a whole copy of the data that it replaced.
TEST_F(DataBackup, AFailedRestoreLeavesTheDataAndTheLastOnesCopy)
{
    holdOnly(saved);
    CreeazaArhiva(office.session, archive, silent);
    const Files before = {{"A.dbf", "from the restore before"}, {"B.dbf", "not in the archive"}};
    int failures = 0;
    for (bool done = false; !done;) {
        holdOnly(later);
        holdInDataBAK(before);
        test::atFileOperation(
            failures + 1, [] { throw Error("disk"); }, true);
        try {
            done = restoreDataFolder(office.session, archive, silent);
        } catch (const Error&) {
        }
        failures += !done;
        os::setFileHook({});
        ASSERT_EQ(nextStartFindsOneOrTheOther(later, saved, before), done) << failures;
    }
    EXPECT_GT(failures, 30);
}

TEST_F(DataBackup, ADamagedArchiveLeavesTheLastOnesCopy)
{
    holdOnly(saved);
    CreeazaArhiva(office.session, archive, silent);
    os::writeFile(archive, os::readFile(archive).chopped(1));
    os::makeFolder(DataBAK);
    os::writeFile(DataBAK + "/A.dbf", "from the restore before");
    holdOnly(later);
    EXPECT_THROW(restoreDataFolder(office.session, archive, silent), Error);
    EXPECT_EQ(data(), later);
    EXPECT_EQ(test::filesOf(DataBAK), (Files{{"A.dbf", "from the restore before"}}));
}

/// A file of DataBAK that has a second name elsewhere keeps its content for that name.
TEST_F(DataBackup, ACopyWithASecondNameIsNotOverwritten)
{
    holdOnly(saved);
    CreeazaArhiva(office.session, archive, silent);
    os::makeFolder(DataBAK);
    os::writeFile(office.scratch("elsewhere.dbf"), "someone's own");
    ASSERT_TRUE(os::linkFile(office.scratch("elsewhere.dbf"), DataBAK + "/a.DBF"));
    holdOnly(later);
    ASSERT_TRUE(restoreDataFolder(office.session, archive, silent));
    EXPECT_EQ(data(), saved);
    EXPECT_EQ(os::readFile(office.scratch("elsewhere.dbf")), "someone's own");
}

/// Killed at each file operation in turn.
TEST_F(DataBackup, ARestoreKilledAtEachStepLeavesTheOldDataOrTheNew)
{
    holdOnly(saved);
    CreeazaArhiva(office.session, archive, silent);
    const Files before = {{"A.dbf", "from the restore before"}, {"Pag1.dbf", "old"}};
    int code = test::ChildProgram::diedCode;
    bool committed = false;
    for (int n = 1; code == test::ChildProgram::diedCode; ++n) {
        holdOnly(later);
        holdInDataBAK(before);
        code = dyingRestore.run({folders.CaleProgram, archive, QString::number(n)});
        committed = nextStartFindsOneOrTheOther(later, saved, before);
        if (code == test::ChildProgram::diedCode && HasFailure())
            FAIL() << "killed at file operation " << n;
    }
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(committed);
}

/// Killed by the system at moments drawn at random over a restore's time, in each of its steps.
TEST_F(DataBackup, ARestoreKilledAtRandomLeavesTheOldDataOrTheNew)
{
    Files large = saved;
    for (int file = 0; file < 12; ++file) {
        QByteArray content(1 << 20, Qt::Uninitialized);
        for (qsizetype at = 0; at < content.size(); ++at)
            content[at] = char("0123456789 ABCDEF"[(at * 7919 + file) % 17 % (1 + at % 13)]);
        large[QString("Mare%1.rtf").arg(file)] = content;
    }
    holdOnly(large);
    CreeazaArhiva(office.session, archive, silent);
    const Files before = {{"A.dbf", "from the restore before"}, {"Mare3.rtf", "old"}};

    const QString started = office.scratch("started");
    const auto startRestore = [&] {
        holdOnly(later);
        holdInDataBAK(before);
        QFile::remove(started);
        auto restore = restoreTellingItsStart.start({folders.CaleProgram, archive, started});
        restore->waitForStarted();
        while (!QFile::exists(started) && restore->state() != QProcess::NotRunning)
            QThread::msleep(1);
        return restore;
    };
    // How long a whole one takes here.
    QElapsedTimer took;
    const auto whole = startRestore();
    took.start();
    ASSERT_EQ(test::ChildProgram::wait(*whole), 0);
    const qint64 restoreTime = took.elapsed();
    RecordProperty("milliseconds", int(restoreTime));
    ASSERT_TRUE(nextStartFindsOneOrTheOther(later, large, before));

    // A kill drawn after a restore has ended kills nothing, and the restores after the timed one may
    // end sooner, on a disk whose cache is warm or a machine grown idle: draw until twenty have been
    // killed running, over a shorter time after each draw that came too late.
    int killed = 0, committed = 0;
    qint64 drawnOver = restoreTime;
    for (int attempt = 0; attempt < 100 && killed < 20; ++attempt) {
        const auto restore = startRestore();
        QThread::msleep(QRandomGenerator::global()->bounded(drawnOver + 1));
        const bool running = restore->state() == QProcess::Running;
        if (!running)
            drawnOver = std::max<qint64>(1, drawnOver * 3 / 4);
        restore->kill();
        restore->waitForFinished(-1);
        killed += running && restore->exitStatus() == QProcess::CrashExit;
        committed += nextStartFindsOneOrTheOther(later, large, before);
        ASSERT_FALSE(HasFailure()) << "attempt " << attempt;
    }
    RecordProperty("killed", killed);
    RecordProperty("committed", committed);
    EXPECT_GE(killed, 20);
}

/// A restore run beside a start from a second program folder on the same data folder, a second
/// instance of this program folder, or a second restore, at moments drawn at random over it and also
/// at its commit: DataBAK is each time a whole copy of what one committed restore replaced, and
/// nothing is left in `Control` or beside DataBAK, here or in the other program folder.
TEST_F(DataBackup, TheCopyOfARestoreSurvivesWhateverStartsBesideIt)
{
    Files large = saved;
    for (int file = 0; file < 8; ++file)
        large[QString("Mare%1.rtf").arg(file)] = QByteArray(1 << 20, char('a' + file));
    holdOnly(large);
    CreeazaArhiva(office.session, archive, silent);
    const Files second = withTables("second", {{"B.dbf", "second"}, {"s.mpg", saved.at("s.mpg")}});
    const QString secondArchive = office.scratch("second.zmr");
    os::writeFile(secondArchive, archiveOf(second));
    const QString otherProgram = office.scratch("other");
    const QString started = office.scratch("started");

    enum Beside { OtherProgramFolder, SecondInstance, SecondRestore };
    // Tells whether the one beside restored, and committed.
    const auto runBeside = [&](Beside beside) -> std::unique_ptr<QProcess> {
        switch (beside) {
        case OtherProgramFolder: return startBeside.start({otherProgram, folders.CaleDate});
        case SecondInstance: return startBeside.start({folders.CaleProgram, folders.CaleDate});
        case SecondRestore:
            return restoreTellingItsStart.start({folders.CaleProgram, secondArchive, started + "2"});
        }
        return nullptr;
    };
    /// The next start finds one restore's data, and DataBAK holding what the last committed replaced.
    const auto check = [&](Beside beside, bool secondCommitted, const std::string& round) {
        Session next(Folders::local(folders.CaleProgram));
        finishInterruptedRestore(next);
        EXPECT_EQ(QDir(folders.CaleDate + "/Control").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"journal", "lock"}))
            << round;
        EXPECT_EQ(QDir(folders.CaleProgram).entryList({"DataBAK*"}, QDir::Dirs), QStringList{"DataBAK"})
            << round;
        EXPECT_THAT(QDir(otherProgram).entryList({"DataBAK*"}, QDir::Dirs), testing::IsEmpty()) << round;
        const Files now = data(), kept = test::filesOf(DataBAK);
        if (beside != SecondRestore || !secondCommitted) {
            EXPECT_TRUE(now == large) << round;
            EXPECT_TRUE(kept == later) << round;
        } else if (now == second) {
            EXPECT_TRUE(kept == large) << round << ": the second committed last";
        } else {
            EXPECT_TRUE(now == large) << round;
            EXPECT_TRUE(kept == second) << round << ": the first committed last";
        }
    };
    const auto prepare = [&] {
        holdOnly(later);
        holdInDataBAK({{"A.dbf", "from the restore before"}});
        StergeDirector(otherProgram);
        os::makeFolder(otherProgram);
        QFile::remove(started);
        QFile::remove(started + "2");
    };

    // How long a whole one takes here.
    prepare();
    QElapsedTimer took;
    took.start();
    ASSERT_EQ(restoreTellingItsStart.run({folders.CaleProgram, archive, started}), 0);
    const qint64 restoreTime = took.elapsed();
    RecordProperty("milliseconds", int(restoreTime));

    for (const Beside beside : {OtherProgramFolder, SecondInstance, SecondRestore}) {
        for (int round = 0; round < 20; ++round) {
            prepare();
            const auto restore = restoreTellingItsStart.start({folders.CaleProgram, archive, started});
            restore->waitForStarted();
            while (!QFile::exists(started) && restore->state() != QProcess::NotRunning)
                QThread::msleep(1);
            QThread::msleep(QRandomGenerator::global()->bounded(restoreTime + 1));
            const auto other = runBeside(beside);
            EXPECT_EQ(test::ChildProgram::wait(*restore), 0);
            const int otherEnded = test::ChildProgram::wait(*other);
            check(beside, otherEnded == 0,
                  QString("beside %1, round %2").arg(beside).arg(round).toStdString());
            ASSERT_FALSE(HasFailure());
        }
    }

    // Forced between the commit and the step that gives DataBAK the copy: at the first lock after
    // the data folder took the restore's mark.
    const QString markPath = folders.CaleDate + '/' + Database::replacementMark;
    const auto markNow = [&] {
        QFile file(markPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const Beside beside : {OtherProgramFolder, SecondInstance, SecondRestore}) {
        prepare();
        const QByteArray before = markNow();
        bool fired = false, secondCommitted = false;
        os::setFileHook([&](os::FileOperation operation, const QString& path) {
            if (fired || operation != os::FileOperation::Open || !path.endsWith("/Control/lock") ||
                markNow() == before)
                return;
            fired = true;
            const auto other = runBeside(beside);
            secondCommitted = test::ChildProgram::wait(*other) == 0;
        });
        // A run of its own, since the restores of the rounds before have replaced the data of this one.
        AdministratorsRun restoring(folders.CaleProgram);
        const bool done = restoreDataFolder(restoring, archive, silent);
        os::setFileHook({});
        EXPECT_TRUE(done);
        EXPECT_TRUE(fired) << beside;
        check(beside, secondCommitted, QString("at the commit, beside %1").arg(beside).toStdString());
    }
}

} // namespace
} // namespace zumiro

namespace zumiro {
namespace {

/// Each is refused before the data or the last one's copy change, with what is wrong in Romanian.
TEST_F(DataBackup, RefusesAnArchiveThatIsNoDataFolder)
{
    Files noPag7 = saved;
    noPag7.erase("Pag7.dbf");
    Files oneByteTables;
    for (const QString& table : requiredTables())
        oneByteTables[table] = "x";
    // Pag8 without its last column, SOLD4: a header one field shorter, whose records hold the rest.
    Files shortPag8 = saved;
    {
        QByteArray& pag8 = shortPag8.at("Pag8.dbf");
        const qint16 headerLength = qFromLittleEndian<qint16>(pag8.constData() + 8);
        const qint16 recordLength = qFromLittleEndian<qint16>(pag8.constData() + 10);
        const qsizetype lastField = headerLength - 1 - 32;
        const qint16 width = qint16(uchar(pag8[lastField + 16]));
        pag8.remove(lastField, 32);
        qToLittleEndian<qint16>(qint16(headerLength - 32), pag8.data() + 8);
        qToLittleEndian<qint16>(qint16(recordLength - width), pag8.data() + 10);
        pag8.truncate(headerLength - 32 + 1);
        pag8[4] = pag8[5] = pag8[6] = pag8[7] = 0;
    }
    // Its SOLD4 held as text of the same width.
    Files textualSold4 = saved;
    {
        QByteArray& pag8 = textualSold4.at("Pag8.dbf");
        const qint16 headerLength = qFromLittleEndian<qint16>(pag8.constData() + 8);
        const qsizetype lastField = headerLength - 1 - 32;
        ASSERT_EQ(pag8.mid(lastField, 5), "SOLD4");
        ASSERT_EQ(pag8[lastField + 11], 'N');
        pag8[lastField + 11] = 'C';
    }
    const QString longName = QString(300, 'n') + ".rtf";
    const std::pair<Files, const char*> cases[] = {
        {{{"a.txt", "1"}, {"b.txt", "2"}, {"c.txt", "3"}},
         "ii lipsesc tabelele Gospodar.dbf, Pag1.dbf, Pag2.dbf, Pag4.dbf, Pag7.dbf, Pag8.dbf, Datorii.dbf, "
         "SoldCalc.dbf!"},
        {noPag7, "ii lipsesc tabelele Pag7.dbf!"},
        {withTables("saved", {{"Gospodar.dbf", ""}}), "ii lipsesc tabelele Gospodar.dbf!"},
        {withTables("saved", {{"control", "a file"}}),
         "Arhiva contine fisierul control, care nu poate fi pus"},
        {withTables("saved", {{"SABLOANE", "a file"}}),
         "Arhiva contine fisierul SABLOANE, care nu poate fi pus"},
        {{}, "Arhiva a.zmr este deteriorata!"},
        {oneByteTables, "nu este o salvare buna a bazei de date: Tabela Gospodar.dbf este deteriorata!"},
        {shortPag8, "nu este o salvare buna a bazei de date: Tabela Pag8.dbf nu are coloana SOLD4!"},
        {textualSold4,
         "nu este o salvare buna a bazei de date: Coloana SOLD4 a tabelei Pag8.dbf nu este numerica!"},
        {withTables("saved", {{"Chitante.dbf", "x"}}),
         "nu este o salvare buna a bazei de date: Tabela Chitante.dbf este deteriorata!"},
        {withTables("saved", {{"CHITANTE.DBF", "x"}, {"Popriri.dbf", "x"}}),
         "nu este o salvare buna a bazei de date: Tabela Chitante.dbf este deteriorata!"},
        {withTables("saved", {{longName, "a template"}}),
         "Arhiva contine un fisier cu numele mai lung de 255 de caractere, care nu poate fi scris pe disc: "
         "nnnnnnnnnn"},
    };
    os::makeFolder(folders.CaleDate + "/Sabloane");
    const Files before = {{"Control", "kept by the restore before"}, {"A.dbf", "from the restore before"}};
    os::makeFolder(DataBAK);
    for (const auto& [name, content] : before)
        os::writeFile(DataBAK + '/' + name, content);
    holdOnly(later);
    const QByteArray minusOne = QByteArray::fromHex("ffffffff");
    std::vector<std::pair<QByteArray, const char*>> archives;
    for (const auto& [files, reason] : cases)
        archives.emplace_back(archiveOf(files), reason);
    archives.emplace_back(minusOne, "Arhiva a.zmr este deteriorata!");
    archives.emplace_back(minusOne + archiveOf(saved).mid(4), "Arhiva a.zmr este deteriorata!");
    archives.emplace_back(number(0) + archiveOf(saved).mid(4), "Arhiva a.zmr este deteriorata!");
    for (const auto& [bytes, reason] : archives) {
        os::writeFile(archive, bytes);
        try {
            restoreDataFolder(office.session, archive, silent);
            ADD_FAILURE() << reason;
        } catch (const Error& error) {
            EXPECT_THAT(error.message().toStdString(), testing::HasSubstr(reason));
            EXPECT_FALSE(error.message().contains(folders.CaleProgram));
            EXPECT_FALSE(error.message().contains("long")) << "the system's own words";
        }
        EXPECT_EQ(data(), later);
        EXPECT_EQ(test::filesOf(DataBAK), before) << reason;
        EXPECT_EQ(QDir(folders.CaleDate + "/Control").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"journal", "lock"}));
    }
    // A table that the program does not make is the town hall's own business.
    const Files ownTable = withTables("saved", {{"Altele.dbf", "x"}});
    os::writeFile(archive, archiveOf(ownTable));
    ASSERT_TRUE(restoreDataFolder(office.session, archive, silent));
    EXPECT_EQ(data(), ownTable);
}

/// A run that began on the data that a restore replaced, here or on another computer, writes nothing
/// afterwards, neither a receipt nor a change of the register, and the restore says that it is there.
TEST_F(DataBackup, AProgramOpenBeforeARestoreWritesNothingAfterIt)
{
    holdOnly(withTables("before", {}));
    os::writeFile(archive, archiveOf(saved));
    Folders elsewhere = Folders::local(office.scratch("other"));
    elsewhere.CaleDate = folders.CaleDate;
    Session other(elsewhere);
    office.add(Gospodar{.IDGOS = 2, .NUMEP = "before"});
    EXPECT_EQ(ReadTransaction(other.db).all<Gospodar>().size(), 2u);
    holdDataInUse(other);
    EXPECT_EQ(othersWithDataInUse(office.session), 1);

    ASSERT_TRUE(restoreDataFolder(office.session, archive, silent));
    EXPECT_EQ(othersWithDataInUse(office.session), 1);
    const Files restored = data();
    const std::pair<const char*, std::function<void(WriteTransaction&)>> writes[] = {
        {"a receipt", [](WriteTransaction& tx) { tx.insert(Chitante{.IDCHIT = 1, .IDGOS = 1, .NR = 1}); }},
        {"a change of the register",
         [](WriteTransaction& tx) {
             tx.update<Gospodar>("IDGOS", 1, [](Gospodar& row) { row.NUMEP = "X"; });
         }},
    };
    for (const auto& [what, write] : writes) {
        try {
            WriteTransaction tx(other.db);
            write(tx);
            tx.commit();
            ADD_FAILURE() << what;
        } catch (const Error& error) {
            EXPECT_THAT(
                error.message().toStdString(),
                testing::HasSubstr("Datele au fost restaurate dintr-o salvare dupa pornirea programului!"))
                << what;
        }
        EXPECT_EQ(data(), restored) << what;
    }
    EXPECT_EQ(ReadTransaction(other.db).all<Gospodar>().front().NUMEP, "saved") << "it may still read";

    // The restoring run, and every run that begins after it, goes on writing.
    office.add(Gospodar{.IDGOS = 3});
    Session next(elsewhere);
    WriteTransaction tx(next.db);
    tx.insert(Gospodar{.IDGOS = 4});
    tx.commit();
    other.dataInUse.reset();
    EXPECT_EQ(othersWithDataInUse(office.session), 0);
}

/// A folder that holds one of the archive's names in two spellings, as a copy made on another system
/// may, is refused naming them, whichever of them is empty: the restore could replace but one.
TEST_F(DataBackup, RefusesAFolderThatHoldsATableUnderTwoSpellings)
{
    os::writeFile(archive, archiveOf(saved));
    holdInDataBAK({{"A.dbf", "from the restore before"}});
    for (const QByteArray second : {"old copy", ""}) {
        Files twice = later;
        twice["Gospodar.dbf"] = "the folder's table";
        holdOnly(twice);
        // Written past the program's files, which take any spelling of a name for the name.
        QFile other(folders.CaleDate + "/gospodar.dbf");
        ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write(second) == second.size());
        other.close();
        twice["gospodar.dbf"] = second;
        try {
            restoreDataFolder(office.session, archive, silent);
            ADD_FAILURE() << second.toStdString();
        } catch (const Error& error) {
            EXPECT_THAT(
                error.message().toStdString(),
                testing::HasSubstr("Baza de date are fisierele Gospodar.dbf, gospodar.dbf, care difera "
                                   "doar prin litere mari si mici!"));
        }
        EXPECT_EQ(data(), twice);
        EXPECT_EQ(test::filesOf(DataBAK), (Files{{"A.dbf", "from the restore before"}}));
        EXPECT_EQ(QDir(folders.CaleProgram).entryList({"DataBAK*"}, QDir::Dirs), QStringList{"DataBAK"});
    }
}

/// A restore gives no one a level: the folder's accounts stay unless the administrator restores an
/// archive whose users file reads as one.
TEST_F(DataBackup, TheFoldersAccountsStayUnlessTheAdministratorRestoresOthers)
{
    const QByteArray folders =
        usersFileOf({{.NUME = "ADMIN", .GRAD = Grad::Admin}, {.NUME = "CASIER", .GRAD = Grad::Casier}});
    const QByteArray archives =
        usersFileOf({{.NUME = "ADMIN", .GRAD = Grad::Admin}, {.NUME = "OPERATOR", .GRAD = Grad::Admin}});
    const TUtilizator admin = {.NUME = "ADMIN", .GRAD = Grad::Admin};
    const TUtilizator operatorDeRol = {.NUME = "OPERATOR", .GRAD = Grad::OperatorDeRol};
    struct Case {
        const char* what;
        TUtilizator restoring;
        std::optional<QByteArray> inArchive;
        QString spelling;
        bool folderHasOne;
        std::optional<QByteArray> after;
    };
    const Case cases[] = {
        {"an operator's archive without one", operatorDeRol, {}, "s.mpg", true, folders},
        {"an operator's archive with one", operatorDeRol, archives, "s.mpg", true, folders},
        {"an operator's archive with one, in capitals", operatorDeRol, archives, "S.MPG", true, folders},
        {"an operator, no file anywhere", operatorDeRol, archives, "s.mpg", false, {}},
        {"the administrator's archive without one", admin, {}, "s.mpg", true, folders},
        {"the administrator's archive whose one does not read", admin, "saved users", "s.mpg", true, folders},
        {"the administrator's archive with one", admin, archives, "s.mpg", true, archives},
        {"the administrator's archive with one, in capitals", admin, archives, "S.MPG", true, archives},
    };
    for (const Case& c : cases) {
        Files inArchive = saved;
        inArchive.erase("s.mpg");
        if (c.inArchive)
            inArchive[c.spelling] = *c.inArchive;
        os::writeFile(archive, archiveOf(inArchive));
        holdOnly(c.folderHasOne ? Files{{"s.mpg", folders}} : Files{});
        office.session.UtilizatorCurent = c.restoring;
        ASSERT_TRUE(restoreDataFolder(office.session, archive, silent)) << c.what;

        Files expected = inArchive;
        expected.erase(c.spelling);
        if (c.after)
            expected["s.mpg"] = *c.after; // under the folder's spelling, as every table
        EXPECT_TRUE(data() == expected) << c.what;
        EXPECT_EQ(test::filesOf(DataBAK).contains("s.mpg"), c.after == c.inArchive && c.folderHasOne)
            << c.what << ": DataBAK keeps the users file that was replaced, and only that";
    }
}

/// The data folder's names match in any letter case, as everywhere: the archive's table replaces the
/// folder's whatever the case of either, and DataBAK keeps the folder's own, which later writes leave.
TEST_F(DataBackup, AnArchivesTableReplacesTheFoldersInAnyLetterCase)
{
    const Files old = withTables("old", {});
    for (const QString name : {"pag1.dbf", "PAG1.DBF", "Pag1.dbf"}) {
        Files inArchive = saved;
        auto pag1 = inArchive.extract("Pag1.dbf");
        pag1.key() = name;
        inArchive.insert(std::move(pag1));
        os::writeFile(archive, archiveOf(inArchive));
        holdOnly(old);
        ASSERT_TRUE(restoreDataFolder(office.session, archive, silent)) << name.toStdString();

        // One file of each name, the archive's, under the name that the folder gave it.
        Files expected = inArchive;
        auto restored = expected.extract(name);
        restored.key() = "Pag1.dbf";
        expected.insert(std::move(restored));
        EXPECT_TRUE(data() == expected) << name.toStdString();
        EXPECT_EQ(test::filesOf(DataBAK), old);
        office.add(Pag1{.IDGOS = 7});
        EXPECT_EQ(test::filesOf(DataBAK), old) << "a later write changes the data alone";
        EXPECT_EQ(office.all<Pag1>().size(), 1u);
    }
}

/// The room is weighed before anything is written, and nothing is written while the archive is read
/// through. The last one's copy stays until the restore has committed, so it lends no room.
TEST_F(DataBackup, RefusesAnArchiveThatNeedsMoreRoomThanTheDiskHas)
{
    const Files large = withTables("saved", {{"Mare.rtf", QByteArray(300'000, 'd')}});
    os::writeFile(archive, archiveOf(large));
    std::int64_t total = 0;
    for (const auto& [name, content] : large)
        total += content.size();
    os::makeFolder(DataBAK);
    os::writeFile(DataBAK + "/Mare.rtf", QByteArray(100'000, 'o'));
    holdOnly(later);

    std::int64_t free = 0;
    os::setFreeSpaceQuery([&](const QString&) { return free; });
    int written = 0;
    os::setFileHook([&](os::FileOperation operation, const QString& path) {
        written += operation == os::FileOperation::Write && path.contains("/Control/GMT");
    });
    for (const std::int64_t room : {std::int64_t(0), total - 1}) {
        free = room;
        EXPECT_THAT([&] { restoreDataFolder(office.session, archive, silent); },
                    FailsWith("are nevoie de 1 MB pe disc, dar sunt liberi numai 0 MB!"));
        EXPECT_EQ(written, 0);
        EXPECT_EQ(data(), later);
        EXPECT_EQ(test::filesOf(DataBAK).at("Mare.rtf"), QByteArray(100'000, 'o'));
    }
    free = total;
    EXPECT_TRUE(restoreDataFolder(office.session, archive, silent));
    os::setFileHook({});
    os::setFreeSpaceQuery({});
    EXPECT_GT(written, 0);
    EXPECT_EQ(data(), large);
}

/// Each restore writes into new space and keeps no third copy: DataBAK is each time a whole copy of
/// what the restore replaced, the one before goes, a file of it with a second name elsewhere keeps
/// that name's content, and every byte of the archive needs room.
TEST_F(DataBackup, EachRestoreWritesIntoNewSpaceAndGivesUpTheDataBAKBefore)
{
    os::writeFile(office.scratch("elsewhere.dbf"), "someone's own");
    const Files initial = {{"a.DBF", "a later, longer table"}, {"new.RTF", "later template"}};
    holdOnly(initial);
    holdInDataBAK({{"A.dbf", "from the restore before"}, {"old.txt", "in no archive"}});
    ASSERT_TRUE(os::linkFile(office.scratch("elsewhere.dbf"), DataBAK + "/Pag1.dbf"));

    const Files first = withTables("first", {{"Note.txt", "notes"}});
    const Files second = withTables("second", {{"A.dbf", "second"}, {"New.rtf", "template"}});
    const auto total = [](const Files& files) {
        std::int64_t bytes = 0;
        for (const auto& [name, content] : files)
            bytes += content.size();
        return bytes;
    };
    std::int64_t free = -1;
    os::setFreeSpaceQuery([&](const QString&) { return free; });
    const auto cleanUp = qScopeGuard([] { os::setFreeSpaceQuery({}); });
    const auto restore = [&](const Files& files) {
        os::writeFile(archive, archiveOf(files));
        const Files replaced = data();
        const bool done = restoreDataFolder(office.session, archive, silent);
        EXPECT_TRUE(done);
        EXPECT_TRUE(nextStartFindsOneOrTheOther(replaced, files, {}));
        return done;
    };

    ASSERT_TRUE(restore(first));
    EXPECT_EQ(test::filesOf(DataBAK), initial);
    EXPECT_EQ(os::readFile(office.scratch("elsewhere.dbf")), "someone's own");
    free = total(second) - 1;
    os::writeFile(archive, archiveOf(second));
    EXPECT_THAT([&] { restoreDataFolder(office.session, archive, silent); }, FailsWith("are nevoie de"));
    EXPECT_FALSE(nextStartFindsOneOrTheOther(first, second, initial));
    free = total(second);
    ASSERT_TRUE(restore(second));
    EXPECT_EQ(test::filesOf(DataBAK), first);
    EXPECT_THAT(QDir(folders.CaleProgram).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                testing::Not(testing::Contains("SpatiuLiber")));
}

/// A folder that a restore keeps beside the program and that is a link, or a file, is named, and
/// nothing is written or deleted where a link leads.
TEST_F(DataBackup, RefusesAFolderBesideTheProgramThatIsALinkOrAFile)
{
    const QString theirs = office.scratch("theirs");
    os::makeFolder(theirs);
    os::writeFile(theirs + "/own.txt", "in no archive");
    holdOnly(later);
    os::writeFile(archive, archiveOf(saved));
    for (const QString& own : {DataBAK, DataBAK + ".nou", DataBAK + ".vechi"}) {
        for (const bool link : {true, false}) {
            StergeDirector(DataBAK);
            if (link)
                ASSERT_TRUE(QFile::link(theirs, own));
            else
                os::writeFile(own, "a file");
            try {
                restoreDataFolder(office.session, archive, silent);
                ADD_FAILURE() << own.toStdString();
            } catch (const Error& error) {
                EXPECT_EQ(error.message(),
                          QDir::toNativeSeparators(own) + ", de langa program, nu este un director, ci " +
                              (link ? "o legatura catre " + QDir::toNativeSeparators(theirs) : "un fisier") +
                              "!\nMutati-l de acolo si incercati din nou.");
            }
            EXPECT_EQ(data(), later);
            EXPECT_EQ(test::filesOf(theirs), (Files{{"own.txt", "in no archive"}}));
            QFile::remove(own);
        }
    }
    // Deleting a link deletes the link alone.
    ASSERT_TRUE(QFile::link(theirs, DataBAK));
    EXPECT_TRUE(StergeDirector(DataBAK));
    EXPECT_FALSE(QFileInfo(DataBAK).isSymLink());
    EXPECT_EQ(test::filesOf(theirs), (Files{{"own.txt", "in no archive"}}));
}

/// The time of a restore grows with its files, not with their square, and the user may stop it
/// meanwhile, which leaves the data and the last one's copy as they were.
TEST_F(DataBackup, ARestoreOfManySmallFilesIsQuickAndStops)
{
    Files many = saved;
    for (int file = 0; file < 20'000; ++file)
        many[QString("f%1").arg(file)] = QByteArray(1, char('a' + file % 26));
    os::writeFile(archive, archiveOf(many));
    const Files before = {{"f7", "from the restore before"}, {"Gospodar.dbf", "old"}};
    holdInDataBAK(before);
    holdOnly(later);

    // At once, while the archive is read through and nothing is written, and while its files are.
    std::atomic<int> written = 0;
    os::setFileHook([&](os::FileOperation operation, const QString& path) {
        written += operation == os::FileOperation::Write && path.contains("/Control/GMT");
    });
    const std::tuple<const char*, std::function<bool(int)>, bool> phases[] = {
        {"at once", [](int) { return true; }, false},
        {"reading through", [](int calls) { return calls == 40; }, false},
        {"writing", [&](int) { return written > 0; }, true},
    };
    for (const auto& [phase, stopsAt, writing] : phases) {
        written = 0;
        Stopping stopping(stopsAt);
        EXPECT_THAT([&] { restoreDataFolder(office.session, archive, stopping); }, FailsWith("oprita"));
        EXPECT_EQ(written > 0, writing) << phase;
        EXPECT_FALSE(nextStartFindsOneOrTheOther(later, many, before)) << phase;
    }
    os::setFileHook({});

    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(restoreDataFolder(office.session, archive, silent));
    // Some 3 s where the files' syncs cost nothing, and over 300 s when it grew with the square.
    RecordProperty("milliseconds", int(took.elapsed()));
    EXPECT_LT(took.elapsed(), 90'000);
    EXPECT_TRUE(data() == many);
}

} // namespace
} // namespace zumiro
