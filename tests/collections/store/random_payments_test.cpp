#include "collections/store/receipts.h"
#include "tests/collections/sample_accounts.h"

#include <random>

namespace zumiro::test {
namespace {

/// Accounts and amounts of every shape, the same on every run.
class RandomTown {
public:
    Account account(Id IDGOS)
    {
        std::vector<SoldCalc> balances(4);
        for (SoldCalc& tax : balances) {
            tax.SUMA = upTo(chance(5) ? 40'000 : 600);
            tax.REST = chance(50) ? tax.SUMA : upTo(int(tax.SUMA.whole()) + 20) - 20;
            tax.REDUC = (tax.SUMA / 10).rounded();
            tax.SCUTIRE = chance(5) ? tax.SUMA : 0;
            tax.DATOR = chance(40) ? upTo(chance(5) ? 40'000 : 900) : 0;
            tax.MAJOR = chance(30) ? upTo(200) : 0;
            tax.DEPOZ = chance(35) ? upTo(1500) : 0;
        }
        std::vector<Datorii> fees(2);
        for (Datorii& fee : fees)
            fee = {.SUMA = upTo(200) - 40,
                   .REST = chance(40) ? upTo(200) - 40 : 0,
                   .REDUC = chance(20) ? upTo(20) : 0};
        std::vector<Debit> debits(2);
        for (Debit& debit : debits)
            debit = {.DOCJUS = chance(50) ? "Act" : "",
                     .CATEG = "Majorare",
                     .PENDATA = day(),
                     .SUMAC = upTo(700) - 200};

        Account account = accountWith(balances, fees, debits, IDGOS);
        account.taxpayer.NOTAX = chance(25) ? "DA" : "";
        return account;
    }

    /// Nothing when the taxpayer found nothing to pay.
    std::optional<Posting> posting(const Account& account)
    {
        settings_.FaraMajorari = chance(70);
        const QDate date = day();
        AmountsDue grids = CalcGrilePlata(account, date, settings_);
        if (!type(grids))
            return {};
        typed = grids.SumaAchitata();
        return Posting{account, allocate(account, grids, date, settings_), {}, 5, date, "POP ION"};
    }

    /// For the latest posting.
    Lei typed;

private:
    /// Pays in, takes credits out, or moves them to the largest debt. Tells whether it typed anything.
    bool type(AmountsDue& grids)
    {
        const bool paying = chance(60);
        const auto fill = [&](auto& rows) {
            for (auto& row : rows) {
                if (paying && chance(60))
                    row.ACHITAT = row.DEPLATA > 0 && chance(40) ? row.DEPLATA : upTo(1200);
                else if (!paying && row.DEPLATA < 0)
                    row.ACHITAT = std::max(-upTo(900), row.DEPLATA);
            }
        };
        fill(grids.Ti);
        fill(grids.Tt);
        fill(grids.Td);
        const Lei sum = grids.SumaAchitata();
        TaxDue& largest = *std::ranges::max_element(grids.Ti, {}, &TaxDue::DEPLATA);
        if (!paying && largest.ACHITAT == 0 && chance(50))
            largest.ACHITAT = -sum;
        return sum != 0;
    }

    QDate day() { return PrimaZiAn().addDays(engine_() % 365); }
    bool chance(unsigned percent) { return engine_() % 100 < percent; }

    Lei upTo(int most) { return engine_() % unsigned(most + 1); }

    Settings settings_;
    std::mt19937 engine_{2027};
};

Lei netDebt(const Account& account)
{
    return sumOf(account.balances,
                 [](const SoldCalc& tax) { return tax.REST + tax.DATOR + tax.MAJOR - tax.DEPOZ; }) +
           sumOf(account.fees, [](const Datorii& fee) { return fee.SUMA + fee.REST; }) +
           sumOf(account.debits, &Debit::SUMAC);
}

TEST(RandomPayments, AddUpToWhatWasTypedAndLowerTheDebtByAsMuch)
{
    RandomTown random;
    QSet<QString> kinds;
    for (int round = 0; round < 5000 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const std::optional<Posting> posting = random.posting(random.account(1));
        if (!posting)
            continue;
        const std::vector<Chitante> lines = receiptLines(*posting, {}, {});
        const Account after = accountAfter(*posting);
        const Lei newPenalties = sumOf(lines, &Chitante::MAJOR);
        kinds << lines.at(0).TIP;

        EXPECT_EQ(sumOf(lines, &Chitante::TOTAL), random.typed);
        EXPECT_TRUE(std::ranges::all_of(after.balances, [](const SoldCalc& tax) { return tax.DEPOZ >= 0; }));
        if (posting->allocation.noPenalties) {
            EXPECT_EQ(newPenalties + sumOf(lines, &Chitante::MAJOREST), 0);
        }
        // Otherwise a bonus may lower the debt too, with or without a line.
        if (posting->DATAI > Termen1(2027) && lines[0].TIP != compensationNote) {
            EXPECT_EQ(netDebt(posting->account) - netDebt(after), random.typed - newPenalties);
        }
    }
    EXPECT_EQ(kinds, (QSet<QString>{"C", "D", "N"}));
}

TEST(RandomPayments, AreStoredAndThenUndoneToTheLastLeu)
{
    Office office;
    const TUtilizator& user = office.session.UtilizatorCurent;
    RandomTown random;
    QSet<QString> kinds;
    for (Id IDGOS = 1; IDGOS <= 15; ++IDGOS) {
        SCOPED_TRACE(IDGOS);
        addAccount(office, random.account(IDGOS));
        std::vector<std::pair<Account, Id>> history;
        for (int visit = 0; visit < 3; ++visit) {
            if (const auto posting = random.posting(loadAccount(office.db, IDGOS))) {
                const Chitante head = postReceipt(office.db, *posting, user).head();
                EXPECT_EQ(loadAccount(office.db, IDGOS), accountAfter(*posting));
                history.emplace_back(posting->account, head.IDCHIT);
                kinds << head.TIP;
            }
        }
        for (; !history.empty(); history.pop_back()) {
            cancelReceipt(office.db, history.back().second, user);
            ASSERT_EQ(loadAccount(office.db, IDGOS), history.back().first);
        }
    }
    EXPECT_EQ(kinds, (QSet<QString>{"C", "D", "N"}));
}

} // namespace
} // namespace zumiro::test
