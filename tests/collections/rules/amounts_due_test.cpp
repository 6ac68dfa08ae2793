/*
 * Pins down with worked figures what a taxpayer owes on a given day. A tax is split into two
 * instalments, credits are set against them, and late amounts bear 1 % for each month begun.
 * CalcGrilePlata gives the desk's figures and CalcDePlata those of the lists, and two tests hold
 * them side by side where they differ. The desk's result also feeds ExportDatorii, which breaks it
 * down into overdue debts by deadline, while VerificaRamasite looks at the balances at the start
 * of the year.
 */
#include "core/rules/instalments.h"
#include "platform/base/dates.h"
#include "tests/collections/sample_accounts.h"

namespace zumiro::test {
namespace {

using testing::ElementsAre;

TEST(AmountsDue, SplitATaxFromFiftyLeiOn)
{
    EXPECT_EQ(instalments(49), (Instalments{49, 0}));
    EXPECT_EQ(instalments(50), (Instalments{25, 25}));
    // The odd leu goes to the second instalment, so the two still add up to the tax.
    EXPECT_EQ(instalments(51), (Instalments{25, 26}));
    // Payments fill the first instalment before the second: of 200, 70 paid leaves 30 + 100, and
    // 140 paid leaves 0 + 60.
    EXPECT_EQ(unpaidInstalments(200, 130), (Instalments{30, 100}));
    EXPECT_EQ(unpaidInstalments(200, 60), (Instalments{0, 60}));
}

TEST(AmountsDue, OfATax)
{
    // On 15 October the first 100 lei are in their seventh month late and the second in their
    // first, hence 7 + 1. A credit of 150 leaves 50 of the second instalment, and the three months
    // begun by 1 December make 1.5, rounded to 2. A credit of 300 pays 200 of carried penalties
    // first, so only 100 reaches the instalments and the second still bears 1.
    const struct {
        const char* what;
        SoldCalc balance;
        QDate date;
        std::array<Lei, 4> arrearsBonusCurrentPenalties;
    } cases[] = {
        {"bonus on the deadline", {.SUMA = 200, .REST = 200, .REDUC = 20}, {2027, 3, 31}, {0, 20, 180, 0}},
        {"lost the day after", {.SUMA = 200, .REST = 200, .REDUC = 20}, {2027, 4, 1}, {0, 0, 200, 1}},
        {"both instalments late", {.SUMA = 200, .REST = 200}, october15, {0, 0, 200, 7 + 1}},
        {"a credit covers the first", {.SUMA = 200, .REST = 200, .DEPOZ = 150}, june15, {-150, 0, 200, 0}},
        {"and half the second", {.SUMA = 200, .REST = 200, .DEPOZ = 150}, {2027, 12, 1}, {-150, 0, 200, 2}},
        {"arrears net of the credit", {.DATOR = 300, .DEPOZ = 100, .MAJOR = 9}, march15, {200, 0, 0, 9 + 6}},
        {"a credit pays the carried penalties before the instalments",
         {.SUMA = 200, .REST = 200, .DEPOZ = 300, .MAJOR = 200},
         october15,
         {-300, 0, 200, 200 + 100 * 1 / 100}},
        {"exempted",
         {.SUMA = 200, .REST = 200, .REDUC = 20, .SCUTIRE = 5, .DATOR = 100},
         june15,
         {100, 0, 0, 6}},
    };
    for (const auto& c : cases) {
        const TaxDue due = CalcGrilePlata(accountWith({c.balance}), c.date, {}).Ti.front();
        EXPECT_EQ((std::array{due.RAM1, due.RED1, due.CUR1, due.MAJOR1}), c.arrearsBonusCurrentPenalties)
            << c.what;
        // RED1 stays out of the sum because CUR1 is already net of the bonus, as in 200 - 20 =
        // 180.
        EXPECT_EQ(due.DEPLATA, due.RAM1 + due.CUR1 + due.MAJOR1) << c.what;
    }
}

TEST(AmountsDue, TheDeskAndTheListsGrantTheBonusDifferently)
{
    const struct {
        const char* TIP;
        Lei tax;
        const char* switchedOn;
        bool granted;
        Lei atDesk;
        Lei inLists;
    } cases[] = {
        {"FIZICA", 40, "BonifPJ", false, 0, 4},   {"FIZICA", 40, "Bonificatie50", false, 4, 4},
        {"FIZICA", 50, "BonifPJ", true, 0, 4},    {"JURIDICA", 50, "Bonificatie50", false, 0, 0},
        {"JURIDICA", 50, "BonifPJ", false, 4, 0},
    };
    for (const auto& c : cases) {
        Account account = accountWith({{.SUMA = c.tax, .REST = c.tax, .REDUC = 4}});
        account.taxpayer.TIP = c.TIP;
        // Only the third case marks the bonus as granted for impozitCladiri; the desk then shows
        // 0, while the lists still give 4.
        account.bonusesGranted << (c.granted ? impozitCladiri : impozitTransport);
        Settings settings;
        settings.turn(c.switchedOn, true);
        EXPECT_EQ(CalcGrilePlata(account, march15, settings).Ti[0].RED1, c.atDesk) << &c - cases;
        EXPECT_EQ(CalcDePlata(account, march15, {}).Ti[0].RED1, c.inLists) << &c - cases;
        EXPECT_EQ(CalcDePlata(account, march15, {.noBonus = true}).total(), c.tax) << &c - cases;
    }
}

TEST(AmountsDue, OfFeesAndDebits)
{
    const QDate due(2027, 1, 31);
    Account account =
        accountWith({{.MAJOR = 7}}, {{.SUMA = 10, .REDUC = 10}, {.SUMA = 50, .REST = 20, .REDUC = 5}, {}},
                    {{.CATEG = "Cumparare", .PENDATA = due, .SUMAC = 100},
                     {.CATEG = "Taxa", .PENDATA = due, .SUMAC = 200},
                     {.CATEG = "Vanzare", .PENDATA = due, .SUMAC = -30},
                     {.CATEG = "Majorare", .PENDATA = due}});

    const AmountsDue desk = CalcGrilePlata(account, june15, {});
    // The fee reduced to nothing and the empty one are dropped here; the lists below keep the
    // first of these, which moves the 50 lei fee to index 1.
    ASSERT_EQ(desk.Tt.size(), 1u);
    EXPECT_EQ(desk.Tt[0].CUR1, 50);
    EXPECT_EQ(desk.Td.size(), 3u);
    // The fee comes to 20 + 50 - 5 = 65. The debits of 100 and 200 are in their fifth month late
    // and bear 5 %, while the negative one bears nothing.
    EXPECT_EQ(desk.total(), 7 + 65 + 105 + 210 - 30);

    const AmountsDue list = CalcDePlata(account, june15, {});
    ASSERT_EQ(list.Tt.size(), 2u);
    EXPECT_EQ(list.Tt[1].CUR1, 45);
    EXPECT_EQ(list.Td.size(), 4u);
    EXPECT_EQ(list.total(), 7 + 65 + 105 + 210 - 30) << "the fee bears its penalty in the lists too";

    // NOTAX removes the carried 7 as well as the new penalties of 5 and 10.
    account.taxpayer.NOTAX = "DA";
    EXPECT_EQ(CalcGrilePlata(account, june15, {}).total(), 65 + 100 + 200 - 30);
}

TEST(AmountsDue, AtTheStartOfTheYear)
{
    const auto standing = [](const SoldCalc& balance, const Datorii& fee) {
        const OpeningBalance opening = VerificaRamasite(accountWith({balance}, {fee}));
        return std::pair(opening.hasArrears, opening.hasSurplus);
    };
    EXPECT_EQ(standing({.DATOR = 5, .DEPOZ = 5}, {.DINDATA = {2027, 1, 2}, .RESTINI = 9}),
              std::pair(false, false));
    // A fee dated 1 January still counts, one of 2 January does not. Arrears of 1 and a surplus of
    // 9 are not offset, so both flags are set.
    EXPECT_EQ(standing({.MAJORI = 1}, {.DINDATA = {2027, 1, 1}, .RESTINI = -9}), std::pair(true, true));
    EXPECT_EQ(standing({.DEPOZI = 1}, {}), std::pair(false, true));
    EXPECT_EQ(VerificaRamasite(accountWith({{.DATORI = 30, .DEPOZI = 10, .MAJORI = 4}})).Ti[0].DEPLATA, 24);
}

std::vector<QString> overdue(const Account& account, QDate today)
{
    // The same day goes to both calls, so the penalties and the choice of overdue deadlines match.
    const OverdueDebts debts = ExportDatorii(account, CalcGrilePlata(account, today, {}), today);
    std::vector<QString> lines;
    for (const SomDet& line : debts.lines) {
        lines.push_back(QString("%1 %2+%3+%4")
                            .arg(dateText(fromDayNumber(line.TERMEN)), line.RAMASITA.toString(),
                                 line.CURENT.toString(), line.ACCESORII.toString()));
    }
    lines.push_back(debts.total.toString());
    return lines;
}

TEST(OverdueDebts, AreWhatIsPastItsDeadline)
{
    const Account account = accountWith({{.SUMA = 200, .REST = 200, .REDUC = 20, .DATOR = 100, .MAJOR = 5}},
                                        {}, {{.CATEG = "Taxa", .SUMAC = 70}});
    EXPECT_THAT(overdue(account, march15), ElementsAre("31.12.2026 100+0+8", "108"));
    // By October the arrears bear 10 % on top of the carried 5, and the bonus of 20 is lost, so
    // both instalments count in full.
    EXPECT_THAT(overdue(account, october15),
                ElementsAre("31.12.2026 100+0+15", "31.03.2027 0+100+7", "30.09.2027 0+100+1", "323"));
}

TEST(OverdueDebts, AreNetOfCreditsAndReductions)
{
    const Account account = accountWith(
        {{.SUMA = 400, .REST = 400, .DEPOZ = 300}},
        {{.DINDATA = march15, .SUMA = 50, .REDUC = 10}, {.DINDATA = march15, .REST = 50, .REDUC = 10}});
    // The credit of 300 covers the first 200 and half of the second, so 31 March has no line.
    EXPECT_THAT(overdue(account, october15),
                ElementsAre("30.09.2027 0+100+1", "15.03.2027 0+40+0", "15.03.2027 40+0+0", "181"));
    EXPECT_EQ(CalcGrilePlata(account, october15, {}).total(), 181);

    const Account penalised = accountWith({{.SUMA = 200, .REST = 200, .DEPOZ = 300, .MAJOR = 300}});
    EXPECT_THAT(overdue(penalised, october15), ElementsAre("31.03.2027 0+100+7", "30.09.2027 0+100+1", "208"))
        << "the credit paid the carried penalties, not the instalments";

    // On instalments of 150 the penalties are 10.5 and 1.5, rounded up to 11 and 2.
    const Account corrected = accountWith({{.SUMA = 300, .REST = 300, .DATOR = 200, .MAJOR = -30}});
    EXPECT_THAT(overdue(corrected, october15),
                ElementsAre("31.12.2026 170+0+17", "31.03.2027 0+150+11", "30.09.2027 0+150+2", "500"))
        << "penalties below 0 are a credit, which pays the arrears: 200 - 30, and 10 % of 170";
}

} // namespace
} // namespace zumiro::test
