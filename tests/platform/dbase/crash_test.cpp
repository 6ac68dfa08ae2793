#include "platform/base/error.h"
#include "tests/platform/dbase/ledger.h"
#include "tests/support/child_process.h"

namespace zumiro::dbase {
namespace {

using test::ChildProgram;

/// Every kind of change there is: rows of two tables, a counter, and files made and removed.
void post(Database& db)
{
    change(db, [](WriteTransaction& tx) {
        tx.insert(Entry{9, "new"});
        tx.update<Entry>("ID", 1, [](Entry& entry) { entry.AREA = 5; });
        tx.update<Total>("ID", 1, [](Total& total) { total.SUM = 5; });
        tx.editIni("Ledger.set").setValue("S", "NEXT", "10");
        tx.copyFile(tx.folder() + "/source.txt", "made.txt");
        tx.removeFile("removed.txt");
    });
}

void pack(Database& db)
{
    change(db, [](WriteTransaction& tx) { tx.PackTabel("Entry.dbf"); });
}

/// Replaces a file and removes another by moving them aside, as a restore does with a whole folder.
void setAside(Database& db)
{
    const QString aside = db.folder() + "/Control/aside";
    os::makeFolder(aside);
    os::writeFile(db.folder() + "/Control/restored.txt", "restored");
    change(db, [&](WriteTransaction& tx) {
        tx.insert(Entry{9, "new"});
        tx.setAside("source.txt", "Control/aside/source.txt");
        tx.replaceFile(db.folder() + "/Control/restored.txt", "source.txt");
        tx.setAside("removed.txt", "Control/aside/removed.txt");
    });
    // What a commit set aside is the caller's to keep or drop once the journal no longer needs it.
    QDir(aside).removeRecursively();
}

void read(Database& db)
{
    const ReadTransaction tx(db);
}

const std::map<QString, void (*)(Database&)> operations = {
    {"post", post}, {"pack", pack}, {"aside", setAside}, {"read", read}};

/// Arguments: folder, operation, the file operation to die at.
const ChildProgram dying("dying", [](const QStringList& arguments) {
    Database db(arguments[0]);
    test::atFileOperation(arguments[2].toInt(), ChildProgram::die);
    operations.at(arguments[1])(db);
});

using FolderState = std::map<QString, QByteArray>;

struct Scene : Ledger {
    Scene() : Ledger({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}})
    {
        change(db, [](WriteTransaction& tx) {
            tx.remove<Entry>("ID", 2);
            tx.AdaugaIndex("ID", "Entry.dbf");
            tx.writeFile("source.txt", "source");
            tx.writeFile("removed.txt", "removed");
        });
    }

    /// What the next user of the folder finds, less the dates and stamps, which differ from run to run.
    FolderState state()
    {
        entries();
        FolderState files = test::filesOf(folder.path());
        for (auto& [name, bytes] : files) {
            if (name.endsWith(".dbf"))
                bytes.replace(1, 3, "ymd").replace(16, 8, "(stamp.)");
            else if (name.endsWith(".mdx"))
                bytes.remove(0, bytes.indexOf('\n'));
        }
        return files;
    }

    int dieAt(const QString& operation, int n)
    {
        return dying.run({folder.path(), operation, QString::number(n)});
    }
};

class Interrupted : public testing::TestWithParam<const char*> {
protected:
    Interrupted()
    {
        Scene scene;
        before = scene.state();
        operations.at(GetParam())(scene.db);
        after = scene.state();
    }

    FolderState before, after;
};

TEST_P(Interrupted, ByAFailureReportsTruthfullyAndLeavesAllOrNothing)
{
    ASSERT_NE(before, after);
    for (const bool lasting : {false, true}) {
        for (int n = 1, faults = 1; faults > 0; ++n) {
            Scene scene;
            faults = 0;
            test::atFileOperation(
                n, [&] { ++faults, throw Error("disc"); }, lasting);
            bool reportedDone = true;
            try {
                operations.at(GetParam())(scene.db);
            } catch (const Error&) {
                reportedDone = false;
            }
            os::setFileHook({});
            ASSERT_EQ(scene.state(), reportedDone ? after : before)
                << "operation " << n << ", lasting " << lasting;
        }
    }
}

TEST_P(Interrupted, ByDeathLeavesAllOrNothingEvenWhenTheRecoveryDiesToo)
{
    int lastUndone = 0;
    for (int n = 1;; ++n) {
        Scene scene;
        const int exitCode = scene.dieAt(GetParam(), n);
        const FolderState state = scene.state();
        ASSERT_TRUE(state == after || (state == before && exitCode == ChildProgram::diedCode)) << n;
        if (exitCode == 0)
            break;
        lastUndone = state == before ? n : lastUndone;
    }

    // At that point every file is changed and only the journal's mark is left to clear.
    for (int n = 1, exitCode = ChildProgram::diedCode; exitCode == ChildProgram::diedCode; ++n) {
        Scene scene;
        ASSERT_EQ(scene.dieAt(GetParam(), lastUndone), ChildProgram::diedCode);
        const QByteArray halfway = os::readFile(scene.folder.filePath("Entry.dbf"));
        exitCode = scene.dieAt("read", n);
        ASSERT_EQ(scene.state(), before) << "recovery operation " << n;
        ASSERT_NE(os::readFile(scene.folder.filePath("Entry.dbf")), halfway);
    }
}

INSTANTIATE_TEST_SUITE_P(Commit, Interrupted, testing::Values("post", "pack", "aside"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
} // namespace zumiro::dbase
