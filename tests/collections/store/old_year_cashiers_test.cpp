#include "collections/store/receipts.h"
#include "core/store/new_year/take_over.h"
#include "platform/os/clock.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/child_process.h"

#include <QFile>

#include <map>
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
