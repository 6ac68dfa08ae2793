#include "collections/rules/statement/statement.h"
#include "collections/rules/tax_payment.h"
#include "collections/rules/undo.h"
#include "collections/store/receipts.h"
#include "core/rules/edition.h"
#include "tests/collections/sample_accounts.h"

#include <map>
#include <numeric>
#include <random>
#include <thread>

namespace zumiro::test {
namespace {

/// Accounts and amounts of every shape, the same on every run.
class RandomTown {
public:
    explicit RandomTown(unsigned seed = 2027) : engine_(seed) {}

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

    /// An account as it stood on 1 January, of a person or a company: nothing of the year paid yet, so
    /// that its receipts are its whole history.
    Account opening(Id IDGOS)
    {
        std::vector<SoldCalc> balances(4);
        for (SoldCalc& tax : balances) {
            // Half the exempt taxes keep the REST that they do not owe, and most of them a credit.
            const bool exempted = chance(5);
            tax.SUMA = tax.REST = exempted && chance(50) ? 0 : upTo(chance(5) ? 40'000 : 600);
            tax.SCUTIRE = exempted ? std::max<Lei>(tax.SUMA, upTo(300) + 1) : 0;
            tax.REDUC = (tax.SUMA / 10).rounded();
            tax.DATOR = chance(40) ? upTo(chance(5) ? 40'000 : 900) : 0;
            tax.MAJOR = chance(30) ? upTo(chance(10) ? 5'000 : 200) : 0;
            tax.DEPOZ = chance(exempted ? 70 : 35) ? upTo(chance(10) ? 6'000 : 1500) : 0;
            // What corrections leave below 0.
            if (chance(3))
                *std::array{&tax.DATOR, &tax.DEPOZ, &tax.MAJOR}[engine_() % 3] = -upTo(600) - 1;
            tax.DATORI = tax.DATOR;
            tax.MAJORI = tax.MAJOR;
            tax.DEPOZI = tax.DEPOZ;
        }
        std::vector<Datorii> fees(2);
        for (Datorii& fee : fees) {
            fee.SUMA = fee.SUMA2 = upTo(200) - 40;
            fee.REST = fee.RESTINI = chance(40) ? upTo(200) - 40 : 0;
            fee.REDUC = chance(20) ? upTo(20) : 0;
        }
        static const char* const categories[] = {"Cumparare", "Vanzare", "Reducere", "Majorare", "Taxa"};
        std::vector<Debit> debits(2);
        for (Debit& debit : debits) {
            debit.DOCJUS = chance(50) ? "Act" : "";
            debit.CATEG = categories[upTo(4).whole()];
            debit.PENDATA = day();
            const bool decrease = debit.CATEG == u"Vanzare" || debit.CATEG == u"Reducere";
            debit.SUMAC = debit.SUMAINI = (decrease && chance(50) ? -1 : 1) * upTo(chance(5) ? 30'000 : 700);
        }

        Account account = accountWith(balances, fees, debits, IDGOS);
        account.taxpayer.TIP = chance(10) ? "JURIDICA" : "FIZICA";
        account.taxpayer.NOTAX = chance(25) ? "DA" : "NU";
        settings_.turn("BonifPJ", chance(50));
        settings_.turn("Bonificatie50", chance(50));
        return account;
    }

    /// Some taxes lowered after they were paid, as the assessment does, by moving SUMA and REST alike:
    /// down to a REST below the bonus, or below 0 where enough was paid.
    void lowerSomeTaxes(Account& account)
    {
        for (SoldCalc& tax : account.balances) {
            if (isExempt(tax) || !chance(10))
                continue;
            const Lei target = chance(50) ? upTo(int(tax.REDUC.whole())) : -upTo(50) - 1;
            const Lei lowered = std::clamp<Lei>(tax.REST - target, 0, std::max<Lei>(tax.SUMA, 0));
            tax.SUMA -= lowered;
            tax.REST -= lowered;
        }
    }

    /// Days of every part of the year, the deadlines and the days around them often.
    QDate someDay()
    {
        const QDate deadlines[] = {Termen1(AnFiscal), Termen2(AnFiscal)};
        return chance(30) ? deadlines[upTo(1).whole()].addDays(int(upTo(2).whole()) - 1) : day();
    }

    QDate dayUpTo(QDate last) { return PrimaZiAn().addDays(engine_() % (PrimaZiAn().daysTo(last) + 1)); }

    /// Nothing when the taxpayer found nothing to pay.
    std::optional<Posting> posting(const Account& account, std::optional<QDate> on = {})
    {
        settings_.FaraMajorari = chance(70);
        const QDate date = on.value_or(day());
        lastGrids = CalcGrilePlata(account, date, settings_);
        if (!type(lastGrids))
            return {};
        typed = lastGrids.SumaAchitata();
        return Posting{account, allocate(account, lastGrids, date, settings_), {}, 5, date, "POP ION"};
    }

    /// For the latest posting.
    Lei typed;
    /// What the desk showed for it, with the amounts typed.
    AmountsDue lastGrids;
    const Settings& settings() const { return settings_; }
    bool chance(unsigned percent) { return engine_() % 100 < percent; }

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
        // Mostly to the largest debt, sometimes to a tax that a credit pays already.
        TaxDue& largest = *std::ranges::max_element(grids.Ti, {}, &TaxDue::DEPLATA);
        TaxDue& receiving = chance(70) ? largest : grids.Ti[engine_() % grids.Ti.size()];
        if (!paying && receiving.ACHITAT == 0 && chance(50))
            receiving.ACHITAT = -sum;
        return sum != 0;
    }

    QDate day() { return PrimaZiAn().addDays(engine_() % 365); }

    Lei upTo(int most) { return engine_() % unsigned(most + 1); }

    Settings settings_;
    std::mt19937 engine_;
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
    office.setToday(UltimaZiAn()); // the payments fall on days across the year
    ScrieSet(office.db, "ADMIN", "SERIA", "AB");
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

/// Types on most rows that owe what the desk shows for them. Tells whether it typed anything.
bool typeWhatIsDue(AmountsDue& grids, RandomTown& random)
{
    const auto fill = [&](auto& rows) {
        for (auto& row : rows)
            row.ACHITAT = row.DEPLATA > 0 && random.chance(85) ? row.DEPLATA : 0;
    };
    fill(grids.Ti);
    fill(grids.Tt);
    fill(grids.Td);
    return grids.SumaAchitata() > 0;
}

/// All that a tax holds in credit, in whichever column.
Lei creditOf(const SoldCalc& tax)
{
    Lei credit = tax.DEPOZ;
    for (const Lei column : {tax.DATOR, tax.MAJOR, isExempt(tax) ? Lei() : tax.REST})
        credit += std::max<Lei>(-column, 0);
    return std::max<Lei>(credit, 0);
}

/// Money paid in goes to debts and the credit, never negatively. Only what a tax's own credit pays,
/// which a bonus that it earns puts on the receipt, comes out of that credit. No line is of nothing,
/// and the REST of an exempt tax stays as it was.
void expectNoNegativePart(const Posting& posting, const AmountsDue& grids)
{
    for (const AllocatedLine& line : posting.allocation.lines)
        EXPECT_NE(line.parts, ReceiptParts())
            << posting.allocation.TIP.toStdString() << ' ' << line.GRUPA.toStdString();
    for (std::size_t i = 0; i < posting.account.balances.size(); ++i) {
        if (isExempt(posting.account.balances[i])) {
            EXPECT_EQ(posting.allocation.balances[i].REST, posting.account.balances[i].REST);
        }
    }
    if (posting.allocation.TIP != cashReceipt)
        return;
    Lei penaltiesShown = sumOf(grids.Ti, &TaxDue::MAJOR1) + sumOf(grids.Td, &DebitDue::MAJOR);
    Lei penaltiesTaken;
    for (const AllocatedLine& line : posting.allocation.lines) {
        const ReceiptParts& p = line.parts;
        const auto tax = std::ranges::find(grids.Ti, line.IDRES, &TaxDue::IDRES);
        const Lei credit = line.IDRES != 0 && tax != grids.Ti.end() ? creditOf(*tax) : 0;
        EXPECT_TRUE(std::ranges::all_of(
            std::array{p.RESTANTA, p.MAJOREST, p.DEPOZIT + credit, p.CURENT, p.MAJOR, p.REDUCERE},
            [](Lei part) { return part >= 0; }))
            << line.GRUPA.toStdString() << ' ' << testing::PrintToString(p);
        penaltiesTaken += p.MAJOREST + p.MAJOR;
    }
    EXPECT_LE(penaltiesTaken, penaltiesShown);
}

/// The statement's closing balances, with the carried penalties that it shows as still due: it keeps
/// penalties out of the balance, and those of the day are the desk's alone.
Lei statementBalance(const Account& account, const std::vector<Chitante>& paid)
{
    std::vector<Datorii> debts = account.fees;
    for (const SoldCalc& tax : account.balances)
        debts.push_back({.IDGOS = tax.IDGOS, .GRUPA = tax.GRUPA, .SUMA2 = tax.SUMA});
    const auto balances = narrowed<StatementBalance>(account.balances);
    const auto statementDebts = narrowed<StatementDebt>(debts);
    const auto debits = narrowed<StatementDebit>(account.debits);
    const auto payments = narrowed<StatementPayment>(paid);
    const Statement statement =
        accountStatement(account.taxpayer, {balances, statementDebts, debits, payments, {}});
    Lei balance;
    for (const StatementSection& section : statement.sections)
        balance += section.lines.back().SOLD;
    if (!account.noPenalties())
        balance += sumOf(account.balances, &SoldCalc::MAJORI) - sumOf(paid, &Chitante::MAJOREST);
    return balance;
}

/// The desk's total without the penalties that it works out for the day, and with the bonus that it
/// offers: what the statement must show.
Lei deskBalance(const Account& account, const AmountsDue& grids)
{
    Lei newPenalties = sumOf(grids.Td, &DebitDue::MAJOR);
    if (!account.noPenalties())
        newPenalties += sumOf(grids.Ti, [](const TaxDue& tax) { return tax.MAJOR1 - tax.MAJOR; });
    return grids.total() - newPenalties +
           sumOf(grids.Ti, [](const TaxDue& tax) { return tax.REST - tax.CUR1; });
}

/// A breakdown saved as it was offered changes nothing, and a tax's bonus is granted only where the
/// desk showed one.
void expectOnlyTheDesksBonusAndBreakdown(const Posting& posting, const AmountsDue& grids)
{
    for (std::size_t line = 0; line < posting.allocation.lines.size(); ++line) {
        Allocation unchanged = posting.allocation;
        splitLine(unchanged, line, unchanged.lines[line].parts);
        EXPECT_EQ(unchanged.balances, posting.allocation.balances) << "breakdown of line " << line;
    }
    for (const AllocatedLine& line : posting.allocation.lines) {
        const auto tax = std::ranges::find(grids.Ti, line.IDRES, &TaxDue::IDRES);
        if (grantedBonus(line.GRUPA, line.parts.REDUCERE) > 0) {
            EXPECT_TRUE(tax != grids.Ti.end() && tax->RED1 > 0)
                << posting.allocation.TIP.toStdString() << ' ' << line.GRUPA.toStdString() << ' '
                << testing::PrintToString(line.parts);
        }
    }
}

/// Whatever the cancellation of the posting gives back, through the rows that it saved.
Account undone(const Posting& posting)
{
    const UndoSnapshot snapshot = snapshotOf(posting, 1);
    Account account = accountAfter(posting);
    for (std::size_t i = 0; i < account.balances.size(); ++i)
        restore(account.balances[i], snapshot.balances.at(i));
    for (const UndelDat& before : snapshot.fees)
        restore(*std::ranges::find(account.fees, before.IDDAT, &Datorii::IDDAT), before);
    for (const UndelDebit& before : snapshot.debits)
        restore(*std::ranges::find(account.debits, before.IDDEB, &Debit::IDDEB), before);
    account.bonusesGranted = posting.account.bonusesGranted;
    return account;
}

/// A taxpayer's year: an opening account, perhaps an earlier payment of any kind, and then the desk's
/// total paid on a later day.
struct Visit {
    Account account;
    /// Every receipt line of the year so far.
    std::vector<Chitante> paid;
    QDate date;
    AmountsDue grids;
    std::optional<Posting> earlier;
    AmountsDue earlierGrids;
    /// What the desk showed on that day once the earlier posting was in.
    AmountsDue earlierAfter;
    /// Of what the desk showed, with that typed on every row that owes.
    std::optional<Posting> settling;

    Visit(RandomTown& random, Id IDGOS) : account(random.opening(IDGOS)), date(random.someDay())
    {
        if (random.chance(50)) {
            earlier = random.posting(account, random.dayUpTo(date));
            earlierGrids = random.lastGrids;
            if (earlier) {
                pay(*earlier);
                earlierAfter = CalcGrilePlata(account, earlier->DATAI, random.settings());
            }
        }
        random.lowerSomeTaxes(account);
        grids = CalcGrilePlata(account, date, random.settings());
        if (typeWhatIsDue(grids, random))
            settling.emplace(
                Posting{account, allocate(account, grids, date, random.settings()), {}, 0, date, "X"});
    }

    void pay(const Posting& posting)
    {
        std::ranges::copy(receiptLines(posting, {}, {}), std::back_inserter(paid));
        account = accountAfter(posting);
    }
};

/// What the town was checked on.
struct Tally {
    /// Rows paid off.
    int settled = 0;
    /// The rarer rows of the settling visit: an exempt tax with a REST and a credit, a REST below 0, a
    /// bonus above the REST, and a DATOR, DEPOZ or MAJOR below 0.
    std::array<int, 6> shapes{};

    Tally& operator+=(const Tally& other)
    {
        settled += other.settled;
        for (std::size_t i = 0; i < shapes.size(); ++i)
            shapes[i] += other.shapes[i];
        return *this;
    }
};

Tally shapesOf(const AmountsDue& grids)
{
    Tally tally;
    for (const TaxDue& tax : grids.Ti) {
        const bool shapes[] = {isExempt(tax) && tax.REST > 0 && creditOf(tax) > 0,
                               !isExempt(tax) && tax.REST<0, tax.REST> 0 && tax.RED1 > tax.REST,
                               tax.DATOR < 0, tax.DEPOZ < 0, tax.MAJOR < 0};
        for (std::size_t i = 0; i < tally.shapes.size(); ++i)
            tally.shapes[i] += shapes[i];
    }
    return tally;
}

/// Checks every property on one taxpayer's year.
Tally checkYear(RandomTown& random, Id IDGOS)
{
    SCOPED_TRACE(IDGOS);
    Visit visit(random, IDGOS);
    if (visit.earlier) {
        expectNoNegativePart(*visit.earlier, visit.earlierGrids);
        expectOnlyTheDesksBonusAndBreakdown(*visit.earlier, visit.earlierGrids);
        EXPECT_EQ(undone(*visit.earlier), visit.earlier->account);
        // Whatever was paid, taken out or moved, a row on which nothing was typed shows what it did.
        std::map<DeskRow, Lei> after = byRow(visit.earlierAfter);
        const std::map<DeskRow, Lei> typed = byRow(visit.earlierGrids, true);
        for (const auto& [row, due] : byRow(visit.earlierGrids)) {
            if (typed.at(row) == 0) {
                EXPECT_EQ(after[row], due)
                    << visit.earlier->allocation.TIP.toStdString() << ' ' << row.second;
            }
        }
    }
    if (!visit.settling) {
        EXPECT_EQ(statementBalance(visit.account, visit.paid), deskBalance(visit.account, visit.grids));
        return {};
    }
    const Posting& posting = *visit.settling;
    expectNoNegativePart(posting, visit.grids);
    expectOnlyTheDesksBonusAndBreakdown(posting, visit.grids);
    EXPECT_EQ(posting.allocation.total(), visit.grids.SumaAchitata());
    EXPECT_EQ(undone(posting), posting.account);

    // Each row that was paid owes nothing more; the others owe what they did.
    visit.pay(posting);
    const AmountsDue after = CalcGrilePlata(visit.account, visit.date, random.settings());
    std::map<DeskRow, Lei> dueAfter = byRow(after);
    const std::map<DeskRow, Lei> typed = byRow(visit.grids, true);
    Tally tally = shapesOf(visit.grids);
    for (const auto& [row, due] : byRow(visit.grids)) {
        EXPECT_EQ(dueAfter[row], due - typed.at(row)) << row.first << ' ' << row.second;
        tally.settled += typed.at(row) > 0;
    }
    // Whatever the year brought, the statement shows what the desk does.
    EXPECT_EQ(statementBalance(visit.account, visit.paid), deskBalance(visit.account, after));
    return tally;
}

TEST(RandomPayments, OfTenThousandAccountsSettleWhatTheDeskShowsAndUndoToTheLastLeu)
{
    // The rules are plain functions of their arguments, so the town is checked in parts side by side.
    constexpr int parts = 8;
    constexpr Id perPart = 1'250;
    std::array<Tally, parts> tallies{};
    {
        std::vector<std::jthread> workers;
        for (int part = 0; part < parts; ++part) {
            workers.emplace_back([&tallies, part] {
                RandomTown random(2027 + part);
                for (Id IDGOS = part * perPart + 1; IDGOS <= (part + 1) * perPart && !HasFailure(); ++IDGOS)
                    tallies[part] += checkYear(random, IDGOS);
            });
        }
    }
    Tally town;
    for (const Tally& part : tallies)
        town += part;
    EXPECT_GT(town.settled, 30'000);
    for (std::size_t shape = 0; shape < town.shapes.size(); ++shape)
        EXPECT_GT(town.shapes[shape], 150) << "rows of shape " << shape;
}

} // namespace
} // namespace zumiro::test
