/*
 * Checks the tax on buildings, as amounts from CalcImpozitCladire and as the text of
 * buildingTaxSheet. building() gives one ordinary row, a case alters a field or two of it, and
 * expectTaxes compares the taxable value and the tax under the settings of quotas(), changed where
 * a test needs it. Ages, expiries and entry dates are all expected to count against 2027 as the
 * tax year.
 */
#include "register/rules/building_sheet.h"
#include "register/rules/building_tax.h"
#include "tests/support/printers.h"

#include <QRandomGenerator>

namespace zumiro {
namespace {

constexpr bool person = true;
constexpr bool company = false;

/// 100 mp of brick with all utilities, in a village of zone B: 267,700 lei by area.
Pag2 building(
    const QString& TIPC, const std::function<void(Pag2&)>& change = [](Pag2&) {})
{
    // The defaults stay clear of the special cases: in 2027 the building is 27 years old and its
    // evaluation less than five. The two evaluations differ, so a result of 100,000 or 200,000
    // tells which of them was used.
    Pag2 row = {.TIPC = TIPC,
                .DATAEVAL = QDate(2025, 6, 1),
                .VALOAREN = 100'000,
                .DESTINATIE = 1,
                .ZONA = "B",
                .RANG = 5,
                .SUPRAFD = 100,
                .ANUL = 2000,
                .CUUTIL = "DA",
                .VALOAREJR = 200'000,
                .DATAIN = QDate(2020, 1, 1)};
    change(row);
    return row;
}

// Rates are percentages: 0.1 and 0.7 for a person's R and N buildings, 0.2 and 1.3 for a
// company's. RataInfE has no effect until RataInfPFR, RataInfPFN or RataInfPJ is turned on.
Settings quotas()
{
    Settings settings;
    settings.set("CotaCRPF", "0.1");
    settings.set("CotaCNPF", "0.7");
    settings.set("CotaCRPJ", "0.2");
    settings.set("CotaCNPJ", "1.3");
    settings.set("RataInfE", "10");
    return settings;
}

struct Case {
    const char* name;
    Pag2 building;
    bool naturalPerson;
    Lei value;
    Lei tax;
};

void expectTaxes(const Settings& settings, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        const BuildingTax tax = CalcImpozitCladire(c.building, c.naturalPerson, settings);
        EXPECT_EQ(tax.VALIMPOZ, c.value) << c.name;
        EXPECT_EQ(tax.IMPOZIT, c.tax) << c.name;
    }
}

// The inner lambdas capture by value because they run in building(), when the parameter of the
// outer one is gone. With 2027 as the tax year, finished(1977) means an age of 50.
const auto finished = [](int year) { return [=](Pag2& b) { b.ANUL = year; }; };
const auto evaluated = [](QDate day) { return [=](Pag2& b) { b.DATAEVAL = day; }; };
const auto farming = [](Pag2& b) { b.ACTAGR = "DA"; };

// The tax is 0.1 % of the value in whole lei, so 267.7 gives 268. Age takes off 15 % from 50 years
// and 25 % only past 100; year 0 takes off nothing. The luxury row adds 0.9 % of what exceeds
// 2,500,000: 177,000 gives 1593. Entry in 2027 makes the tax 0 but leaves the value.
TEST(BuildingTax, ADwellingOfAPersonIsValuedByItsArea)
{
    const auto used = [](int DESTINATIE) { return [=](Pag2& b) { b.DESTINATIE = DESTINATIE; }; };
    const auto entered = [](int year) { return [=](Pag2& b) { b.DATAIN = QDate(year, 5, 1); }; };
    const auto woodenShed = [](Pag2& b) { b.DESTINATIE = 2, b.CODMAT = 7, b.CUUTIL = ""; };
    expectTaxes(
        quotas(),
        {
            {"plain", building("R"), person, 267'700, 268},
            {"no kind", building(""), person, 267'700, 268},
            {"unknown kind", building("M"), person, 0, 0},
            {"49 years", building("R", finished(1978)), person, 267'700, 268},
            {"50 years", building("R", finished(1977)), person, 267'700 * 0.85_fx, 228},
            {"100 years", building("R", finished(1927)), person, 267'700 * 0.85_fx, 228},
            {"101 years", building("R", finished(1926)), person, 267'700 * 0.75_fx, 201},
            {"year unknown", building("R", finished(0)), person, 267'700, 268},
            {"lived-in attic", building("R", used(3)), person, 267'700 * 0.75_fx, 201},
            {"no destination", building("R", used(0)), person, 267'700 / 2, 134},
            {"wooden shed", building("R", woodenShed), person, 201 * 100, 20},
            {"no zone", building("R", [](Pag2& b) { b.ZONA = ""; }), person, 267'700 * 1.05_fx, 281},
            {"rank past the table", building("R", [](Pag2& b) { b.RANG = 9; }), person, 267'700, 268},
            {"luxury", building("R", [](Pag2& b) { b.SUPRAFD = 1000; }), person, 2'677'000, 2677 + 1593},
            {"entered this year", building("R", entered(2027)), person, 267'700, 0},
            {"entered next year", building("R", entered(2028)), person, 267'700, 268},
        });
}

// A company's dwelling uses VALOAREJR, an N building VALOAREN. An evaluation of 1 January 2022
// still holds for 2027, one of the day before does not, and the company's rate becomes 5 %. A
// person's N building then goes back to its area, at 2 % and with no reduction for age. The farm
// mark brings a company down to 0.4 %, while a person stays at 0.7 %.
TEST(BuildingTax, OtherBuildingsAreValuedByTheirEvaluationWhileItHolds)
{
    const auto worth = [](Lei value) { return [=](Pag2& b) { b.VALOAREJR = b.VALOAREN = value; }; };
    const auto oldAndExpired = [](Pag2& b) { b.ANUL = 1900, b.DATAEVAL = QDate(); };
    expectTaxes(
        quotas(),
        {
            {"dwelling", building("R"), company, 200'000, 400},
            {"expires on 1 January", building("R", evaluated({2022, 1, 1})), company, 200'000, 400},
            {"expired a day before", building("R", evaluated({2021, 12, 31})), company, 200'000, 10'000},
            {"at the luxury threshold", building("R", worth(2'500'000)), company, 2'500'000, 5000},
            {"over it", building("R", worth(2'600'000)), company, 2'600'000, 5200 + 900},
            {"no luxury in a shop", building("N", worth(3'000'000)), company, 3'000'000, 39'000},
            {"a company's farm", building("N", farming), company, 100'000, 400},
            {"a person's farm", building("N", farming), person, 100'000, 700},
            {"an exact half", building("N", worth(1500)), person, 1500, 11},
            {"by area, whatever the age", building("N", oldAndExpired), person, 267'700, 5354},
        });
}

// Dwellings are indexed by the 10 % of RataInfE, evaluated N buildings by 1.104 x 1.056. MajHCL
// raises only the company's N buildings: 116,582.40 x 1.3 % = 1515.57, and half as much again
// makes 2273.
TEST(BuildingTax, IndexingAndTheCouncilsIncreaseApplyWhereTheyAreSwitchedOn)
{
    Settings settings = quotas();
    for (const char* indexing : {"RataInfPFR", "RataInfPFN", "RataInfPJ"})
        settings.turn(indexing, true);
    settings.set("MajHCL", "50");
    expectTaxes(settings, {
                              {"person, dwelling", building("R"), person, 294'470, 294},
                              {"company, dwelling", building("R"), company, 220'000, 440},
                              // 10.4 % and 5.6 % since the evaluation
                              {"person, shop", building("N"), person, 116'582.4_fx, 816},
                              {"company, shop", building("N"), company, 116'582.4_fx, 2273},
                              {"company, farm", building("N", farming), company, 116'582.4_fx, 699},
                          });
}

// At 0.5 % a value of 26,499 owes 132.495, which is charged as 132. Shown as 132.50 it would
// itself round to 133, so 132.49 is shown. 132.995 may become 133 because that is also the charge.
TEST(BuildingTax, TheRegistersFigureRoundsToTheTaxCharged)
{
    Settings settings = quotas();
    settings.set("CotaCNPF", "0.5");
    const auto shop = [](Fixed value) { return building("N", [=](Pag2& b) { b.VALOAREN = value; }); };
    const struct {
        Lei value;
        Lei shown;
        Lei charged;
    } cases[] = {
        {26'499, 132.49_fx, 132},                           // 132.495
        {26'500, 132.50_fx, 133}, {26'501, 132.51_fx, 133}, // 132.505
        {26'599, 133, 133},                                 // 132.995
        {1050, 5.25_fx, 5},       {99, 0.49_fx, 0},         // 0.495
        {1, 0.01_fx, 0},                                    // 0.005
    };
    for (const auto& [value, shown, charged] : cases) {
        const BuildingTax tax = CalcImpozitCladire(shop(value), person, settings);
        EXPECT_EQ(tax.exactYearTax, shown) << value;
        EXPECT_EQ(tax.IMPOZIT, charged) << value;
    }

    // Whatever the value and the rate, the figure shown is the exact tax to two decimals, rounded
    // unless that would round to another leu.
    QRandomGenerator random(31);
    // The seed is fixed, so a failing value comes back on the next run. The rates drawn go from
    // 0.01 to 1.99 %.
    for (int i = 0; i < 100'000; ++i) {
        settings.set("CotaCNPF", QString::number(random.bounded(1, 200) / 100.0));
        const Fixed value = Fixed::fromRaw(qint64(random.bounded(quint64(1), quint64(1'000'000'000'000))));
        const BuildingTax tax = CalcImpozitCladire(shop(value), person, settings);
        ASSERT_EQ(tax.exactYearTax.rounded(), tax.IMPOZIT) << value;
        const Fixed rounded = tax.exactTax.rounded(2);
        ASSERT_TRUE(tax.exactYearTax == rounded ||
                    (rounded.rounded() != tax.IMPOZIT && tax.exactYearTax == rounded - 0.01_fx))
            << value;
    }
}

// RataInfPFN stays off, so the person's N building shows a factor of 1 where the dwelling shows
// 1.1. Five years from 29 February 2020 end on 28 February 2025. The two inflation rates compound,
// 1.104 x 1.056 = 1.165824, hence 16.5824 % and not 16 %.
TEST(BuildingTax, TheSheetShowsTheStepsOfEachKindOfBuilding)
{
    Settings settings = quotas();
    settings.turn("RataInfPFR", true);
    settings.turn("RataInfPJ", true);
    settings.set("MajHCL", "50");
    const auto sheet = [&](const char* TIP, const Pag2& row) {
        return buildingTaxSheet({.ROL = "7", .NUMEP = "POP ION", .TIP = TIP}, row, settings);
    };
    // Only the presence of these whole lines is asked for; other lines and their order are not
    // checked.
    const auto shows = [](std::vector<QString> lines) { return testing::IsSupersetOf(lines); };

    EXPECT_THAT(
        sheet("FIZICA", building("R", finished(1970))),
        shows({"ROL: 7 - POP ION", "  corectat cu Rata inflatiei  = 2944.70",
               "   - coeficient de reducere = 15%", " = 100.00 X 2677 X 1.1 X 1.00 X 0.85 = 250299.50 lei",
               "IMPOZIT FINAL (stabilit prin rotunjire) = 250 lei"}));
    EXPECT_THAT(
        sheet("JURIDICA", building("R", evaluated({2020, 2, 29}))),
        shows({"Data expirarii evaluarii = 28.02.2025", "220000.00 X 5.00 / 100 + 0.00 = 11000.00 lei"}));
    EXPECT_THAT(
        sheet("FIZICA", building("N", evaluated({2000, 1, 1}))),
        shows({" = 100.00 X 2677 X 1 X 1.00 = 267700.00 lei", " = 267700.00 X 2.00 / 100 = 5354.00 lei"}));
    EXPECT_THAT(
        sheet("JURIDICA", building("N", farming)),
        shows({"Rata inflatiei         : 10.4% + 5.6% = 16.5824%", " = 116582.40 X 0.40 / 100 = 466.33 lei",
               "IMPOZIT : Impozit Calculat X 1.5 = 699.49"}));
}

} // namespace
} // namespace zumiro
