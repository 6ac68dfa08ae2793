#include "core/store/backup/archive.h"
#include "core/store/backup/data_backup.h"
#include "core/store/maintenance.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "tests/support/child_process.h"
#include "tests/support/office.h"

#include <QElapsedTimer>
#include <QtEndian>

namespace zumiro {
namespace {

using Files = std::map<QString, QByteArray>;

Progress silent;

/// The tables that a restore must bring back, each a few bytes, and the files given.
Files withTables(const QString& mark, Files files)
{
    for (const QString& table : requiredTables())
        files.try_emplace(table, (mark + ' ' + table).toLatin1());
    return files;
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

/// Says stop once it has been asked for `steps` calls, and counts them.
struct Stopping : Progress {
    explicit Stopping(int steps) : steps(steps) {}
    bool step(qint64) override { return ++calls < steps; }
    int steps;
    int calls = 0;
};

const test::ChildProgram dyingRestore("restore", [](const QStringList& arguments) {
    Session session(Folders::local(arguments[0]));
    test::atFileOperation(arguments[2].toInt(), test::ChildProgram::die);
    restoreDataFolder(session, arguments[1], silent);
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
        return test::filesOf(folders.CaleDate);
    }

    const Files saved = withTables("saved", {{"A.dbf", "saved table"}, {"s.mpg", "saved users"}});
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

/// The last one's copy lends its space to the restored files only once the archive is known whole, and
/// is then gone from DataBAK, never left there half overwritten.
TEST_F(DataBackup, AFailedRestoreLeavesTheData)
{
    holdOnly(saved);
    CreeazaArhiva(office.session, archive, silent);
    const Files before = {{"A.dbf", "from the restore before"}, {"B.dbf", "not in the archive"}};
    os::makeFolder(DataBAK);
    for (const auto& [name, content] : before)
        os::writeFile(DataBAK + '/' + name, content);
    holdOnly(later);
    int failures = 0;
    bool reused = false;
    for (bool done = false; !done;) {
        test::atFileOperation(
            failures + 1, [] { throw Error("disk"); }, true);
        try {
            done = restoreDataFolder(office.session, archive, silent);
        } catch (const Error&) {
            ++failures;
        }
        os::setFileHook({});
        ASSERT_EQ(data(), done ? saved : later) << failures;
        const Files kept = test::filesOf(DataBAK);
        if (done) {
            ASSERT_EQ(kept, later);
        } else {
            ASSERT_EQ(kept.at("B.dbf"), before.at("B.dbf"));
            reused = reused || !kept.contains("A.dbf");
            if (kept.contains("A.dbf")) {
                ASSERT_EQ(kept.at("A.dbf"), before.at("A.dbf"));
            }
            // So that the next try has it to reuse too.
            os::writeFile(DataBAK + "/A.dbf", before.at("A.dbf"));
        }
        // A folder that a failed rollback left for the next reader to empty may stay, empty.
        for (const QString& left :
             QDir(folders.CaleDate + "/Control").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            ASSERT_TRUE(QDir(folders.CaleDate + "/Control/" + left).isEmpty()) << left.toStdString();
    }
    EXPECT_GT(failures, 30);
    EXPECT_TRUE(reused);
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

/// What the next restore keeps in DataBAK is what it found: the old data or the new, whatever the killed
/// one had done to the folder and moved aside.
TEST_F(DataBackup, ARestoreKilledAnywhereLeavesTheOldDataOrTheNew)
{
    holdOnly(saved);
    CreeazaArhiva(office.session, archive, silent);
    int code = test::ChildProgram::diedCode;
    for (int n = 1; code == test::ChildProgram::diedCode; ++n) {
        holdOnly(later);
        code = dyingRestore.run({folders.CaleProgram, archive, QString::number(n)});
        // No reader comes between: this restore finds the other's journal still live.
        ASSERT_TRUE(restoreDataFolder(office.session, archive, silent));
        ASSERT_EQ(data(), saved) << n;
        ASSERT_THAT(test::filesOf(DataBAK), testing::AnyOf(saved, later)) << n;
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
        {{}, "ii lipsesc tabelele Gospodar.dbf"},
    };
    os::makeFolder(folders.CaleDate + "/Sabloane");
    const Files before = {{"Control", "kept by the restore before"}, {"A.dbf", "from the restore before"}};
    os::makeFolder(DataBAK);
    for (const auto& [name, content] : before)
        os::writeFile(DataBAK + '/' + name, content);
    holdOnly(later);
    for (const auto& [files, reason] : cases) {
        os::writeFile(archive, archiveOf(files));
        try {
            restoreDataFolder(office.session, archive, silent);
            ADD_FAILURE() << reason;
        } catch (const Error& error) {
            EXPECT_THAT(error.message().toStdString(), testing::HasSubstr(reason));
            EXPECT_FALSE(error.message().contains(folders.CaleProgram));
        }
        EXPECT_EQ(data(), later);
        EXPECT_EQ(test::filesOf(DataBAK), before) << reason;
    }
}

/// The room is weighed before anything is written: what the disk has, and what the last one's copy
/// lends. Nothing is written while the archive is read through.
TEST_F(DataBackup, RefusesAnArchiveThatNeedsMoreRoomThanTheDiskHas)
{
    const Files large = withTables("saved", {{"Datorii.dbf", QByteArray(300'000, 'd')}});
    os::writeFile(archive, archiveOf(large));
    std::int64_t total = 0;
    for (const auto& [name, content] : large)
        total += content.size();
    os::makeFolder(DataBAK);
    os::writeFile(DataBAK + "/Datorii.dbf", QByteArray(100'000, 'o'));
    holdOnly(later);

    std::int64_t free = 0;
    os::setFreeSpaceQuery([&](const QString&) { return free; });
    int written = 0;
    os::setFileHook([&](os::FileOperation operation, const QString& path) {
        written += operation == os::FileOperation::Write && path.contains("/Control/GMT");
    });
    for (const std::int64_t room : {std::int64_t(0), total - 100'000 - 1}) {
        free = room;
        EXPECT_THAT([&] { restoreDataFolder(office.session, archive, silent); },
                    FailsWith("are nevoie de 1 MB pe disc, dar sunt liberi numai 0 MB!"));
        EXPECT_EQ(written, 0);
        EXPECT_EQ(data(), later);
        EXPECT_EQ(test::filesOf(DataBAK).at("Datorii.dbf"), QByteArray(100'000, 'o'));
    }
    free = total - 100'000;
    EXPECT_TRUE(restoreDataFolder(office.session, archive, silent));
    os::setFileHook({});
    os::setFreeSpaceQuery({});
    EXPECT_GT(written, 0);
    EXPECT_EQ(data(), large);
}

/// The time of a restore grows with its files, not with their square, and the user may stop it
/// meanwhile, which leaves the data and the last one's copy as they were.
TEST_F(DataBackup, ARestoreOfManySmallFilesIsQuickAndStops)
{
    Files many = saved;
    for (int file = 0; file < 20'000; ++file)
        many[QString("f%1").arg(file)] = QByteArray(1, char('a' + file % 26));
    os::writeFile(archive, archiveOf(many));
    os::makeFolder(DataBAK);
    os::writeFile(DataBAK + "/f7", "from the restore before");
    holdOnly(later);

    for (const int steps : {1, 40}) {
        Stopping stopping(steps);
        EXPECT_THAT([&] { restoreDataFolder(office.session, archive, stopping); }, FailsWith("oprita"));
        EXPECT_EQ(stopping.calls, steps);
        EXPECT_EQ(data(), later);
    }
    EXPECT_EQ(test::filesOf(DataBAK), (Files{{"f7", "from the restore before"}}));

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
