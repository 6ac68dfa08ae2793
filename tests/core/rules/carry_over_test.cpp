/*
 * Checks how a year's closing balance and its debit documents become the opening position of the
 * next year. CalcDePlataAnAnterior takes a taxpayer, balances and debits, and returns arrears in
 * LIN, penalties in PEN and credit in SOLD, with one place for each tax. The expected figures are
 * written as sums, so a failing case shows which step went another way.
 */
#include "core/rules/carry_over.h"
#include "core/rules/taxes.h"

#include <gtest/gtest.h>

namespace zumiro {
namespace {

// The credit in DEPOZ pays the arrears and carried penalties before the current tax, and what is
// left of the tax then bears penalties by instalment. With 950 against 100 carried and a tax of
// 1000, 850 covers the first 500 and 350 of the second instalment; 3 % of the last 150 is 4.5,
// which rounds to 5.
TEST(CarryOver, OwesWhatTheCreditLeavesInTheOrderOfAPayment)
{
    // Buildings balances on 31 December 2026, when the first instalment is 9 months late and the second 3.
    const struct {
        const char* what;
        SoldCalc balance;
        bool spared;
        std::array<Lei, 3> arrearsPenaltiesCredit;
        // Arrears plus penalties less credit, so a value below 0 is money the taxpayer has in
        // hand.
        Lei owed;
    } cases[] = {
        {"the credit pays the 300 carried, the tax bears 9 % of 100 and 3 % of 100",
         {.SUMA = 200, .REST = 200, .DEPOZ = 300, .MAJOR = 300},
         false,
         {200, 9 + 3, 0},
         212},
        {"the credit pays the 100 carried and 50 of the first instalment: 9 % of 50 is 4.5, 3 % of 100",
         {.SUMA = 200, .REST = 200, .DEPOZ = 150, .MAJOR = 100},
         false,
         {200 - 50, 5 + 3, 0},
         158},
        {"the credit pays the 100 carried and 850 of the tax: 3 % of the last 150 is 4.5",
         {.SUMA = 1000, .REST = 1000, .DEPOZ = 950, .MAJOR = 100},
         false,
         {1000 - 850, 5, 0},
         155},
        {"a tax lowered after it was paid leaves 14 against the 343 carried",
         {.REST = -14, .MAJOR = 343},
         false,
         {0, 343 - 14, 0},
         329},
        {"an exempt tax owes no REST, and keeps what the arrears and their penalties leave of the credit",
         {.SUMA = 500, .REST = 500, .SCUTIRE = 500, .DATOR = 100, .DEPOZ = 300, .MAJOR = 20},
         false,
         {0, 0, 300 - 100 - 20},
         -180},
        {"carried penalties that a correction left below 0 are a credit",
         {.MAJOR = -30},
         false,
         {0, 0, 30},
         -30},
        {"one spared penalties owes none, so the credit pays the arrears and then the tax",
         {.SUMA = 200, .REST = 200, .DATOR = 100, .DEPOZ = 250, .MAJOR = 50},
         true,
         {100 + 200 - 250, 0, 0},
         50},
    };
    for (const auto& c : cases) {
        // Copied because the cases are constant, and the group has to be set before the call: it
        // decides that the result lands at index 1.
        SoldCalc balance = c.balance;
        balance.GRUPA = impozitCladiri;
        // "DA" in NOTAX spares the taxpayer penalties, including carried ones: the 50 in the last
        // case disappears, and 250 is set against 100 + 200.
        const Gospodar taxpayer = {.IDGOS = 1, .NOTAX = c.spared ? "DA" : ""};
        const Pag8 opening = CalcDePlataAnAnterior({taxpayer, {&balance, 1}, {}, {}}).opening;
        EXPECT_EQ((std::array{opening.LIN[1], opening.PEN[1], opening.SOLD[1]}), c.arrearsPenaltiesCredit)
            << c.what;
        EXPECT_EQ(opening.LIN[1] + opening.PEN[1] - opening.SOLD[1], c.owed) << c.what;
    }
}

// A deposit and a decrease work differently. In the first case the deposit of 926 pays the 891 of
// arrears, and the 35 left over lowers the penalties from 552 to 517. In the last case the
// decreases of 180 exceed the arrears by 80, which becomes a credit, while the penalties of 5 + 12
// stay owed in full.
TEST(CarryOver, DebitDocumentsOpenWithWhatTheDeskShowed)
{
    // On 31 December 2026 a document due from 31 March is 9 months late, one from 1 October 2.
    const QDate march31(2026, 3, 31);
    const QDate october1(2026, 10, 1);
    const struct {
        const char* what;
        SoldCalc balance;
        // CATEG decides whether a document bears penalties and PENDATA from when: 300 from 31
        // March gives 9 %, or 27, and 200 from 1 October gives 2 %, or 4.
        std::vector<Debit> debits;
        bool spared;
        std::array<Lei, 3> arrearsPenaltiesCredit;
    } cases[] = {
        {"a sale bears no penalty, though it was left above 0: 891 - 926 + 552, and 262",
         {.SUMA = 39, .DATOR = 891, .DEPOZ = 926, .MAJOR = 552},
         {{.CATEG = "Vanzare", .PENDATA = {2026, 6, 24}, .SUMAC = 262}},
         false,
         {262, 552 - (926 - 891), 0}},
        {"one spared penalties bears none on a debit either, here 2.34 times 416 since 2011",
         {.DATOR = 33},
         {{.CATEG = "Majorare", .PENDATA = {2011, 9, 15}, .SUMAC = 416}},
         true,
         {33 + 416, 0, 0}},
        {"a purchase, an increase and a fee bear 9 % or 2 %",
         {},
         {{.CATEG = "Cumparare", .PENDATA = march31, .SUMAC = 300},
          {.CATEG = "Majorare", .PENDATA = october1, .SUMAC = 200},
          {.CATEG = "Taxa", .PENDATA = march31, .SUMAC = 100}},
         false,
         {300 + 200 + 100, 27 + 4 + 9, 0}},
        {"nothing is late before its PENDATA, and an amount below 0 bears nothing",
         {},
         {{.CATEG = "Taxa", .PENDATA = {2027, 1, 31}, .SUMAC = 100},
          {.CATEG = "Cumparare", .PENDATA = march31, .SUMAC = -40}},
         false,
         {100 - 40, 0, 0}},
        {"a decrease larger than the arrears leaves a credit, and their penalties stay: 5 and 12 % of 100",
         {.DATOR = 100, .MAJOR = 5},
         {{.CATEG = "Reducere", .PENDATA = march31, .SUMAC = -150},
          {.CATEG = "Vanzare", .PENDATA = march31, .SUMAC = -30}},
         false,
         {0, 5 + 12, 150 + 30 - 100}},
    };
    for (const auto& c : cases) {
        SoldCalc balance = c.balance;
        balance.GRUPA = impozitExtravilan;
        std::vector<Debit> debits = c.debits;
        // The documents get the same group as the balance, so that both are counted in the one tax
        // read at index 0.
        for (Debit& debit : debits)
            debit.GRUPA = impozitExtravilan;
        const Gospodar taxpayer = {.IDGOS = 1, .NOTAX = c.spared ? "DA" : ""};
        const Pag8 opening = CalcDePlataAnAnterior({taxpayer, {&balance, 1}, debits, {}}).opening;
        EXPECT_EQ((std::array{opening.LIN[0], opening.PEN[0], opening.SOLD[0]}), c.arrearsPenaltiesCredit)
            << c.what;
    }
}

} // namespace
} // namespace zumiro
