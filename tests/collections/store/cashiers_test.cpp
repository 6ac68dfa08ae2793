/*
 * Runs cashiers as separate processes that post to one folder at the same time, some of them
 * killed at a chosen file operation, and then checks the books they leave. Each child notes a
 * receipt's id only after postReceipt has returned, so the notes are a lower bound on what must be
 * stored. The parent waits for all shifts of a round before it starts the next, and compares
 * receipts, numbering, notes and remaining balances only when every process has ended.
 */
#include "platform/os/clock.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/child_process.h"

#include <QFile>

#include <map>
#include <random>
#include <set>

namespace zumiro::test {
namespace {

constexpr int cashiers = 8;
constexpr int taxpayers = 4;
constexpr int paymentsPerShift = 12;
// More than can be paid: 8 cashiers x 3 rounds x 12 receipts x 50 is 14,400 on a levy.
constexpr int yearlyTax = 90'000;

/// Takes payments of three equal lines, half of them from taxpayer 1, and notes every receipt that it
/// was told is stored. Arguments: the folder, the cashier, a seed, the file operation to die at, the notes.
const ChildProgram shift("cashier's shift", [](const QStringList& arguments) {
    Database db(arguments[0]);
    os::setClock(QDateTime(march15, QTime(16, 0))); // the shift's day
    const TUtilizator cashier{arguments[1]};
    std::mt19937 random(arguments[2].toUInt());
    if (const int last = arguments[3].toInt(); last > 0)
        atFileOperation(last, ChildProgram::die);
    // Appending keeps the notes of earlier rounds, and unbuffered writing keeps a death from
    // losing a note already made.
    QFile notes(arguments[4]);
    notes.open(QIODevice::Append | QIODevice::Unbuffered);

    for (int taken = 0; taken < paymentsPerShift;) {
        // The second draw can also give 1, so taxpayer 1 gets 1/2 + 1/8 of the attempts, which
        // makes cashiers collide. A refused attempt is not counted; the loop draws again and
        // reloads the account.
        const Id IDGOS = random() % 2 == 0 ? 1 : 1 + random() % taxpayers;
        const Lei amount = 1 + random() % 50;
        try {
            const Posting posting = postingOf(loadAccount(db, IDGOS), {{amount, amount}, {amount}}, march15);
            notes.write(QByteArray::number(postReceipt(db, posting, cashier).head().IDCHIT) + ' ');
            ++taken;
        } catch (const AccountChanged&) {
            // A colleague was quicker; the desk would show the new amounts.
        }
    }
});

TEST(Cashiers, OnOneFolderLoseNothingEvenWhenTheirComputersDie)
{
    Office office;
    const SoldCalc tax = {.SUMA = yearlyTax, .REST = yearlyTax};
    for (Id IDGOS = 1; IDGOS <= taxpayers; ++IDGOS)
        addAccount(office, accountWith({tax, tax}, {{.SUMA = yearlyTax}}, {}, IDGOS));
    const auto nameOf = [](int cashier) { return QString("CASA%1").arg(cashier); };
    for (int cashier = 0; cashier < cashiers; ++cashier)
        ScrieSet(office.db, nameOf(cashier), "SERIA", nameOf(cashier));

    std::mt19937 random(8);
    int deaths = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (int cashier = 0; cashier < cashiers; ++cashier) {
            // Half the cashiers get a death point in each round, 12 in all, and the other half get
            // 0, which sets none. Each cashier thus has at least one full shift, so no notes file
            // is empty below.
            const unsigned dieAt = (cashier + round) % 2 == 0 ? 1 + random() % 200 : 0;
            running.push_back(shift.start({office.db.folder(), nameOf(cashier), QString::number(random()),
                                           QString::number(dieAt), office.scratch(nameOf(cashier))}));
        }
        for (const auto& process : running) {
            const int code = ChildProgram::wait(*process);
            EXPECT_THAT(code, testing::AnyOf(0, ChildProgram::diedCode));
            deaths += code == ChildProgram::diedCode;
        }
    }
    EXPECT_GE(deaths, cashiers);

    std::set<Id> stored;
    std::map<QString, std::vector<std::int64_t>> numbers;
    std::map<Id, Lei> paidPerLevy;
    const std::vector<Receipt> receipts = receiptsOf(office.all<Chitante>());
    for (const Receipt& receipt : receipts) {
        const Chitante& head = receipt.head();
        ASSERT_EQ(receipt.lines.size(), 3u);
        EXPECT_EQ(receipt.total(), 3 * head.TOTAL);
        stored.insert(head.IDCHIT);
        numbers[head.SERIA].push_back(head.NR);
        // The three lines are equal, so the head's TOTAL stands for what each levy was paid.
        paidPerLevy[head.IDGOS] += head.TOTAL;
    }
    EXPECT_EQ(office.all<UndelSold>().size(), 2 * receipts.size());
    EXPECT_EQ(office.all<UndelDat>().size(), receipts.size());

    for (int cashier = 0; cashier < cashiers; ++cashier) {
        // If the next number is 25, exactly 1 to 24 must be stored, in that order: a gap, a repeat
        // or a counter gone back fails.
        std::vector<std::int64_t> unbroken(nextCashReceipt(office.db, {nameOf(cashier)}).NR - 1);
        std::iota(unbroken.begin(), unbroken.end(), 1);
        EXPECT_EQ(numbers[nameOf(cashier)], unbroken);

        QFile notes(office.scratch(nameOf(cashier)));
        ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
        // Erasing gives 0 for a noted receipt that is missing or was noted twice. What remains in
        // the set was stored but never noted.
        for (const QByteArray& IDCHIT : notes.readAll().trimmed().split(' '))
            EXPECT_EQ(stored.erase(IDCHIT.toLongLong()), 1u) << IDCHIT.toStdString();
    }
    EXPECT_LE(std::ssize(stored), deaths) << "only a death can come between a commit and its note";

    for (Id IDGOS = 1; IDGOS <= taxpayers; ++IDGOS) {
        const Account account = loadAccount(office.db, IDGOS);
        // Payment lowers REST on a tax but SUMA on a fee.
        EXPECT_THAT((std::array{account.balances[0].REST, account.balances[1].REST, account.fees[0].SUMA}),
                    testing::Each(yearlyTax - paidPerLevy[IDGOS]));
    }
}

} // namespace
} // namespace zumiro::test
