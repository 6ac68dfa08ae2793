/*
 * Checks how an amount typed on a tax, fee or debit is split between arrears, current tax,
 * penalties, bonus and credit. payTax is tested on a bare balance; other tests build an Account,
 * pass it to postingOf with the typed amounts and a date, and read the lines and new balances from
 * the allocation. Some price the account again with accountAfter and CalcGrilePlata, to see that
 * the desk would then show the right sum. The Breakdown tests change a line with splitLine. Dates
 * matter, as bonus and penalties depend on them.
 */
#include "collections/rules/tax_payment.h"
#include "tests/collections/sample_accounts.h"

namespace zumiro::test {
namespace {

/// REST, DATOR, DEPOZ, MAJOR
using Left = std::array<Lei, 4>;

// Values left out of an expected Left are 0, so {101} means a REST of 101 and nothing else, and {}
// a settled balance.
Left leftOf(const SoldCalc& balance)
{
    return {balance.REST, balance.DATOR, balance.DEPOZ, balance.MAJOR};
}

TEST(Allocation, OfATax)
{
    // The odd sum shows how the tax is halved, into 500 and 501. Late on both halves it costs 500
    // + 35 and 501 + 5, so of 1050 lei 9 are left for the credit.
    const SoldCalc unpaid = {.SUMA = 1001, .REST = 1001};
    // Money that falls short pays a debt and its penalties in proportion. With 1000 of arrears,
    // 200 of carried penalties and 100 of new ones, 1300 are due, and 650 pay half of each: 500,
    // 100 and 50. The bonus is not shared out like this: 901 lei settle 1001 with a bonus of 100,
    // while 900 earn none and leave 101.
    const struct {
        const char* what;
        SoldCalc balance;
        // Below 0 for a refund. With 0, the credit already on the balance is set against what is
        // owed.
        Lei amount;
        TaxPaymentTerms terms;
        // One payment can take several steps, and their order is checked. An empty list does not
        // mean an unchanged balance, because a credit can pay without leaving a step.
        std::vector<ReceiptParts> steps;
        Left left;
    } cases[] = {
        {"just enough for the bonus", unpaid, 901, {march15, 100}, {{.CURENT = 1001, .REDUCERE = 100}}, {}},
        {"a leu short of it", unpaid, 900, {march15, 100}, {{.CURENT = 900}}, {101}},
        {"half of the arrears and of their penalties",
         {.DATOR = 1000, .MAJOR = 200},
         650,
         {october15},
         {{.RESTANTA = 500, .MAJOREST = 100, .MAJOR = 50}},
         {0, 500, 0, 100}},
        {"arrears before the year",
         {.SUMA = 40, .REST = 40, .DATOR = 100},
         113,
         {march15},
         {{.RESTANTA = 100, .MAJOR = 3}, {.CURENT = 10}},
         {30}},
        {"too much between the deadlines",
         unpaid,
         1020,
         {june15},
         {{.DEPOZIT = 4, .CURENT = 1001, .MAJOR = 15}},
         {0, 0, 4}},
        {"the first instalment and more", unpaid, 600, {june15}, {{.CURENT = 585, .MAJOR = 15}}, {416}},
        {"a fifth of the first instalment", unpaid, 107, {october15}, {{.CURENT = 100, .MAJOR = 7}}, {901}},
        {"everything late, and more",
         unpaid,
         1050,
         {october15},
         {{.CURENT = 500, .MAJOR = 35}, {.CURENT = 501, .MAJOR = 5}, {.DEPOZIT = 9}},
         {0, 0, 9}},
        {"a small credit goes to arrears first",
         {.DATOR = 100, .DEPOZ = 110, .MAJOR = 30},
         0,
         {march15},
         {},
         {0, 0, 0, 20}},
        {"a credit earns the bonus, which the receipt shows",
         {.SUMA = 100, .REST = 100, .DEPOZ = 95},
         7,
         {march15, 10},
         {{.DEPOZIT = -(100 - 10), .CURENT = 100, .REDUCERE = 10}, {.DEPOZIT = 7}},
         {0, 0, 95 - 90 + 7}},
        {"a credit too small for it pays what it can, and takes no line",
         {.SUMA = 100, .REST = 100, .DEPOZ = 89},
         0,
         {march15, 10},
         {},
         {100 - 89}},
        {"a refund", {.DEPOZ = 100}, -40, {.date = june15}, {{.DEPOZIT = -40}}, {0, 0, 60}},
        {"a refund of all that the desk showed, bonus included",
         {.SUMA = 100, .REST = 100, .DEPOZ = 150},
         -60,
         {.date = march15, .bonus = 10},
         {{.DEPOZIT = -(100 - 10), .CURENT = 100, .REDUCERE = 10}, {.DEPOZIT = -60}},
         {}},
        {"a refund keeps a negative credit as a debt: -50 + 50 + 20",
         {.REST = -50, .DEPOZ = -20},
         -50,
         {.date = june15},
         {{.DEPOZIT = -50}},
         {20}},
        {"a credit in two columns moved away",
         {.SUMA = 10, .REST = -30, .DEPOZ = 50},
         -80,
         {june15},
         {{.DEPOZIT = -80}},
         {}},
        {"no penalties: the carried ones stay",
         {.DATOR = 30000, .MAJOR = 30},
         10000,
         {.date = june15, .noPenalties = true},
         {{.RESTANTA = 10000}},
         {0, 20000, 0, 30}},
        {"nor does a credit go to them",
         {.DEPOZ = 50, .MAJOR = 30},
         0,
         {.date = june15, .noPenalties = true},
         {},
         {0, 0, 50, 30}},
    };
    for (const auto& c : cases) {
        // payTax works on the balance it is given, so each case passes in a copy and checks both
        // the steps returned and what is left in the copy.
        SoldCalc balance = c.balance;
        EXPECT_EQ(payTax(balance, c.amount, c.terms), c.steps) << c.what;
        EXPECT_EQ(leftOf(balance), c.left) << c.what;
    }
}

TEST(Allocation, OfAFee)
{
    // REST holds the fee's arrears and SUMA its current part, and the arrears are paid first. Of
    // 80 lei, 50 clear the arrears and 30 bring the current part to 70. Of 200 lei, 50 are too
    // much and leave SUMA at -50.
    const struct {
        Datorii fee;
        Lei amount;
        ReceiptParts parts;
        // A refund does not touch SUMA but raises REST: -50 and 50 cancel out, and a REST of 10
        // balances the reduction of 10.
        std::pair<Lei, Lei> currentAndArrears;
    } cases[] = {
        {{.SUMA = 100, .REST = 50}, 200, {.RESTANTA = 50, .DEPOZIT = 50, .CURENT = 100}, {-50, 0}},
        {{.SUMA = 100, .REST = 50}, 80, {.RESTANTA = 50, .CURENT = 30}, {70, 0}},
        {{.SUMA = 100, .REST = 50}, 20, {.RESTANTA = 20}, {100, 30}},
        {{.SUMA = -50}, -50, {.CURENT = -50}, {-50, 50}},
        {{.REDUC = 10}, -10, {.REDUCERE = 10}, {0, 10}},
    };
    for (const auto& c : cases) {
        const Allocation paid = postingOf(accountWith({}, {c.fee}), {.fees = {c.amount}}, june15).allocation;
        EXPECT_EQ(paid.lines.at(0).parts, c.parts) << c.amount;
        EXPECT_EQ(std::pair(paid.fees.at(0).SUMA, paid.fees.at(0).REST), c.currentAndArrears) << c.amount;
    }
}

TEST(Allocation, OfADebitSharesWithItsPenalty)
{
    // The penalty has reached a tenth by this date, so 330 lei are due, and 110 pay a third of
    // both: 100 of the debit and 10 of penalty.
    const Account account =
        accountWith({}, {}, {{.CATEG = "Cumparare", .PENDATA = {2026, 12, 31}, .SUMAC = 300}});
    const Allocation third = postingOf(account, {.debits = {110}}, october15).allocation;
    EXPECT_EQ(third.lines.at(0).parts, (ReceiptParts{.CURENT = 100, .MAJOR = 10}));
    EXPECT_EQ(third.debits.at(0).SUMAC, 200);
    // 340 lei are 10 more than the 330 due, and the excess stays on the debit as a negative SUMAC.
    EXPECT_EQ(postingOf(account, {.debits = {340}}, october15).allocation.debits.at(0).SUMAC, -10);
}

// A negative amount may take out no more than the row's credit after its own debts. A DEPOZ of 100
// beside a DATOR of 30 leaves 70, so -70 is accepted and -71 is refused with the limit in the
// message. A row that owes money has a limit of 0.
TEST(Allocation, TakesNoMoreOutOfARowThanItsCredit)
{
    const Datorii fee = {.DOCJUS = "PV 3", .SUMA = 30};
    const struct {
        const char* what;
        Account account;
        // Amounts by row, for the taxes, the fees and the debits in that order: {{20}, {}, {-20}}
        // moves 20 lei from the first debit to the first tax.
        Typed typed;
        /// Empty when it is taken.
        std::string problem;
    } cases[] = {
        {"a fee owing 30 lei",
         accountWith({}, {fee}),
         {.fees = {-999999}},
         "La Paza (PV 3) plusul este de 0 lei!\nNu puteti restitui sau compensa 999999 lei."},
        {"a fee's credit of 50 lei", accountWith({}, {{.SUMA = -50}}), {.fees = {-50}}, ""},
        {"and a leu more", accountWith({}, {{.SUMA = -50}}), {.fees = {-51}}, "Paza plusul este de 50 lei"},
        {"a reduction of 10 lei: 0 - 10", accountWith({}, {{.REDUC = 10}}), {.fees = {-10}}, ""},
        {"a decrease of 100 lei, and a leu more",
         accountWith({}, {}, {{.CATEG = "Vanzare", .SUMAC = -100}}),
         {.debits = {-101}},
         "plusul este de 100 lei!\nNu puteti restitui sau compensa 101 lei."},
        {"a debit owing 20 lei, moved to a tax",
         accountWith({{.SUMA = 40, .REST = 40}}, {}, {{.SUMAC = 20}}),
         {{20}, {}, {-20}},
         "plusul este de 0 lei"},
        {"a tax's credit of 100 lei less 30 of arrears",
         accountWith({{.DATOR = 30, .DEPOZ = 100}}),
         {{-70}},
         ""},
        {"and a leu more", accountWith({{.DATOR = 30, .DEPOZ = 100}}), {{-71}}, "plusul este de 70 lei"},
        {"a tax paid 50 lei too much, whose credit column owes 20: 50 - 20",
         accountWith({{.REST = -50, .DEPOZ = -20}}),
         {{-30}},
         ""},
        {"and a leu more", accountWith({{.REST = -50, .DEPOZ = -20}}), {{-31}}, "plusul este de 30 lei"},
    };
    for (const auto& c : cases) {
        // Kept in a lambda so that the posting runs, and may throw, inside the check chosen below.
        const auto operate = [&] { postingOf(c.account, c.typed, june15); };
        if (c.problem.empty())
            EXPECT_NO_THROW(operate()) << c.what;
        else
            EXPECT_THAT(operate, FailsWith(c.problem)) << c.what;
    }
}

// Positive amounts alone give TIP C, negative ones alone D, and both together a note N. A note
// must add up to 0: 50 and -50 pass, while 100 and -60 leave 40 and are refused. Amounts of 0
// throughout are refused as well.
TEST(Allocation, TheSignsDecideTheDocument)
{
    const Account account = accountWith({{.SUMA = 100, .REST = 100, .DATOR = 10}, {.DEPOZ = 100}});
    const auto paid = [&](Lei first, Lei second) {
        return postingOf(account, {{first, second}}, march15).allocation;
    };
    EXPECT_THAT([&] { paid(0, 0); }, FailsWith("Nu aveti nimic operat!"));
    EXPECT_THAT([&] { paid(100, -60); }, FailsWith("Nota contabila nu se inchide cu 0!"));
    EXPECT_EQ(paid(0, -40).TIP, "D");
    EXPECT_EQ(paid(50, 0).TIP, "C");
    // The 10 lei of arrears and the 40 of tax share one line here, whereas the note below keeps
    // its steps apart.
    EXPECT_EQ(paid(50, 0).lines.size(), 1u);
    EXPECT_EQ(paid(50, -50).TIP, "N");
    EXPECT_EQ(paid(50, -50).lines.size(), 3u) << "a note keeps every step";
}

TEST(Allocation, ACompensationEarnsABonusOnlyAgainstADebitAndNeverANegativeOne)
{
    // The tax's REDUC of 20 is 10 % of its SUMA. For a note the base is that sum less the amount
    // of the note, as the three checks below show.
    const Account account = accountWith({{.SUMA = 200, .REST = 110, .REDUC = 20}, {.DEPOZ = 300}}, {},
                                        {{.CATEG = "Vanzare", .SUMAC = -300}});
    const auto firstLine = [&](const Typed& typed) {
        return postingOf(account, typed, march15).allocation.lines[0].parts;
    };
    // Set against the decrease, 100 lei earn 10 % of 200 - 100, and 100 + 10 settle the 110 still
    // owed.
    EXPECT_EQ(firstLine({{100}, {}, {-100}}), (ReceiptParts{.CURENT = 110, .REDUCERE = 10}));
    // The same 100 lei taken from another tax's credit earn no bonus.
    EXPECT_EQ(firstLine({{100, -100}}), (ReceiptParts{.CURENT = 100}));
    // 10 % of 200 - 300 would be -10, so no bonus is given. Of the 300 lei, 110 pay the tax and
    // the other 190 become its credit.
    EXPECT_EQ(firstLine({{300}, {}, {-300}}), (ReceiptParts{.DEPOZIT = 190, .CURENT = 110}));
}

TEST(Allocation, ACompensationNoteGrantsABonusOnlyWhereTheDeskWould)
{
    // 50 lei of a decrease of 100 set against a tax of 1000: the bonus would be 10 % of 1000 - 50.
    const Typed note = {{50}, {}, {-50}};
    const struct {
        const char* what;
        QDate date;
        bool company;
        Lei REDUC;
        Lei DEPOZ;
        // When set, the tax's group is put in bonusesGranted before the posting, and the note must
        // then earn nothing more.
        bool granted;
        ReceiptParts paid; ///< the tax's lines together
        // REST and DEPOZ after the note. In the first case the credit of 950 pays 905 and keeps
        // 45, and the 50 of the note bring it to 95.
        std::pair<Lei, Lei> restAndCredit;
    } cases[] = {
        {"by the deadline, the credit pays 1000 - 95 and the note goes to the credit",
         march15,
         false,
         100,
         950,
         false,
         {.DEPOZIT = 50 - (1000 - 95), .CURENT = 1000, .REDUCERE = 95},
         {0, 950 - (1000 - 95) + 50}},
        {"six months late: the credit pays 950, the 50 pay the last 49 and 1 lei of penalty",
         october15,
         false,
         100,
         950,
         false,
         {.CURENT = 49, .MAJOR = 1},
         {1, 0}},
        {"a company without the bonus: the credit pays 900, the note 50 of the last 100",
         march15,
         true,
         0,
         900,
         false,
         {.CURENT = 50},
         {50, 0}},
        {"a company, though the tax has a bonus", march15, true, 100, 900, false, {.CURENT = 50}, {50, 0}},
        {"a bonus granted already", march15, false, 100, 900, true, {.CURENT = 50}, {50, 0}},
    };
    for (const auto& c : cases) {
        Account account = accountWith({{.SUMA = 1000, .REST = 1000, .REDUC = c.REDUC, .DEPOZ = c.DEPOZ}}, {},
                                      {{.CATEG = "Reducere", .SUMAINI = -100, .SUMAC = -100}});
        if (c.company)
            account.taxpayer.TIP = "JURIDICA";
        if (c.granted)
            account.bonusesGranted << impozitCladiri;
        const Allocation paid = postingOf(account, note, c.date).allocation;
        // The tax may be spread over several lines, so its parts are added up. Lines with IDRES 0,
        // such as the one of the decrease, are left out of the sum.
        ReceiptParts ofTax;
        for (const AllocatedLine& line : paid.lines)
            ofTax += line.IDRES != 0 ? line.parts : ReceiptParts();
        EXPECT_EQ(ofTax, c.paid) << c.what;
        EXPECT_EQ(std::pair(paid.balances[0].REST, paid.balances[0].DEPOZ), c.restAndCredit) << c.what;
    }
}

// Follows an amount from the desk to the receipt and back. The grid must show c.desk, the first
// line must hold c.line, and a grid worked out again after the posting must show c.dueAfter. Small
// payments on large debts are included because a rounded ratio would give one part too much and
// push another below 0.
TEST(Allocation, SettlesWhatTheDeskShowsAndNoPartIsNegative)
{
    // This balance carries 100 of penalties and has arrears that would earn more by June, yet with
    // NOTAX the desk must ask for just 1000 + 200.
    Account spared = accountWith({{.SUMA = 200, .REST = 200, .DATOR = 1000, .MAJOR = 100}});
    spared.taxpayer.NOTAX = "DA";
    const struct {
        const char* what;
        Account account;
        QDate date;
        // What the desk asks for before the payment. In the first case 300 of credit clear the 300
        // of carried penalties, which leaves 200 + 7 + 1 = 208.
        Lei desk;
        Lei typed;
        ReceiptParts line;
        Lei dueAfter;
    } cases[] = {
        {"the credit pays the carried penalties first, the year's tax bears its own",
         accountWith({{.SUMA = 200, .REST = 200, .DEPOZ = 300, .MAJOR = 300}}),
         october15,
         200 + 100 * 7 / 100 + 100 * 1 / 100,
         208,
         {.CURENT = 200, .MAJOR = 7 + 1},
         0},
        {"a taxpayer spared penalties pays none, whatever the setting",
         spared,
         june15,
         1000 + 200,
         1200,
         {.RESTANTA = 1000, .CURENT = 200},
         0},
        {"a debit without penalties gets the whole of a short payment, which 3 / 20,000 = 0.0002 overstated",
         accountWith({}, {}, {{.CATEG = "Vanzare", .PENDATA = {2027, 1, 31}, .SUMAC = 20'000}}),
         june15,
         20'000,
         3,
         {.CURENT = 3},
         20'000 - 3},
        {"8 / 30,300 = 0.0003 of arrears would be 9 lei, and the penalty -1",
         accountWith({{.DATOR = 30'000}}),
         {2027, 1, 15},
         30'000 + 300,
         8,
         {.RESTANTA = 8},
         30'000 + 300 - 8},
    };
    for (const auto& c : cases) {
        const Settings settings;
        const AmountsDue grids = CalcGrilePlata(c.account, c.date, settings);
        EXPECT_EQ(grids.total(), c.desk) << c.what;
        // Without tax rows in the grid the case is about a debit, and the amount is typed there.
        const Typed typed = grids.Ti.empty() ? Typed{.debits = {c.typed}} : Typed{.taxes = {c.typed}};
        const Posting posting = postingOf(c.account, typed, c.date, settings);
        EXPECT_EQ(posting.allocation.lines.at(0).parts, c.line) << c.what;
        // Prices the account again on the same date, which shows a leu lost or invented by the
        // split: 20,000 less 3 must come back as 19,997.
        EXPECT_EQ(CalcGrilePlata(accountAfter(posting), c.date, settings).total(), c.dueAfter) << c.what;
    }
}

// The rule checked is that what a row owes after the posting equals what it owed before less the
// amount typed on it. It holds for rows with nothing typed on them too, so a posting may not
// disturb its neighbours.
TEST(Allocation, LeavesOnEveryRowWhatTheDeskShowedLessWhatWasTypedThere)
{
    const QDate may15(2027, 5, 15);
    // The exemption covers the whole tax, so the REST of 500 is not due and the row shows its
    // credit alone, -300.
    const SoldCalc exemptWithCredit = {.SUMA = 500, .REST = 500, .SCUTIRE = 500, .DEPOZ = 300};
    const SoldCalc land = {.SUMA = 100, .REST = 100};
    const Debit decrease = {.CATEG = "Reducere", .SUMAINI = -50, .SUMAC = -50};
    // The credit can sit in different columns and is used before penalties are worked out. For 816
    // - 7 = 809, 8 % is 64.72, which makes 65 and a due of 874. In the refund of 210, a credit of
    // 300 first pays 100 of tax as 90 and a bonus of 10, and the other 210 go back, so the DEPOZIT
    // of the line is -300.
    const struct {
        const char* what;
        Account account;
        QDate date;
        Typed typed;
        std::vector<Lei> desk; ///< the taxes, then the debits
        std::vector<ReceiptParts> lines;
    } cases[] = {
        {"an exempt tax's REST is not owed, and its credit stays; the land tax pays 2 % of 50",
         accountWith({exemptWithCredit, land}),
         may15,
         {{0, 100}},
         {-300, 100 + 1},
         {{.CURENT = 99, .MAJOR = 1}}},
        {"and money typed on it goes to its credit",
         accountWith({exemptWithCredit, land}),
         may15,
         {{40}},
         {-300, 100 + 1},
         {{.DEPOZIT = 40}}},
        {"a tax lowered below what was paid is a credit, which pays the arrears first: 816 - 7 + 8 % of 809",
         accountWith({{.GRUPA = impozitTransport, .SUMA = 4176, .REST = -7, .DATOR = 816}}),
         {2027, 8, 31},
         {{874}},
         {816 - 7 + 65},
         {{.RESTANTA = 809, .MAJOR = 65}}},
        {"so is a bonus larger than the tax left: 800 + (10 - 100) + 3 % of 710",
         accountWith({{.SUMA = 1000, .REST = 10, .REDUC = 100, .DATOR = 800}}),
         march15,
         {{731}},
         {800 - 90 + 21},
         {{.RESTANTA = 710, .DEPOZIT = 90, .CURENT = 10, .MAJOR = 21, .REDUCERE = 100}}},
        {"a negative carried penalty is a credit: 26 - 13, and 5 % of the 13 left of the first instalment",
         accountWith({{.SUMA = 26, .REST = 26, .REDUC = 3, .MAJOR = -13}}),
         {2027, 8, 17},
         {{14}},
         {26 - 13 + 1},
         {{.CURENT = 13, .MAJOR = 1}}},
        {"which pays the arrears before the instalments: 200 - 30 + 300, 10 % of 170, 7 % and 1 % of 150",
         accountWith({{.SUMA = 300, .REST = 300, .DATOR = 200, .MAJOR = -30}}),
         october15,
         {{500}},
         {200 - 30 + 300 + 17 + 11 + 2},
         {{.RESTANTA = 170, .CURENT = 300, .MAJOR = 17 + 11 + 2}}},
        {"negative arrears are a credit, which pays the first instalment: -50 + 200 + 3 % of 50",
         accountWith({{.SUMA = 200, .REST = 200, .DATOR = -50}}),
         june15,
         {{152}},
         {-50 + 200 + 2},
         {{.CURENT = 150, .MAJOR = 2}}},
        {"a negative credit is owed, and paid back last: 20 + 200 + 3 % of 100",
         accountWith({{.SUMA = 200, .REST = 200, .DEPOZ = -20}}),
         june15,
         {{223}},
         {20 + 200 + 3},
         {{.DEPOZIT = 20, .CURENT = 200, .MAJOR = 3}}},
        {"a refund of a credit held as arrears below 0 grants the bonus once: -300 + 100 - 10",
         accountWith({{.SUMA = 100, .REST = 100, .REDUC = 10, .DATOR = -300}}),
         march15,
         {{-210}},
         {-300 + 100 - 10},
         {{.DEPOZIT = -(100 - 10) - 210, .CURENT = 100, .REDUCERE = 10}}},
        {"and so does one of carried penalties below 0",
         accountWith({{.SUMA = 100, .REST = 100, .REDUC = 10, .MAJOR = -300}}),
         march15,
         {{-210}},
         {-300 + 100 - 10},
         {{.DEPOZIT = -(100 - 10) - 210, .CURENT = 100, .REDUCERE = 10}}},
        {"a note after both deadlines writes no line for the first instalment, paid already",
         accountWith({{.SUMA = 200, .REST = 100}}, {}, {decrease}),
         october15,
         {{50}, {}, {-50}},
         {100 + 1, -50},
         {{.CURENT = 50}, {.CURENT = -50}}},
    };
    for (const auto& c : cases) {
        const AmountsDue before = CalcGrilePlata(c.account, c.date, {});
        std::vector<Lei> desk;
        // The rows come in the order used by c.desk, taxes before debits, so the two lists can be
        // compared directly.
        for (const auto& [row, due] : byRow(before))
            desk.push_back(due);
        EXPECT_EQ(desk, c.desk) << c.what;

        const Posting posting = postingOf(c.account, c.typed, c.date);
        std::vector<ReceiptParts> lines;
        for (const AllocatedLine& line : posting.allocation.lines)
            lines.push_back(line.parts);
        EXPECT_EQ(lines, c.lines) << c.what;

        const auto typed = byRow(typedGrids(c.account, c.typed, c.date), true);
        // Not const, because the operator[] below adds an absent row as 0: a row that was settled
        // and no longer appears in the grid counts as owing nothing.
        std::map<DeskRow, Lei> after = byRow(CalcGrilePlata(accountAfter(posting), c.date, {}));
        for (const auto& [row, due] : byRow(before)) {
            EXPECT_EQ(after[row], due - typed.at(row)) << c.what << ", row " << row.second;
        }
        // Money typed on an exempt tax may change its credit, but its REST must stay as it was.
        for (std::size_t i = 0; i < c.account.balances.size(); ++i) {
            if (isExempt(c.account.balances[i])) {
                EXPECT_EQ(posting.allocation.balances[i].REST, c.account.balances[i].REST) << c.what;
            }
        }
    }
}

TEST(Breakdown, WorksTheBalanceOutAgain)
{
    const Account account = accountWith({{.SUMA = 400, .REST = 400, .DATOR = 200, .MAJOR = 20}});
    Allocation paid = postingOf(account, {{300}}, march15).allocation;
    // The parts must add up to the line they replace, so 100 + 150 is refused for a line of 300.
    EXPECT_THAT([&] { splitLine(paid, 0, {.RESTANTA = 100, .CURENT = 150}); },
                FailsWith("trebuie sa fie 300!\nAcum aveti suma 250."));
    // The new split is applied to the balance from before the payment: 400 - 150 = 250, 200 - 100
    // = 100, 50 go to the credit, and the carried 20 stay because no part pays penalties.
    splitLine(paid, 0, {.RESTANTA = 100, .DEPOZIT = 50, .CURENT = 150});
    EXPECT_EQ(leftOf(paid.balances[0]), (Left{250, 100, 50, 20}));
}

TEST(Breakdown, MovesTheBalanceOnlyByWhatTheCashierChanged)
{
    // The credit of 950 pays 1000 less the bonus of 100 and keeps 50, and the 10 lei typed raise
    // it to 60. Saving the line unchanged must not undo what the credit has paid.
    const SoldCalc credited = {.SUMA = 1000, .REST = 1000, .REDUC = 100, .DEPOZ = 950};
    // The credit of 150 pays 100 of arrears and 50 of tax, and 10 lei of cash bring the REST to
    // 340. With 5 of them moved to the credit, the REST is 345 and the credit 5.
    const SoldCalc withArrears = {.SUMA = 400, .REST = 400, .DATOR = 100, .DEPOZ = 150};
    const struct {
        const char* what;
        SoldCalc balance;
        std::optional<ReceiptParts> edited; ///< none: saved unchanged
        Left left;
    } cases[] = {
        {"the credit pays 1000 - 100 with the bonus, the 10 lei go to it",
         credited,
         {},
         {0, 0, 950 - 900 + 10}},
        {"the credit pays the arrears and 50 of the tax, the 10 lei 10 more",
         withArrears,
         {},
         {400 - 50 - 10}},
        {"5 of the 10 lei put to the credit instead",
         withArrears,
         ReceiptParts{.DEPOZIT = 5, .CURENT = 5},
         {400 - 50 - 5, 0, 5}},
    };
    for (const auto& c : cases) {
        const Account account = accountWith({c.balance});
        Allocation paid = postingOf(account, {{10}}, march15).allocation;
        // splitLine changes paid in place, so the first result is kept; a line saved unchanged
        // must lead to the same balance again.
        const Allocation allocated = paid;
        splitLine(paid, 0, c.edited.value_or(paid.lines[0].parts));
        EXPECT_EQ(leftOf(paid.balances[0]), c.left) << c.what;
        if (!c.edited) {
            EXPECT_EQ(leftOf(paid.balances[0]), leftOf(allocated.balances[0])) << c.what;
        }
    }
}

TEST(Breakdown, OfARefundTakesTheCredit)
{
    const Account account = accountWith({{.DEPOZ = 100}});
    Allocation paid = postingOf(account, {{-40}}, march15).allocation;
    // The parts are below 0 and still add up to -40. The credit falls by 30 to 70, and the 10
    // taken as CURENT are added to REST.
    splitLine(paid, 0, {.DEPOZIT = -30, .CURENT = -10});
    EXPECT_EQ(leftOf(paid.balances[0]), (Left{10, 0, 70, 0}));
}

TEST(Breakdown, GivesATaxOnlyItsOwnShare)
{
    const Account account =
        accountWith({{.SUMA = 400, .REST = 400}}, {}, {{.SUMAC = 60}, {.DOCJUS = "Contract 7", .SUMAC = 25}});
    Allocation paid = postingOf(account, {{100}, {}, {60, 25}}, march15).allocation;
    ASSERT_EQ(paid.lines.size(), 2u) << "the debit without a document is merged into the tax's line";
    splitLine(paid, 1, {.DEPOZIT = 25});
    EXPECT_EQ(leftOf(paid.balances[0]), (Left{300}));
    splitLine(paid, 0, {.DEPOZIT = 10, .CURENT = 150});
    EXPECT_EQ(leftOf(paid.balances[0]), (Left{310, 0, 10}));
}

} // namespace
} // namespace zumiro::test
