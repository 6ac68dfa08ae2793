#include "core/rules/carry_over.h"
#include "core/rules/edition.h"
#include "core/rules/penalties.h"
#include "tests/collections/sample_accounts.h"

#include <random>

namespace zumiro::test {
namespace {

/// One taxpayer's four taxes on the last day of a year, of every shape: paid or not, exempt, lowered below
/// what was paid, with arrears, carried penalties and credits smaller and larger than what they owe, and
/// now and then one of them below 0 after a correction.
Account closingAccount(std::mt19937& engine, Id IDGOS)
{
    const auto chance = [&](unsigned percent) { return engine() % 100 < percent; };
    const auto upTo = [&](int most) { return Lei(engine() % unsigned(most + 1)); };
    const auto stored = [&](unsigned percent, int most) {
        return chance(3) ? -upTo(300) : chance(percent) ? upTo(chance(10) ? most * 10 : most) : 0;
    };
    std::vector<SoldCalc> balances(4);
    for (SoldCalc& tax : balances) {
        tax.SUMA = upTo(chance(5) ? 40'000 : 600);
        tax.REST = chance(50) ? tax.SUMA : upTo(int(tax.SUMA.whole()) + 20) - 20;
        tax.SCUTIRE = chance(5) ? tax.SUMA + 1 : 0;
        tax.DATOR = stored(40, 900);
        tax.MAJOR = stored(30, 200);
        tax.DEPOZ = stored(35, 1500);
    }
    Account account = accountWith(balances, {}, {}, IDGOS);
    account.taxpayer.NOTAX = chance(25) ? "DA" : "";
    return account;
}

TEST(YearEnd, TheCarryOverOwesWhatTheDeskShowedOnTheLastDay)
{
    // The desk knows this year's deadlines only. Last year's fell on the same days and a month cost the same,
    // so what it shows on 31 December of this year is what last year's desk showed on its last day.
    const QDate lastDay = UltimaZiAn();
    ASSERT_EQ(Termen1(AnFiscal - 1).addYears(1), Termen1(AnFiscal));
    ASSERT_EQ(Termen2(AnFiscal - 1).addYears(1), Termen2(AnFiscal));
    ASSERT_EQ(CalcMajorari(false, 100, lastDay.addYears(-1), Termen1(AnFiscal - 1)),
              CalcMajorari(false, 100, lastDay, Termen1(AnFiscal)));

    std::mt19937 engine(2026);
    int balances = 0;
    int wrong = 0;
    for (Id IDGOS = 1; IDGOS <= 3000; ++IDGOS) {
        const Account account = closingAccount(engine, IDGOS);
        const Pag8 opening = CalcDePlataAnAnterior({account.taxpayer, account.balances, {}, {}}).opening;
        for (const TaxDue& desk : CalcGrilePlata(account, lastDay, {}).Ti) {
            ++balances;
            const std::size_t tax =
                std::ranges::find(openingBalanceLevies, desk.GRUPA) - openingBalanceLevies.begin();
            const Lei carried = opening.LIN[tax] + opening.PEN[tax] - opening.SOLD[tax];
            const bool bothWays = opening.LIN[tax] != 0 && opening.SOLD[tax] != 0;
            if ((carried != desk.DEPLATA || bothWays || opening.PEN[tax] < 0) && ++wrong <= 5) {
                ADD_FAILURE() << "SUMA " << desk.SUMA << " REST " << desk.REST << " SCUTIRE " << desk.SCUTIRE
                              << " DATOR " << desk.DATOR << " DEPOZ " << desk.DEPOZ << " MAJOR " << desk.MAJOR
                              << " NOTAX " << account.taxpayer.NOTAX.toStdString() << ": the desk shows "
                              << desk.DEPLATA << ", the new year opens with " << opening.LIN[tax] << " + "
                              << opening.PEN[tax] << " - " << opening.SOLD[tax];
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << balances << " balances";
    EXPECT_GE(balances, 10'000);
}

} // namespace
} // namespace zumiro::test
