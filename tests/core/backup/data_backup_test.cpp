#include "core/store/backup/archive.h"
#include "core/store/backup/data_backup.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "tests/support/child_process.h"
#include "tests/support/office.h"

namespace zumiro {
namespace {

using Files = std::map<QString, QByteArray>;

Progress silent;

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

    const Files saved = {{"A.dbf", "saved table"}, {"s.mpg", "saved users"}};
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
