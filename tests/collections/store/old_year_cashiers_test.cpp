#include "collections/store/receipts.h"
#include "core/store/new_year/take_over.h"
#include "platform/dbase/journal.h"
#include "platform/os/clock.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/child_process.h"

#include <QFile>

#include <map>
#include <memory>
#include <set>

// The new year is taken over while the cashiers of the old one still take payments in its folder.

namespace zumiro::test {
namespace {

constexpr int cashiers = 4;
constexpr int receiptsPerCashier = 60;
constexpr int yearlyTax = 90'000;

/// Each cashier has a taxpayer of their own, so that nothing but a counter gone back can refuse a
/// receipt or its cancellation. Every fourth receipt is cancelled. The notes say "+IDCHIT" for a
/// receipt stored and "-IDCHIT" for one cancelled. Arguments: the folder, the cashier, the notes.
const ChildProgram oldYearShift("old year's cashier", [](const QStringList& arguments) {
    Database db(arguments[0]);
    os::setClock(QDateTime(march15, QTime(16, 0))); // the shift's day
    const TUtilizator cashier{arguments[1]};
    const Id IDGOS = arguments[1].right(1).toLongLong() + 1;
    QFile notes(arguments[2]);
    notes.open(QIODevice::Append | QIODevice::Unbuffered);
    for (int taken = 1; taken <= receiptsPerCashier; ++taken) {
        const Posting posting = postingOf(loadAccount(db, IDGOS), {{taken}}, march15);
        const Id IDCHIT = postReceipt(db, posting, cashier).head().IDCHIT;
        notes.write('+' + QByteArray::number(IDCHIT) + ' ');
        if (taken % 4 == 0) {
            cancelReceipt(db, IDCHIT, cashier);
            notes.write('-' + QByteArray::number(IDCHIT) + ' ');
        }
    }
});

QString nameOf(int cashier)
{
    return QString("CASA%1").arg(cashier);
}

/// Pays the same on the first two taxes of its taxpayer in each receipt, so that a receipt read half
/// leaves them owing different amounts, and dies at its Nth file operation, or just after a commit has
/// written the balances. Arguments: the folder, the cashier, that operation, "SoldCalc" or 0.
const ChildProgram dyingShift("old year's cashier who dies", [](const QStringList& arguments) {
    Database db(arguments[0]);
    os::setClock(QDateTime(march15, QTime(16, 0)));
    const TUtilizator cashier{arguments[1]};
    const Id IDGOS = arguments[1].right(1).toLongLong() + 1;
    if (const int n = arguments[2].toInt())
        atFileOperation(n, ChildProgram::die);
    else if (arguments[2] == u"SoldCalc")
        os::setFileHook([balancesWritten = false](os::FileOperation operation, const QString& path) mutable {
            const bool writesBalances =
                operation == os::FileOperation::Write && path.endsWith("SoldCalc.dbf");
            if (balancesWritten && !writesBalances)
                ChildProgram::die();
            balancesWritten = writesBalances;
        });
    for (int taken = 1; taken <= receiptsPerCashier; ++taken)
        postReceipt(db, postingOf(loadAccount(db, IDGOS), {{taken, taken}}, march15), cashier);
});

/// The old year's tax balances of a taxpayer that are not 0, as its program reads them after
/// rolling back what a cashier who died left, and those that the new year opens with.
std::multiset<Lei> owedInTheOldYear(Database& oldYear, Id IDGOS)
{
    std::multiset<Lei> owed;
    for (const SoldCalc& balance : ReadTransaction(oldYear).where<SoldCalc>("IDGOS", IDGOS)) {
        if (balance.REST != 0)
            owed.insert(balance.REST);
    }
    return owed;
}

std::multiset<Lei> openingOf(Office& newYear, Id IDGOS)
{
    std::multiset<Lei> owed;
    for (const Pag8& opening : ReadTransaction(newYear.db).where<Pag8>("IDGOS", IDGOS)) {
        for (const Lei line : opening.LIN) {
            if (line != 0)
                owed.insert(line);
        }
    }
    return owed;
}

bool journalIsLive(const Office& year)
{
    const QString folder = year.db.folder();
    return dbase::Journal(folder, folder + '/' + Database::controlFolder + "/journal").isLive();
}

/// Owes 2,500 of the buildings tax, and pays 1,937 of it; the other taxpayer owes 400.
void addTwoTaxpayers(Office& oldYear)
{
    addAccount(oldYear, accountWith({{.SUMA = 2'500, .REST = 2'500}}, {}, {}, 1));
    addAccount(oldYear, accountWith({{.SUMA = 400, .REST = 400}}, {}, {}, 2));
    ScrieSet(oldYear.db, nameOf(0), "SERIA", nameOf(0));
}

const ChildProgram dyingReceipt("old year's receipt that dies", [](const QStringList& arguments) {
    Database db(arguments[0]);
    os::setClock(QDateTime(march15, QTime(16, 0)));
    const Posting posting = postingOf(loadAccount(db, 1), {{1'937}}, march15);
    atFileOperation(arguments[1].toInt(), ChildProgram::die);
    postReceipt(db, posting, TUtilizator{nameOf(0)});
});

/// No program of the old year has started since its cashier died inside a commit, at each of its
/// file operations in turn: the take-over must first roll back what the journal holds.
TEST(OldYearCashiers, ADeathInsideAReceiptIsRolledBackBeforeTheNewYearOpens)
{
    int rolledBack = 0, committed = 0;
    for (int n = 1;; ++n) {
        Office oldYear;
        addTwoTaxpayers(oldYear);
        const int exitCode = dyingReceipt.run({oldYear.db.folder(), QString::number(n)});
        ASSERT_NE(exitCode, 1) << "operation " << n;
        const bool live = journalIsLive(oldYear);

        Office newYear;
        Progress silent;
        FacImport(newYear.session, oldYear.db.folder(), {.fees = false}, silent);
        for (const Id IDGOS : {1, 2})
            EXPECT_EQ(openingOf(newYear, IDGOS), owedInTheOldYear(oldYear.db, IDGOS)) << "operation " << n;
        // Owed 2,500, or 2,500 - 1,937 once the receipt committed.
        const Lei owed = *owedInTheOldYear(oldYear.db, 1).begin();
        EXPECT_TRUE(owed == 2'500 || owed == 2'500 - 1'937) << "operation " << n;
        rolledBack += live && owed == 2'500;
        committed += owed != 2'500;
        if (exitCode == 0)
            break;
    }
    EXPECT_GT(rolledBack, 0);
    EXPECT_GT(committed, 1);
}

/// Take-overs run while the cashiers post, and some of them die on the way. None of them may open a
/// receipt half; the last, with a cashier's death still in the journal, opens what the old year's
/// desk shows once that is rolled back.
TEST(OldYearCashiers, TakeOversAmongCashiersWhoDieCountEveryReceiptWhole)
{
    Office oldYear;
    for (int cashier = 0; cashier < cashiers; ++cashier) {
        addAccount(oldYear, accountWith({{.SUMA = yearlyTax, .REST = yearlyTax},
                                         {.SUMA = yearlyTax, .REST = yearlyTax}},
                                        {}, {}, cashier + 1));
        ScrieSet(oldYear.db, nameOf(cashier), "SERIA", nameOf(cashier));
    }
    // The first cashier ends the shift; the others die at different points of theirs.
    std::vector<std::unique_ptr<QProcess>> running;
    for (int cashier = 0; cashier < cashiers; ++cashier)
        running.push_back(
            dyingShift.start({oldYear.db.folder(), nameOf(cashier), QString::number(cashier * 1'511)}));
    const auto anyRunning = [&] {
        return std::ranges::any_of(running, [](const auto& process) {
            return process->state() != QProcess::NotRunning && !process->waitForFinished(0);
        });
    };
    const auto takeOver = [&] {
        auto newYear = std::make_unique<Office>();
        Progress silent;
        FacImport(newYear->session, oldYear.db.folder(), {.fees = false}, silent);
        return newYear;
    };
    int takeOvers = 0;
    for (; anyRunning() || takeOvers < 3; ++takeOvers) {
        const auto newYear = takeOver();
        for (Id IDGOS = 1; IDGOS <= cashiers; ++IDGOS) {
            const std::multiset<Lei> opening = openingOf(*newYear, IDGOS);
            EXPECT_EQ(opening.count(*opening.begin()), 2u) << "a receipt read half, IDGOS " << IDGOS;
        }
    }
    for (int cashier = 0; cashier < cashiers; ++cashier)
        EXPECT_EQ(ChildProgram::wait(*running[cashier]), cashier == 0 ? 0 : ChildProgram::diedCode);

    ASSERT_EQ(dyingShift.run({oldYear.db.folder(), nameOf(0), "SoldCalc"}), ChildProgram::diedCode);
    ASSERT_TRUE(journalIsLive(oldYear));
    const auto newYear = takeOver();
    for (Id IDGOS = 1; IDGOS <= cashiers; ++IDGOS)
        EXPECT_EQ(openingOf(*newYear, IDGOS), owedInTheOldYear(oldYear.db, IDGOS)) << "IDGOS " << IDGOS;
    EXPECT_GE(takeOvers, 3);
}

TEST(OldYearCashiers, LoseNoIdAndNoCounterWhileTheNewYearIsTakenOver)
{
    Office oldYear;
    for (int cashier = 0; cashier < cashiers; ++cashier) {
        addAccount(oldYear, accountWith({{.SUMA = yearlyTax, .REST = yearlyTax}}, {}, {}, cashier + 1));
        ScrieSet(oldYear.db, nameOf(cashier), "SERIA", nameOf(cashier));
    }

    std::vector<std::unique_ptr<QProcess>> running;
    for (int cashier = 0; cashier < cashiers; ++cashier)
        running.push_back(
            oldYearShift.start({oldYear.db.folder(), nameOf(cashier), oldYear.scratch(nameOf(cashier))}));
    const auto anyRunning = [&] {
        return std::ranges::any_of(running, [](const auto& process) {
            return process->state() != QProcess::NotRunning && !process->waitForFinished(0);
        });
    };
    int takeOvers = 0;
    while (anyRunning() || takeOvers < 3) {
        Office newYear;
        Progress silent;
        const ImportReport report = FacImport(newYear.session, oldYear.db.folder(), {}, silent);
        EXPECT_EQ(report.notClosed, "");
        ++takeOvers;
    }
    for (const auto& process : running)
        EXPECT_EQ(ChildProgram::wait(*process), 0) << "a cashier was refused";
    EXPECT_GE(takeOvers, 3);
    EXPECT_EQ(CitesteSet(oldYear.db, serverSection, "ADMINBLOCAT2026"), "DA");

    // Each receipt has an id and a number of its own, and is cancelled or in force as its cashier left it.
    std::map<Id, const Chitante*> heads;
    std::map<QString, std::set<std::int64_t>> numbers;
    std::set<Id> undoKeys;
    const std::vector<Chitante> lines = oldYear.all<Chitante>();
    for (const Chitante& line : lines) {
        const auto [head, isNew] = heads.try_emplace(line.IDCHIT, &line);
        EXPECT_TRUE(isNew || (head->second->SERIA == line.SERIA && head->second->NR == line.NR))
            << "IDCHIT " << line.IDCHIT << " given to two receipts";
        if (isNew) {
            EXPECT_TRUE(numbers[line.SERIA].insert(line.NR).second) << "number " << line.NR << " given twice";
            EXPECT_TRUE(undoKeys.insert(line.IDANUL).second) << "IDANUL " << line.IDANUL << " given twice";
        }
    }
    std::set<Id> cancelled;
    for (const ChitAnul& copy : oldYear.all<ChitAnul>())
        cancelled.insert(copy.IDCHIT);
    for (int cashier = 0; cashier < cashiers; ++cashier) {
        QFile notes(oldYear.scratch(nameOf(cashier)));
        ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
        std::set<Id> inForce, cancelledHere;
        for (const QByteArray& note : notes.readAll().trimmed().split(' ')) {
            const Id IDCHIT = note.mid(1).toLongLong();
            if (note[0] == '+')
                inForce.insert(IDCHIT);
            else
                cancelledHere.insert(inForce.extract(IDCHIT).value());
        }
        EXPECT_EQ(inForce.size() + cancelledHere.size(), std::size_t(receiptsPerCashier));
        for (const Id IDCHIT : inForce) {
            ASSERT_TRUE(heads.contains(IDCHIT));
            EXPECT_FALSE(cancelled.contains(IDCHIT)) << "IDCHIT " << IDCHIT << " cancelled and in force";
            EXPECT_NE(heads[IDCHIT]->PLATNUME, "ANULAT");
        }
        for (const Id IDCHIT : cancelledHere)
            EXPECT_TRUE(cancelled.contains(IDCHIT)) << "IDCHIT " << IDCHIT;
        EXPECT_EQ(numbers[nameOf(cashier)].size(), std::size_t(receiptsPerCashier));
        EXPECT_EQ(nextCashReceipt(oldYear.db, {nameOf(cashier)}).NR, receiptsPerCashier + 1);

        // Paid: 1 + 2 + ... + 60, less the cancelled 4 + 8 + ... + 60.
        constexpr int paid = 60 * 61 / 2 - 4 * (15 * 16 / 2);
        EXPECT_EQ(loadAccount(oldYear.db, cashier + 1).balances[0].REST, yearlyTax - paid);
    }

    // The counters are past every id drawn, as the next receipt needs them.
    EXPECT_EQ(heads.size(), std::size_t(cashiers * receiptsPerCashier));
    EXPECT_GT(CitesteContor(oldYear.db, serverSection, "IDCHIT"), heads.rbegin()->first);
    EXPECT_GT(CitesteContor(oldYear.db, serverSection, "IDANUL"), *undoKeys.rbegin());
}

} // namespace
} // namespace zumiro::test
