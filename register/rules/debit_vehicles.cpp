/*
 * Builds the fixed list of vehicle kinds that a debit document can concern, each with the keys for
 * its capacity, its number of pieces, or both. Small helpers append one group after another, and
 * debitVehicles() runs them once, in the order in which the kinds are offered. A position in this
 * list serves as the category in debits.cpp, but a stored document is matched again by its text,
 * so a reworded text is no longer found for older documents.
 */
#include "register/rules/debit_vehicles.h"

#include "register/rules/vehicle_types.h"

namespace zumiro {
namespace {

using List = std::vector<DebitVehicle>;

/// Four categories, numbered from 1 in the text and after each key.
void addFour(List& list, const QString& text, const QString& capacityKey, const QString& piecesKey = {})
{
    // One character fills both the text and the keys: '2' gives "Autobuze,autocare,microbuze (2)"
    // with ATB2 and ATBNR2. An empty piecesKey must stay empty, since a bare "2" would count as a
    // key and ask for a quantity.
    for (const QChar n : QStringView(u"1234"))
        list.push_back({text.arg(n), capacityKey + n, piecesKey.isEmpty() ? QString() : piecesKey + n});
}

void addCounted(List& list, std::initializer_list<std::pair<QString, QString>> textsAndKeys)
{
    // capacityKey stays empty, so only the number of pieces is asked for these kinds.
    for (const auto& [text, key] : textsAndKeys)
        list.push_back({.text = text, .piecesKey = key});
}

void addCars(List& list)
{
    addCounted(list, {
                         {"Autoturisme cap.cil.   201 -   400 cmc", "AUTO15"},
                         {"Autoturisme cap.cil.   401 -   600 cmc", "AUTO14"},
                         {"Autoturisme cap.cil.   601 -   800 cmc", "AUTO13"},
                         {"Autoturisme cap.cil.   801 - 1000 cmc", "AUTO12"},
                         {"Autoturisme cap.cil. 1001 - 1200 cmc", "AUTO11"},
                     });
    for (int n = 1; n <= 9; ++n) {
        // Continues the bands typed above: n = 1 gives 1201 - 1400 with AUTO1, and n = 9 gives
        // 2801 - 3000 with AUTO9, which meets the "peste 3000" kinds below.
        const int from = 1001 + 200 * n;
        addCounted(list, {{QString("Autoturisme cap.cil. %1 - %2 cmc").arg(from).arg(from + 199),
                           "AUTO" + QString::number(n)}});
    }
    addCounted(list, {{"Autoturisme cap.cil. pana in  200 cmc", "AUTO16"}});
    addFour(list, "Autoturisme cap.cil.peste 3000 cmc (%1)", "P3000");
}

void addVesselsAndTrailers(List& list)
{
    addCounted(list, {
                         {"Barca cu motor", "APA3"},
                         {"Barca fara motor", "APA2"},
                         {"Ceam,slep,barja 1500-3000to", "APA12"},
                         {"Ceam,slep,barja pana la 1500to", "APA11"},
                         {"Ceam,slep,barja peste 3000to", "APA13"},
                         {"Luntre,barca,scuter,uz personal", "APA1"},
                         {"Nave de sport si agrement", "APA4"},
                         {"Remorcher pana la 2000CP", "APA7"},
                         {"Remorcher pana la 4000CP", "APA8"},
                         {"Remorcher pana la 500CP", "APA6"},
                         {"Remorcher peste 4000CP", "APA9"},
                         {"Remorci, rulote pana la 1 tona inclusiv", "REM1"},
                         {"Remorci, rulote peste 1 tona - pana la 3 tone", "REM2"},
                         {"Remorci, rulote peste 3 tone - pana la 5 tone", "REM3"},
                         {"Remorci, rulote peste 5 tone", "REM4"},
                         {"Scutere de apa", "APA5"},
                     });
}

void addHeavyVehicles(List& list)
{
    for (const HeavyVehicleFamily& family : heavyVehicleFamilies()) {
        for (int band = 0; band < family.bandCount(); ++band) {
            // The last band has no upper edge, and the test keeps it from reading tonnes[band +
            // 1]. With two bands starting at 12 and 15, the masses read "12-15t" and "peste 15t".
            const QString mass = band + 1 < family.bandCount()
                                     ? QString("%1-%2t").arg(family.tonnes[band]).arg(family.tonnes[band + 1])
                                     : QString("peste %1t").arg(family.tonnes[band]);
            const QString text = "Vehicule " + family.axles + " axe," + mass;
            const QString rate = family.rate(band);
            // Only the text of rate GC1 gets ten trailing blanks; the others get an empty padding.
            const QString padding(rate == u"GC1" ? 10 : 0, ' ');
            addCounted(list, {{text + ",fara susp.pneum." + padding, rate + 'B'},
                              {text + ",susp.pneum.", rate + 'A'}});
        }
    }
}

void addUnregistered(List& list)
{
    // Runs on across both texts while n starts again at 1: the first text takes VN1 to VN5, and
    // "(1)" of the second is VN6.
    int key = 0;
    for (const QString text :
         {"Vehicule neinmatriculate pana la 4800 cmc(%1)", "Vehicule neinmatriculate peste 4800 cmc(%1)"}) {
        for (int n = 1; n <= 5; ++n)
            list.push_back({text.arg(n), "VN" + QString::number(++key), {}, "PAG6"});
    }
    list.push_back({"Vehicule neinmatriculate cu cap.neevidentiata", {}, "VN11", "PAG6"});
}

} // namespace

const std::vector<DebitVehicle>& debitVehicles()
{
    // Filled on the first call and constant from then on, so references to its entries stay valid
    // while the program runs.
    static const List all = [] {
        List list;
        addFour(list, "Alte autovehicule cu masa pana in 12 t (%1)\t", "ALTE");
        addFour(list, "Autobuze,autocare,microbuze (%1)", "ATB", "ATBNR");
        addCars(list);
        addVesselsAndTrailers(list);
        addFour(list, "Tractoare inmatriculate (%1)", "TRAC", "TBUC");
        list.push_back({.text = "Vapoare", .capacityKey = "APA10"});
        addHeavyVehicles(list);
        addUnregistered(list);
        return list;
    }();
    return all;
}

} // namespace zumiro
