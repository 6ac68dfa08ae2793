/*
 * Finds, from the name stored on a vehicle-tax row, the type of vehicle that the row taxes and its
 * annex category. One hash, built at the first lookup, answers for all names: the vehicle types go
 * in first, under their own texts cut to the stored width, and the older denominations then fill
 * only the names still free. The types take their categories from the older tables, so those are
 * built before the types are entered. The hash never changes afterwards, so the pointers that
 * lookups return stay valid while the program runs.
 */
#include "enforcement/rules/audit/vehicle_denominations.h"

#include "register/rules/vehicle_types.h"

#include <QHash>

#include <algorithm>

namespace zumiro {
namespace {

// Categ holds one of these five texts and nothing else, whether it comes from a table or from
// categoryOf.
const QString cars = QStringLiteral("Autoturisme si motociclete");
const QString under12Tonnes =
    QStringLiteral("Alte autovehicule cu masa totala maxima autorizata de pana la 12 tone");
const QString over12Tonnes = QStringLiteral("Auto combinatii peste 12 t");
const QString vessels = QStringLiteral("Mijloace transport pe apa");
const QString unregistered = QStringLiteral("Vehicule neinmatriculate");

const QString commonestCar = QStringLiteral("Autoturisme cap.cil. 1401 - 1600 cmc");

/// The width of Datorii::DENUM.
constexpr int storedNameLength = 50;

using Denominations = std::vector<VehicleDenomination>;

/// Each of these has four names, which end in "(1)" to "(4)".
Denominations numberedDenominations()
{
    // The members left out here and in the other tables leave assessed false, which marks a name
    // as an older one.
    const VehicleDenomination stems[] = {
        {"Alte autovehicule pana in 12t", "Autovehicule sub 12 tone/autovehicule de teren din prod. int.",
         under12Tonnes},
        {"Autobuze,autocare,microbuze", "Autobuz", under12Tonnes},
        {"Autoturisme cap.cil.peste 3000cmc", "Autoturism cu capacitate > 3000 cmc", cars},
        {"Tractoare inmatriculate", "Tractor", under12Tonnes},
    };
    Denominations all;
    for (const VehicleDenomination& stem : stems) {
        // "Autobuze,autocare,microbuze" becomes "Autobuze,autocare,microbuze (1)" to "(4)", all
        // four with the type "Autobuz".
        for (int number = 1; number <= 4; ++number)
            all.push_back({QString("%1 (%2)").arg(stem.name).arg(number), stem.TipAuto, stem.Categ});
    }
    return all;
}

// The uneven runs of spaces are part of the names, because DENUM is looked up exactly as it
// stands. A repeated name is no waste either: a row named "Vapoare" finds only the first entry,
// but categoryOf searches by type and needs the later ones to place "Iaht" and "Bac" among the
// vessels.
Denominations plainDenominations()
{
    const QString upTo1600 = "Autoturism cu capacitate <= 1600 cmc";
    const QString upTo2000 = "Autoturism cu capacitate intre 1601 si 2000 cmc";
    const QString upTo2600 = "Autoturism cu capacitate intre 2001 si 2600 cmc";
    const QString upTo3000 = "Autoturism cu capacitate intre 2601 si 3000 cmc";
    return {
        {"Autoturisme cap.cil. pana in  200 cmc", upTo1600, cars},
        {"Autoturisme cap.cil.    201 -   400 cmc", upTo1600, cars},
        {"Autoturisme cap.cil.   401 -   600 cmc", upTo1600, cars},
        {"Autoturisme cap.cil.   601 -   800 cmc", upTo1600, cars},
        {"Autoturisme cap.cil.   801 - 1000 cmc", upTo1600, cars},
        {"Autoturisme cap.cil. 1001 - 1200 cmc", upTo1600, cars},
        {"Autoturisme cap.cil. 1201 - 1400 cmc", upTo1600, cars},
        {commonestCar, upTo1600, cars},
        {"Autoturisme cap.cil. 1601 - 1800 cmc", upTo2000, cars},
        {"Autoturisme cap.cil. 1801 - 2000 cmc", upTo2000, cars},
        {"Autoturisme cap.cil. 2001 - 2200 cmc", upTo2600, cars},
        {"Autoturisme cap.cil. 2201 - 2400 cmc", upTo2600, cars},
        {"Autoturisme cap.cil. 2401 - 2600 cmc", upTo2600, cars},
        {"Autoturisme cap.cil. 2601 - 2800 cmc", upTo3000, cars},
        {"Autoturisme cap.cil. 2801 - 3000 cmc", upTo3000, cars},
        {"Barca cu motor", "Barca cu motor", vessels},
        {"Barca fara motor", "Barca fara motor, folosita pentru uz si agrement personal", vessels},
        {"Barca fara motor", "Pod plutitor", vessels},
        {"Ceam,slep,barja pana la 1500to", "Slep < 1500 t", vessels},
        {"Ceam,slep,barja 1500-3000to", "Slep 1500 - 3000 t", vessels},
        {"Ceam,slep,barja peste 3000to", "Slep > 3000 t", vessels},
        {"Luntre,barca,scuter,uz personal", "Luntre", vessels},
        {"Luntre,barca,scuter,uz personal", "Barca fara motor folosita in alte scopuri", vessels},
        {"Luntre,barca,scuter,uz personal", "Salupa", vessels},
        {"Nave de sport si agrement", "Nave de sport si agrement", vessels},
        {"Remorcher pana la 500CP", "Remorcher < 500 CP", vessels},
        {"Remorcher pana la 2000CP", "Remorcher 501 - 2000 CP", vessels},
        {"Remorcher pana la 4000CP", "Remorcher 2000 - 4000 CP", vessels},
        {"Remorcher peste 4000CP", "Remorcher > 4000 CP", vessels},
        {"Remorci, rulote max.1 t", "Rulota de capacitate < 1t", vessels},
        {"Remorci, rulote >1..3 t", "Rulota de capacitate  1 - 3 t", vessels},
        {"Remorci, rulote >3 t .. 5 t", "Rulota de capacitate  3 - 5 t", vessels},
        {"Remorci, rulote >5 t", "Rulota de capacitate  > 5 t", vessels},
        {"Scutere de apa", "Scutere de apa", vessels},
        {"Vapoare", "Vapoare", vessels},
        {"Vapoare", "Iaht", vessels},
        {"Vapoare", "Bac", vessels},
        {"Vehicule neinmatriculate pana la 4800 cmc", "Motocicleta", unregistered},
        {"Vehicule neinmatriculate pana la 4800 cmc(1)", "Motoreta pest 69 CC", unregistered},
        {"Vehicule neinmatriculate pana la 4800 cmc(2)", "Motoreta sub 69 CC", unregistered},
        {"Vehicule neinmatriculate pana la 4800 cmc(3)", "Scuter", unregistered},
        {"Vehicule neinmatriculate pana la 4800 cmc(4)", "", unregistered},
        {"Vehicule neinmatriculate cu cap.neevidentiata", "Atas", unregistered},
        {"Vehicule neinmatriculate cu cap.neevidentiata", "Bicicleta cu motor", unregistered},
        {"Vehicule neinmatriculate cu cap.neevidentiata", "Triciclu cu motor", unregistered},
    };
}

/// The last band and the masses above it share the name "peste".
Denominations heavyDenominations()
{
    Denominations all;
    for (const HeavyVehicleFamily& family : heavyVehicleFamilies()) {
        const std::vector<int>& tonnes = family.tonnes;
        // The limits in tonnes number one more than the bands. With limits 12, 13 and 14 there are
        // two bands and lastBand is 1: band 0 is named "12-13t,", while band 1 and the extra step
        // 2 are both named "peste 13t,". Their types still differ, with 13 to 14 tonnes for the
        // one and over 14 for the other.
        const int lastBand = family.bandCount() - 1;
        for (int band = 0; band <= lastBand + 1; ++band) {
            const QString name = "Vehicule " + family.axles + " axe," +
                                 (band < lastBand ? QString("%1-%2t,").arg(tonnes[band]).arg(tonnes[band + 1])
                                                  : QString("peste %1t,").arg(tonnes[lastBand]));
            // The %1 stays open for the kind of suspension, which is filled in when the entries
            // are pushed.
            QString type =
                "Auto " + family.axles + " axe, %1, masa peste " + QString::number(tonnes[band]) + 't';
            // The upper limit is filled in before it is appended, so that the type keeps only the
            // one open %1. The step past the last band has no upper limit, and reading one would
            // run beyond the list.
            if (band <= lastBand)
                type += QString(", dar sub %1t").arg(tonnes[band + 1]);
            all.push_back({name + "fara susp.pneum.", type.arg("alt tip de suspensie"), over12Tonnes});
            all.push_back({name + "susp.pneum.", type.arg("suspensie pneumatica"), over12Tonnes});
        }
    }
    return all;
}

/// The names of the rows that tax several vehicles at once, as files taken over from earlier years
/// have them. Where a name is repeated, its first entry holds.
Denominations DenumiriAuto()
{
    Denominations all = numberedDenominations();
    std::ranges::move(plainDenominations(), std::back_inserter(all));
    std::ranges::move(heavyDenominations(), std::back_inserter(all));
    return all;
}

QString categoryOf(const VehicleType& type, const Denominations& denominations)
{
    // The search is by the full text of the type, so a type spelt differently from the tables
    // falls through to the rules by kind below.
    const auto listed = std::ranges::find(denominations, type.text, &VehicleDenomination::TipAuto);
    if (listed != denominations.end())
        return listed->Categ;
    // A type that no denomination covers goes with its kin.
    if (type.kind == VehicleType::Kind::Listed)
        return vessels;
    if (type.kind == VehicleType::Kind::Motorcycle)
        return unregistered;
    // Whatever is left and is not a car by its text counts as a vehicle under 12 tonnes.
    return type.text.startsWith("Autoturism") ? cars : under12Tonnes;
}

// Where a type and an older denomination share a name, the type wins and the row counts as
// assessed.
QHash<QString, VehicleDenomination> denominationsByStoredName()
{
    const Denominations denominations = DenumiriAuto();
    QHash<QString, VehicleDenomination> byName;
    for (const VehicleType& type : vehicleTypes()) {
        // The key must equal what a row can store. "Barca fara motor, folosita pentru uz si
        // agrement personal" has 57 characters, so as a type it would be found under its first 50,
        // ending in "agrement p". Trimming drops a space left at the cut. insert replaces, so of
        // two types with the same key the later one holds.
        byName.insert(type.text.left(storedNameLength).trimmed(),
                      {type.text, type.text, categoryOf(type, denominations), true});
    }
    for (const VehicleDenomination& denomination : denominations) {
        // The check protects the types entered above and also makes the first of several equal
        // denominations hold.
        if (!byName.contains(denomination.name))
            byName.insert(denomination.name, denomination);
    }
    return byName;
}

} // namespace

const VehicleDenomination* findVehicleDenomination(const QString& DENUM)
{
    static const QHash<QString, VehicleDenomination> byName = denominationsByStoredName();
    const auto found = byName.constFind(DENUM);
    return found == byName.cend() ? nullptr : &*found;
}

QString vehicleCategory(const VehicleDenomination& denomination, const AutoDet& vehicle)
{
    // The assessment taxes a registered motorcycle as a car, by its capacity; the unregistered ones are
    // those that the town hall records. A row of an older name keeps the category that its name gives.
    if (!denomination.assessed || vehicle.Inmatric != inmatriculat)
        return denomination.Categ;
    // Positions count from 1, hence the subtraction below; the test for a position above 0 must
    // come first, as it keeps an unknown type from indexing the list.
    const int position = vehicleTypePosition(vehicle.TipAuto);
    const bool motorcycle =
        position > 0 && vehicleTypes()[position - 1].kind == VehicleType::Kind::Motorcycle;
    return motorcycle ? cars : denomination.Categ;
}

const VehicleDenomination& fallbackVehicleDenomination()
{
    // Dereferenced without a check, which holds because plainDenominations lists commonestCar
    // itself. Taking that entry out would leave a null pointer here.
    return *findVehicleDenomination(commonestCar);
}

} // namespace zumiro
