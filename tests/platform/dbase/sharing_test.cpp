#include "tests/platform/dbase/ledger.h"
#include "tests/support/child_process.h"

#include <numeric>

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

} // namespace
} // namespace zumiro::dbase
