#include "core/rules/carry_over.h"
#include "core/rules/debit_penalties.h"
#include "core/rules/edition.h"
#include "core/rules/penalties.h"
#include "platform/base/dates.h"
#include "tests/collections/sample_accounts.h"

#include <random>

namespace zumiro::test {
namespace {

constexpr std::size_t taxCount = 4;

/// A day on which a debit document of this year starts to bear penalties: on, just before or just after
/// a deadline or the year's end, or any day since the penalty was 1 % a month.
QDate penaltyStart(std::mt19937& engine)
{
    const QDate days[] = {Termen1(AnFiscal), Termen2(AnFiscal), UltimaZiAn()};
    if (engine() % 2 == 0)
        return days[engine() % 3].addDays(int(engine() % 3) - 1);
    const QDate first(AnFiscal - 10, 1, 1);
    return first.addDays(engine() % unsigned(first.daysTo(QDate(AnFiscal + 1, 1, 31))));
}

/// One taxpayer's four taxes on the last day of a year, of every shape: paid or not, exempt, lowered below
/// what was paid, with arrears, carried penalties and credits smaller and larger than what they owe, and
/// now and then one of them below 0 after a correction. Debit documents of every kind come with them,
/// above and below 0, due before and after each deadline.
Account closingAccount(std::mt19937& engine, Id IDGOS)
{
    const auto chance = [&](unsigned percent) { return engine() % 100 < percent; };
    const auto upTo = [&](int most) { return Lei(engine() % unsigned(most + 1)); };
    const auto stored = [&](unsigned percent, int most) {
        return chance(3) ? -upTo(300) : chance(percent) ? upTo(chance(10) ? most * 10 : most) : 0;
    };
    std::vector<SoldCalc> balances(taxCount);
    for (SoldCalc& tax : balances) {
        tax.SUMA = upTo(chance(5) ? 40'000 : 600);
        tax.REST = chance(50) ? tax.SUMA : upTo(int(tax.SUMA.whole()) + 20) - 20;
        tax.SCUTIRE = chance(5) ? tax.SUMA + 1 : 0;
        tax.DATOR = stored(40, 900);
        tax.MAJOR = stored(30, 200);
        tax.DEPOZ = stored(35, 1500);
    }
    static const char* const kinds[] = {"Cumparare", "Vanzare", "Reducere", "Majorare", "Taxa"};
    std::vector<Debit> debits;
    while (chance(60)) {
        debits.push_back({.GRUPA = GrupeImpozite.at(engine() % taxCount),
                          .CATEG = kinds[engine() % std::size(kinds)],
                          .PENDATA = penaltyStart(engine),
                          .SUMAC = chance(30) ? -upTo(1000) : upTo(chance(10) ? 20'000 : 1000)});
    }
    Account account = accountWith(balances, {}, debits, IDGOS);
    account.taxpayer.NOTAX = chance(25) ? "DA" : "";
    return account;
}

std::size_t columnOf(const QString& GRUPA)
{
    return std::ranges::find(openingBalanceLevies, GRUPA) - openingBalanceLevies.begin();
}

TEST(YearEnd, TheCarryOverOwesWhatTheDeskShowedOnTheLastDay)
{
    // The desk knows this year's deadlines only. Last year's fell on the same days and a month cost the same,
    // so what it shows on 31 December of this year is what last year's desk showed on its last day, for a
    // debit document too when it was due a year earlier.
    const QDate lastDay = UltimaZiAn();
    ASSERT_EQ(Termen1(AnFiscal - 1).addYears(1), Termen1(AnFiscal));
    ASSERT_EQ(Termen2(AnFiscal - 1).addYears(1), Termen2(AnFiscal));
    ASSERT_EQ(CalcMajorari(false, 100, lastDay.addYears(-1), Termen1(AnFiscal - 1)),
              CalcMajorari(false, 100, lastDay, Termen1(AnFiscal)));
    ASSERT_EQ(CalcMajorari(false, 100, lastDay.addYears(-1), QDate(AnFiscal - 10, 1, 1).addYears(-1)),
              CalcMajorari(false, 100, lastDay, QDate(AnFiscal - 10, 1, 1)));

    std::mt19937 engine(2026);
    int columns = 0;
    int withDebits = 0;
    int penalised = 0;
    int spared = 0;
    int wrong = 0;
    for (Id IDGOS = 1; IDGOS <= 4000; ++IDGOS) {
        const Account account = closingAccount(engine, IDGOS);
        std::vector<Debit> lastYears = account.debits;
        for (Debit& debit : lastYears)
            debit.PENDATA = debit.PENDATA.addYears(-1);
        const Pag8 opening =
            CalcDePlataAnAnterior({account.taxpayer, account.balances, lastYears, {}}).opening;

        const AmountsDue desk = CalcGrilePlata(account, lastDay, {});
        std::array<Lei, taxCount> shown{};
        std::array<QString, taxCount> debitsShown;
        for (const TaxDue& tax : desk.Ti)
            shown.at(columnOf(tax.GRUPA)) += tax.DEPLATA;
        for (const DebitDue& debit : desk.Td) {
            const std::size_t tax = columnOf(debit.GRUPA);
            shown.at(tax) += debit.DEPLATA;
            debitsShown[tax] += QString(" %1 %2 from %3 + %4")
                                    .arg(debit.CATEG, debit.SUMAC.toString(), dateText(debit.PENDATA),
                                         debit.MAJOR.toString());
            penalised += debit.MAJOR > 0;
            spared +=
                account.noPenalties() && bearsPenalties(debit) && debit.SUMAC > 0 && debit.PENDATA < lastDay;
        }
        for (const TaxDue& balance : desk.Ti) {
            ++columns;
            const std::size_t tax = columnOf(balance.GRUPA);
            withDebits += !debitsShown[tax].isEmpty();
            const Lei carried = opening.LIN[tax] + opening.PEN[tax] - opening.SOLD[tax];
            const bool bothWays = opening.LIN[tax] != 0 && opening.SOLD[tax] != 0;
            if ((carried != shown[tax] || bothWays || opening.PEN[tax] < 0) && ++wrong <= 5) {
                ADD_FAILURE() << "SUMA " << balance.SUMA << " REST " << balance.REST << " SCUTIRE "
                              << balance.SCUTIRE << " DATOR " << balance.DATOR << " DEPOZ " << balance.DEPOZ
                              << " MAJOR " << balance.MAJOR << " NOTAX "
                              << account.taxpayer.NOTAX.toStdString() << debitsShown[tax].toStdString()
                              << ": the desk shows " << shown[tax] << ", the new year opens with "
                              << opening.LIN[tax] << " + " << opening.PEN[tax] << " - " << opening.SOLD[tax];
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << columns << " columns, " << withDebits << " with debit documents";
    EXPECT_GE(columns, 10'000);
    EXPECT_GE(withDebits, 4'000);
    EXPECT_GE(penalised, 1'000);
    EXPECT_GE(spared, 300);
}

} // namespace
} // namespace zumiro::test
