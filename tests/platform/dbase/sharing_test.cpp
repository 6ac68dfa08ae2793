#include "platform/dbase/journal.h"
#include "platform/dbase/work_folder.h"
#include "tests/platform/dbase/ledger.h"
#include "tests/support/child_process.h"

#include <QElapsedTimer>

#include <numeric>
#include <thread>

namespace zumiro::dbase {
namespace {

using namespace std::chrono_literals;
using test::ChildProgram;

constexpr int computers = 8;
constexpr int entriesEach = 40;

const ChildProgram appending("appending", [](const QStringList& arguments) {
    Database db(arguments[0]);
    db.setPatience(2min); // a loaded test machine must not look like a fault
    for (int i = 0; i < entriesEach; ++i) {
        change(db, [](WriteTransaction& tx) {
            const int ID = tx.ini("Ledger.set").value("S", "NEXT").toInt();
            tx.editIni("Ledger.set").setValue("S", "NEXT", QString::number(ID + 1));
            tx.insert(Entry{.ID = ID});
            tx.update<Total>("ID", 1, [](Total& total) { total.SUM += 1; });
        });

        ReadTransaction tx(db);
        const auto count = std::ssize(tx.all<Entry>());
        if (tx.all<Total>().at(0).SUM != count ||
            tx.ini("Ledger.set").value("S", "NEXT").toInt() != count + 1 ||
            tx.where<Entry>("ID", count).size() != 1)
            throw std::runtime_error("saw half a transaction");
    }
});

/// Arguments: folder. Leaves a work folder with a file in it, as a program that is killed does.
const ChildProgram leavingWork("leaving work", [](const QStringList& arguments) {
    Database db(arguments[0]);
    const WorkFolder work(db, "Work-");
    os::writeFile(work.path() + "/unpacked", "half");
    ChildProgram::die();
});

/// Arguments: folder, the file operation to die at.
const ChildProgram dyingWriter("dying writer", [](const QStringList& arguments) {
    Database db(arguments[0]);
    test::atFileOperation(arguments[1].toInt(), ChildProgram::die);
    change(db, [](WriteTransaction& tx) { tx.insert(Entry{.ID = 9}); });
});

TEST(SharedFolder, EightComputersLoseNoRowAndDrawNoIdTwice)
{
    Ledger ledger;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < computers; ++i)
        processes.push_back(appending.start({ledger.folder.path()}));
    for (const auto& process : processes)
        EXPECT_EQ(ChildProgram::wait(*process), 0);

    std::vector<std::int64_t> ids, expected(computers * entriesEach);
    for (const Entry& entry : ledger.entries())
        ids.push_back(entry.ID);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(ids, expected);
}

TEST(SharedFolder, ReadersShareTheLockAndAWaitThatLastsIsAnError)
{
    Ledger ledger;
    Database other(ledger.folder.path());
    other.setPatience(50ms);
    {
        const ReadTransaction reading(ledger.db);
        EXPECT_NO_THROW(ReadTransaction{other});
        EXPECT_THAT([&] { WriteTransaction{other}; }, FailsWith("ocupata"));
    }
    {
        const WriteTransaction writing(ledger.db);
        EXPECT_THAT([&] { ReadTransaction{other}; }, FailsWith("ocupata"));
    }
    EXPECT_NO_THROW(WriteTransaction{other});
}

/// A reader that finds a writer's journal live must mend the folder, and asks for it alone; the
/// time it waited for its shared lock counts against the same patience.
TEST(SharedFolder, AReaderThatMustMendTheFolderWaitsNoLongerInAll)
{
    using namespace std::chrono;
    Ledger ledger;
    const QString control = ledger.folder.filePath("Control");
    for (int n = 1; !Journal(ledger.folder.path(), control + "/journal").isLive(); ++n)
        ASSERT_EQ(dyingWriter.run({ledger.folder.path(), QString::number(n)}), ChildProgram::diedCode);

    // Another computer writes for 60 % of the patience, then goes on reading for as long again.
    constexpr milliseconds patience = 2s;
    ledger.db.setPatience(patience);
    os::File other(control + "/lock", os::File::Mode::Create);
    ASSERT_TRUE(other.tryLock(1, os::File::Lock::Exclusive));
    std::jthread reading([&] {
        std::this_thread::sleep_for(patience * 6 / 10);
        other.tryLock(1, os::File::Lock::Shared);
        std::this_thread::sleep_for(patience * 6 / 10);
        // A POSIX lock became shared; Windows holds both, and each takes an unlock.
        other.unlock(1);
        other.unlock(1);
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_THAT([&] { ReadTransaction{ledger.db}; }, FailsWith("ocupata"));
    EXPECT_LT(milliseconds(waited.elapsed()), patience * 11 / 10);
    reading.join();
    EXPECT_EQ(ledger.entries().size(), 0u) << "the next one mends it";
}

/// Another computer's first lock passes by a work folder that is held, and removes one whose holder
/// died.
TEST(SharedFolder, WorkThatNobodyHoldsGoesWithTheNextLock)
{
    Ledger ledger;
    const auto workFolders = [&] {
        return QDir(ledger.folder.path() + "/Control")
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
            .filter("Work-");
    };
    ASSERT_EQ(leavingWork.run({ledger.folder.path()}), ChildProgram::diedCode);
    ASSERT_EQ(workFolders().size(), 2) << "the folder and its holder";
    {
        const WorkFolder held(ledger.db, "Work-");
        Database other(ledger.folder.path());
        ReadTransaction(other).all<Entry>();
        EXPECT_EQ(workFolders(), (QStringList{QFileInfo(held.path()).fileName(),
                                              QFileInfo(held.path()).fileName() + ".in-use"}));
    }
    EXPECT_THAT(workFolders(), testing::IsEmpty());
}

} // namespace
} // namespace zumiro::dbase
