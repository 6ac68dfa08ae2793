/*
 * Checks the list of vehicle types and the tax that CalcImpozitAuto and vehicleTaxSheet work out
 * for them. vehicle() builds a registered vehicle and with() changes one field of a copy. Rates
 * that a test does not set take their defaults, which is why 17.6 or 26.7 appear in the results
 * without being set. Dates count against 2027 as the tax year.
 */
#include "platform/base/dates.h"
#include "register/rules/vehicle_tax.h"
#include "register/rules/vehicle_types.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace zumiro {
namespace {

const QString smallCar = "Autoturism cu capacitate <= 1600 cmc";
const QString mediumCar = "Autoturism cu capacitate intre 1601 si 2000 cmc";
const QString lorry = "Auto 3 axe, alt tip de suspensie, masa peste 26t";

// AutoDet holds its dates as whole day numbers, so a QDate has to be converted before it is
// stored.
int day(int year, int month, int dayOfMonth)
{
    return static_cast<int>(dayNumber(QDate(year, month, dayOfMonth)));
}

AutoDet vehicle(const QString& type, int capacity, const QString& fuel = "BENZINA", int euro = 5)
{
    AutoDet row;
    row.TipAuto = type;
    row.Capacit = capacity;
    row.Combus = fuel;
    row.Euro = euro;
    row.Inmatric = inmatriculat;
    row.DataIn = day(2020, 5, 1);
    return row;
}

// The row is taken by value, so a shared one such as trailer stays as it was. To is a type of its
// own so that "X" or 375'000 can convert on assignment.
template <class Member, class To>
AutoDet with(AutoDet row, Member AutoDet::*member, To value)
{
    row.*member = value;
    return row;
}

// Positions count from 1, and 0 means that the text is unknown. A text must match to the letter:
// "ATAS" is not "Atas".
TEST(VehicleTypes, KeepThePositionsThatTheTaxAgencyKnows)
{
    const struct {
        int position;
        QString text;
        QString rate;
    } cases[] = {
        {1, smallCar, "A1E"},
        {16, "Atas", "AUTO14"},
        {51, "Barja Fluviala  1500 - 3000 t", "APA12"},
        {61, "Autoturism electric", "A10"},
        {62, "Auto 2 axe, alt tip de suspensie, masa peste 12t, dar sub 13t", "G1B"},
        {66, "Auto 2 axe, alt tip de suspensie, masa peste 18t", "G4B"},
        {72, "Auto 2+1 axe, alt tip de suspensie, masa peste 12t, dar sub 14t", "GC1B"},
        {155, "Auto 4 axe, suspensie pneumatica, masa peste 32t", "G15A"},
    };
    // Asserted first, because the loop below indexes the list as far as 154.
    ASSERT_EQ(vehicleTypes().size(), 155U);
    for (const auto& c : cases) {
        EXPECT_EQ(vehicleTypePosition(c.text), c.position) << c.text.toStdString();
        EXPECT_EQ(vehicleTypes()[c.position - 1].rate, c.rate);
    }
    EXPECT_EQ(vehicleTypePosition("ATAS"), 0);
}

// The settings are empty, so each type has to get by on default rates, whatever its Euro class.
// Only the lack of an exception is checked here.
TEST(VehicleTax, EveryTypeFindsItsRate)
{
    const Settings rates;
    for (const VehicleType& type : vehicleTypes()) {
        for (const int euro : {0, 6, 9})
            EXPECT_NO_THROW(CalcImpozitAuto(vehicle(type.text, 1700, "DIESEL", euro), rates));
    }
}

// Engines pay for each started 200 cmc: 1600 makes 8 parts, 1601 makes 9. Recorded vehicles pay 2
// lei a part up to 4800 cmc and 4 above, and take the increases ending in A2 even when they are
// lorries. Other lorries take those ending in A3: 1700 x 1.05 x 1.2 = 2142. Nothing is set for A1,
// so cars show the bare rate.
TEST(VehicleTax, FollowsTypeFuelAndRegistration)
{
    Settings rates;
    rates.set("AUTO15", "34.5");
    rates.set("G10B", "1700");
    rates.set("RataInfA2", "10");
    rates.set("MajHCLA2", "50");
    rates.set("RataInfA3", "5");
    rates.set("CotaHCLA3", "20");
    const auto recorded = [](const AutoDet& row) { return with(row, &AutoDet::Inmatric, inregistrat); };
    const auto unregistered = [](const AutoDet& row) {
        return with(row, &AutoDet::Inmatric, neinmatriculat);
    };
    const AutoDet trailer = vehicle("Remorca de capacitate  1 - 3 t", 0);

    // An unregistered car or trailer owes nothing, an unregistered lorry still owes its tax.
    // Removal on 31 December 2026 ends the tax; a day later the whole of 2027 is due. Value above
    // 375,000 adds 0.9 % of the excess, so 100,000 gives 900.
    const struct {
        const char* what;
        AutoDet vehicle;
        Lei tax;
    } cases[] = {
        {"a started part counts", vehicle(mediumCar, 1601), 9 * 26.7_fx},
        {"whole parts", vehicle(smallCar, 1600), 8 * 17.6_fx},
        {"Euro 0 pays as Euro 3", vehicle(smallCar, 1600, "DIESEL", 0), 8 * 19.5_fx},
        {"a tractor has no Euro class", vehicle("Tractor", 3000), 15 * 18},
        {"electric, whatever the type", vehicle(mediumCar, 1998, "ELECTRIC"), 40},
        {"clean hybrid", vehicle(mediumCar, 1998, "HIBRID"), 10 * 26.7_fx * 0.7_fx},
        {"polluting hybrid", with(vehicle(mediumCar, 1998, "HIBRID"), &AutoDet::HIBpeste50, "X"),
         10 * 24.6_fx},
        {"the flag without a hybrid fuel", with(vehicle(mediumCar, 1998), &AutoDet::HIBpeste50, "X"), 267},
        {"motorcycle without capacity", vehicle("Motocicleta", 0), 40},
        {"small motorcycle", vehicle("Scuter", 49), 17.6_fx},
        {"large motorcycle", vehicle("Motocicleta", 1800), 9 * 19.9_fx},
        {"value at the threshold", with(vehicle(mediumCar, 1998), &AutoDet::Valoare, 375'000), 267},
        {"value above it", with(vehicle(mediumCar, 1998), &AutoDet::Valoare, 475'000), 267 + 900},
        {"trailer", trailer, 34.5_fx},
        {"unregistered trailer", unregistered(trailer), 0},
        {"unregistered car", unregistered(vehicle(smallCar, 1400)), 0},
        {"lorry", vehicle(lorry, 12'000), 1700 * 1.05_fx * 1.2_fx},
        {"unregistered lorry", unregistered(vehicle(lorry, 12'000)), 1700 * 1.05_fx * 1.2_fx},
        {"recorded, 4800 cmc", recorded(vehicle(lorry, 4800)), 24 * 2 * 1.1_fx * 1.5_fx},
        {"recorded, larger", recorded(vehicle(lorry, 4801)), 25 * 4 * 1.1_fx * 1.5_fx},
        {"recorded, no capacity", recorded(vehicle("Tractor", 0)), 50 * 1.1_fx * 1.5_fx},
        {"recorded and electric is not indexed", recorded(vehicle("Scuter", 0, "ELECTRIC")), 40},
        {"unknown type", vehicle("Caruta", 1000), 0},
        {"entered this year", with(vehicle(mediumCar, 1998), &AutoDet::DataIn, day(2027, 1, 1)), 0},
        {"removed last year", with(vehicle(mediumCar, 1998), &AutoDet::DataOut, day(2026, 12, 31)), 0},
        {"removed this year", with(vehicle(mediumCar, 1998), &AutoDet::DataOut, day(2027, 1, 1)), 267},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcImpozitAuto(c.vehicle, rates).ImpozitDatorat, c.tax) << c.what;
}

// Each step works on the result of the one before: 267 x 0.7 = 186.90, plus 0.9 % of 25,000 =
// 411.90, x 1.056 = 434.97, x 1.1 = 478.46, and the 25 % exemption leaves 358.85. Another order
// would give other amounts.
TEST(VehicleTax, SheetShowsTheStepsInTheirOrder)
{
    Settings rates;
    rates.set("RataInfA1", "5.6");
    rates.set("MajHCLA1", "10");
    AutoDet car = vehicle(mediumCar, 1998, "HIBRID");
    car.Valoare = 400'000;
    car.Scutit = 25;
    Gospodar owner;
    owner.SATUL = "VALEA";
    owner.ROL = "12";
    owner.NUMEP = "POP ION";

    EXPECT_EQ(CalcImpozitAuto(car, rates), (VehicleTax{478.46_fx, 358.85_fx}));
    // The first three lines of the sheet are not compared. Some expected lines are a single space,
    // so stripping trailing blanks from this text breaks the test.
    EXPECT_EQ(vehicleTaxSheet(owner, car, rates).mid(3).join('\n'), R"(VALEA
ROL: 12 - POP ION
 
Detalii vehicul:
 - Tip:           Autoturism cu capacitate intre 1601 si 2000 cmc
 - Combustibil:   HIBRID
 - Capacitate:    1998
 - Euro:          5
 - Scutire:       25 %
 - Inmatriculat: DA
Impozit cf.L.239/2025 pct.43 : 26.7
Parti de 200 cmc sau fratiune : 10
Impozit calculat : 267
Reducere HCL pentru hibride cu emisii CO2<=50g/km = 30%
Impozit dupa reducere HCL = 186.90 lei
Taxa cf.L.239/2025 pct.51 pentru valoarea auto peste 375000 lei, de 0.9% :
Taxa lux        = 225.00 lei
Impozit cu taxa = 411.90 lei
Rata inflatiei            = 5.6 %
Impozit cu rata inflatiei = 434.97 lei
Cota aditionala HCL cf.L.239 pct.48 = 10%
Impozit cu cota aditionala          = 478.46 lei
 
SCUTIT DE IMPOZIT 25% LA ACEST AUTO.
Valoare Impozit = 358.85 lei.
)" + QString(67, '*'));
}

} // namespace
} // namespace zumiro
