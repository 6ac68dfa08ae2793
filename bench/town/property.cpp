/*
 * Gives the taxpayers of a sample town their land, yards, buildings, vehicles, fees and opening
 * balances, and works out the debts. In addProperty the some... functions each draw one record
 * from a shared Dice, so adding, removing or reordering a draw changes what comes after it.
 * Buildings and vehicles are gathered in vectors, which also number them, and are inserted after
 * the loop. Then addDebts runs the program's own assessment in batches until it is finished.
 */
#include "bench/town/town.h"
#include "core/rules/taxes.h"
#include "core/store/settings_file.h"
#include "platform/base/dates.h"
#include "register/rules/buildings.h"
#include "register/store/assessment.h"

namespace zumiro::sample {
namespace {

// The bounds are in ares and the raw value counts ten-thousandths of a hectare, so one are is 100.
// Bounds of 20 and 400 give 2,000 to 40,000 raw, or 0.2 to 4 hectares.
Fixed hectares(Dice& dice, int leastAres, int mostAres)
{
    return Fixed::fromRaw(dice.between(leastAres * 100, mostAres * 100));
}

/// A day of the past twenty years, now and then of the fiscal year itself.
QDate dayOfPurchase(Dice& dice)
{
    return PrimaZiAn().addDays(dice.percent(3) ? dice.between(3, 40) : -dice.between(1, 7300));
}

Pag1 someFields(Dice& dice, Id IDGOS)
{
    // Pairs of a category's index in L and its chance in percent. Categories that are not listed
    // get no land.
    const std::pair<int, int> chanceOfCategory[] = {{0, 85}, {1, 55}, {2, 20}, {4, 20}, {6, 20}};
    Pag1 land = {.IDGOS = IDGOS};
    for (const auto& [category, chance] : chanceOfCategory) {
        if (dice.percent(chance)) {
            // Drawn anew for each category, so one owner's fields may stand in different columns;
            // someYard keeps to one.
            const int column = dice.between(0, 4);
            land.L[category][column] = hectares(dice, 20, 400);
        }
    }
    return land;
}

Pag4 someYard(Dice& dice, Id IDGOS)
{
    Pag4 land = {.IDGOS = IDGOS};
    // One column serves the whole yard, so the built-up area and the land around it stay together.
    const int column = dice.between(0, 5);
    // One yard in twenty has nothing built on it.
    land.CC[column] = dice.percent(95) ? dice.between(200, 1800) : 0;
    for (const int category : {0, 3, 4}) {
        if (dice.percent(category == 0 ? 70 : 20))
            land.AL[category][column] = hectares(dice, 5, 60);
    }
    return land;
}

// Draws a building in two steps: what applies to both kinds of owner, then what depends on the
// kind. The caller passes the id, and an annex is smaller and has DESTINATIE 2.
Pag2 someBuilding(Dice& dice, const Gospodar& owner, Id IDCLAD, bool annex)
{
    Pag2 building = {.IDGOS = owner.IDGOS,
                     .IDCLAD = IDCLAD,
                     .ADRESA = owner.STRADA + ' ' + owner.ADRESA,
                     .IDMANUAL = IDCLAD,
                     .APT8 = "NU",
                     .TIPC = dice.percent(isNaturalPerson(owner) ? 96 : 15) ? "R" : "N",
                     .ACTAGR = "NU",
                     .DATAEVAL = notEvaluated,
                     .DESTINATIE = annex ? 2 : 1,
                     .ZONA = QChar(dice.between('A', 'D')),
                     .RANG = dice.between(4, 5),
                     .ANUL = 1500,
                     .CUUTIL = "NU",
                     .DATADOB = dayOfPurchase(dice),
                     .DATAVANZ = notSold,
                     .DATAOUT = notSold};
    // Copied rather than drawn again, so that both dates agree.
    building.DATAIN = building.DATADOB;
    if (isNaturalPerson(owner)) {
        building.SUPRAFD = annex ? dice.between(12, 80) : dice.between(45, 220);
        // The upper bound is the year of purchase, so no building is younger than its purchase.
        // For owners who are not natural persons the year stays 1500.
        building.ANUL = dice.between(1915, building.DATADOB.year());
        building.CODMAT = dice.percent(35);
        building.CUUTIL = !annex && dice.percent(60) ? "DA" : "NU";
    }
    // Buildings of other owners, and those of type "N" whoever owns them, get an evaluation from
    // the last 2,000 days and a value of 30,000 to 600,000. The type decides which field takes the
    // value. The rest stay notEvaluated.
    if (!isNaturalPerson(owner) || building.TIPC == u"N") {
        building.DATAEVAL = PrimaZiAn().addDays(-dice.between(1, 2000));
        const Lei value = 100 * dice.between(300, 6000);
        (building.TIPC == u"N" ? building.VALOAREN : building.VALOAREJR) = value;
    }
    return building;
}

AutoDet someVehicle(Dice& dice, Id IDGOS, Id IDDETA)
{
    struct Model {
        const char* type;
        const char* make;
        const char* fuel;
        int capacity;
    };
    static const Model models[] = {
        {"Autoturism cu capacitate <= 1600 cmc", "DACIA LOGAN", "BENZINA", 1390},
        {"Autoturism cu capacitate <= 1600 cmc", "DACIA DUSTER", "DIESEL", 1461},
        {"Autoturism cu capacitate <= 1600 cmc", "OPEL ASTRA", "BENZINA", 1598},
        {"Autoturism cu capacitate intre 1601 si 2000 cmc", "VW PASSAT", "DIESEL", 1968},
        {"Tractor", "UTB 650", "DIESEL", 4760},
        {"Motocicleta", "HONDA", "BENZINA", 599},
        {"Remorca de capacitate < 1t", "NIEWIADOW", "-", 0},
    };
    // Type, make, fuel and capacity are drawn together as one row, so that they fit each other.
    const Model model = dice.pick(models);
    // One day number serves as both DataIn and DataDob, and its year is the upper bound for AnulF.
    const int bought = int(dayNumber(dayOfPurchase(dice)));
    // The series ends in the id, padded to nine digits, which keeps it unique: id 42 gives
    // UU1KSDAE000000042.
    return {.IDGOS = IDGOS,
            .IDDETA = IDDETA,
            .NrDos = QString::number(IDDETA),
            .TipAuto = model.type,
            .Marca = model.make,
            .Combus = model.fuel,
            .Euro = dice.between(2, 6),
            .NrInmat = QString("AG%1VMR").arg(dice.between(10, 999)),
            .Inmatric = 1,
            .Valoare = 100 * dice.between(20, 700),
            .AnulF = dice.between(1995, fromDayNumber(bought).year()),
            .Capacit = model.capacity,
            .Serie = QString("UU1KSDAE%1").arg(IDDETA, 9, 10, QChar('0')),
            .DataIn = bought,
            .PVInNr = IDDETA,
            .DataDob = bought};
}

Pag7 someFees(Dice& dice, const Gospodar& taxpayer)
{
    Pag7 fees = {.IDGOS = taxpayer.IDGOS};
    fees.LIN[1] = dice.percent(40) ? 1 : 0;
    // This line holds the number of persons, while the other two hold just 1 or 0.
    fees.LIN[2] = dice.percent(80) ? taxpayer.NRPERS : 0;
    fees.LIN[3] = dice.percent(70) ? 1 : 0;
    return fees;
}

/// A third of the town begins the year in arrears, and a few have paid too much.
Pag8 someArrears(Dice& dice, Id IDGOS)
{
    Pag8 opening = {.IDGOS = IDGOS};
    const bool debtor = dice.percent(33);
    for (std::size_t tax = 0; tax < opening.PEN.size(); ++tax) {
        // A tax gets either arrears or an overpayment, not both. The 2% chance also covers a
        // debtor's taxes that the first draw passed over.
        if (debtor && dice.percent(70)) {
            opening.LIN[tax] = dice.between(10, 900);
            // Between 3% and 30% of the arrears, rounded: 400 at 10% gives 40.
            opening.PEN[tax] = (opening.LIN[tax] * dice.between(3, 30) / 100).rounded();
        } else if (dice.percent(2)) {
            opening.SOLD[tax] = dice.between(1, 60);
        }
    }
    // A debtor has an even chance of an amount here, from 48 to 500.
    if (debtor && dice.percent(50))
        opening.LIN[8] = dice.between(48, 500);
    return opening;
}

} // namespace

void addProperty(Session& session)
{
    Dice dice(2);
    WriteTransaction tx(session.db);
    std::vector<Pag2> buildings;
    std::vector<AutoDet> vehicles;
    for (const Gospodar& taxpayer : tx.all<Gospodar>()) {
        tx.insert(someFields(dice, taxpayer.IDGOS));
        tx.insert(someYard(dice, taxpayer.IDGOS));
        tx.insert(someFees(dice, taxpayer));
        tx.insert(someArrears(dice, taxpayer.IDGOS));
        // The count is drawn once, in the loop's initializer. The second building, where there is
        // one, is the annex, and ids run from 1 in the order of the vector.
        for (int i = 0, count = dice.percent(92) ? dice.between(1, 2) : 0; i < count; ++i)
            buildings.push_back(someBuilding(dice, taxpayer, std::ssize(buildings) + 1, i > 0));
        for (int left = dice.percent(65) ? dice.between(1, 2) : 0; left > 0; --left)
            vehicles.push_back(someVehicle(dice, taxpayer.IDGOS, std::ssize(vehicles) + 1));
    }
    tx.insert(buildings);
    tx.insert(vehicles);
    // Called for its effect on the counter, which must move past the ids handed out above, or the
    // next new building would get one already taken. This takes it that the counters start with no
    // ids used.
    UrmatorulID(tx, "IDCLAD", std::ssize(buildings));
    UrmatorulID(tx, "IDDETA", std::ssize(vehicles));
    tx.commit();
}

void addDebts(Session& session)
{
    for (TownAssessment run(session.db, session.settings); !run.finished();)
        run.assessBatch();
}

} // namespace zumiro::sample
