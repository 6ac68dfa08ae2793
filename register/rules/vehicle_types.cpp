/*
 * Holds the catalogue of vehicle types, with the kind and the rate key by which each is taxed, and
 * the list of fuels. The light vehicles and vessels are written out, while the heavy ones are
 * generated from a table of axle families and mass limits. Both go into one list, built at first
 * use and constant afterwards. A type is known elsewhere by its text or by its position in that
 * list, so wording and order both matter.
 */
#include "register/rules/vehicle_types.h"

#include <QHash>

#include <algorithm>

namespace zumiro {
namespace {

using enum VehicleType::Kind;

std::vector<VehicleType> lightVehiclesAndVessels()
{
    // The texts are looked up by exact match, double blanks included, so tidying one would make
    // vehicles stored with the old text unknown. The order counts as well: capacityFitsType() goes
    // by the positions of some of these rows. The motorcycles have no rate here because their
    // capacity decides it when the tax is worked out.
    return {
        {"Autoturism cu capacitate <= 1600 cmc", Motor, "A1E"},
        {"Autoturism cu capacitate intre 1601 si 2000 cmc", Motor, "A3E"},
        {"Autoturism cu capacitate intre 2001 si 2600 cmc", Motor, "A4E"},
        {"Autoturism cu capacitate intre 2601 si 3000 cmc", Motor, "A5E"},
        {"Autoturism cu capacitate > 3000 cmc", Motor, "A6E"},
        {"Autobuz", Motor, "A7E"},
        {"Autocar", Motor, "A7E"},
        {"Microbuz", Motor, "A7E"},
        {"Autovehicule sub 12 tone/autovehicule de teren din prod. int.", Motor, "A8E"},
        {"Autotren", Motor, "A9"},
        {"Tractor", Motor, "A9"},
        {"Motocicleta", Motorcycle, ""},
        {"Motoreta pest 69 CC", Motorcycle, ""},
        {"Motoreta sub 69 CC", Motorcycle, ""},
        {"Scuter", Motorcycle, ""},
        {"Atas", Trailer, "AUTO14"},
        {"Bicicleta cu motor", Motorcycle, ""},
        {"Triciclu cu motor", Motorcycle, ""},
        {"Triciclu cu motor pentru invalizi", Motorcycle, ""},
        {"Remorca de capacitate < 1t", Trailer, "AUTO14"},
        {"Remorca de capacitate  1 - 3 t", Trailer, "AUTO15"},
        {"Remorca de capacitate  3 - 5 t", Trailer, "AUTO16"},
        {"Remorca de capacitate  > 5 t", Trailer, "AUTO17"},
        {"Semiremorca de capacitate < 1t", Trailer, "AUTO14"},
        {"Semiremorca de capacitate  1 - 3 t", Trailer, "AUTO15"},
        {"Semiremorca de capacitate  3 - 5 t", Trailer, "AUTO16"},
        {"Semiremorca de capacitate  > 5 t", Trailer, "AUTO17"},
        {"Rulota de capacitate < 1t", Trailer, "AUTO14"},
        {"Rulota de capacitate  1 - 3 t", Trailer, "AUTO15"},
        {"Rulota de capacitate  3 - 5 t", Trailer, "AUTO16"},
        {"Rulota de capacitate  > 5 t", Trailer, "AUTO17"},
        {"Luntre", Listed, "APA1"},
        {"Barca fara motor, folosita pentru uz si agrement personal", Listed, "APA1"},
        {"Barca fara motor folosita in alte scopuri", Listed, "APA2"},
        {"Barca cu motor", Listed, "APA3"},
        {"Bac", Listed, "APA9"},
        {"Pod plutitor", Listed, "APA9"},
        {"Salupa", Listed, "APA4"},
        {"Iaht", Listed, "APA4"},
        {"Remorcher < 500 CP", Listed, "APA6"},
        {"Remorcher 501 - 2000 CP", Listed, "APA7"},
        {"Remorcher 2000 - 4000 CP", Listed, "APA8"},
        {"Remorcher > 4000 CP", Listed, "APA9"},
        {"Slep < 1500 t", Listed, "APA11"},
        {"Slep 1500 - 3000 t", Listed, "APA12"},
        {"Slep > 3000 t", Listed, "APA13"},
        {"Ceam < 1500 t", Listed, "APA11"},
        {"Ceam 1500 - 3000 t", Listed, "APA12"},
        {"Ceam > 3000 t", Listed, "APA13"},
        {"Barja Fluviala < 1500 t", Listed, "APA11"},
        {"Barja Fluviala  1500 - 3000 t", Listed, "APA12"},
        {"Barja Fluviala > 3000 t", Listed, "APA13"},
        {"Vapoare", Listed, "APA10"},
        {"Nave de sport si agrement", Listed, "APA4"},
        {"Scutere de apa", Listed, "APA1"},
        {"Autoturism cu capacitate <= 1600 cmc Hibrid", Motor, "A1E"},
        {"Autoturism cu capacitate intre 1601 si 2000 cmc Hibrid", Motor, "A3E"},
        {"Autoturism cu capacitate intre 2001 si 2600 cmc Hibrid", Motor, "A4E"},
        {"Autoturism cu capacitate intre 2601 si 3000 cmc Hibrid", Motor, "A5E"},
        {"Autoturism cu capacitate > 3000 cmc Hibrid", Motor, "A6E"},
        {"Autoturism electric", Motor, "A10"},
    };
}

/// Each band has two types, one for each suspension. The masses above the last limit have their own
/// types, but pay the rate of the last band.
std::vector<VehicleType> heavyVehicles()
{
    std::vector<VehicleType> types;
    const auto add = [&](const HeavyVehicleFamily& family, const QString& mass, const QString& rate) {
        // The %1 is left open for the suspension, which is filled in twice below. The first band
        // of two axles gives "Auto 2 axe, suspensie pneumatica, masa peste 12t, dar sub 13t".
        const QString text = "Auto " + family.axles + " axe, %1, masa peste " + mass;
        types.push_back({text.arg("suspensie pneumatica"), Listed, rate + 'A'});
        types.push_back({text.arg("alt tip de suspensie"), Listed, rate + 'B'});
    };
    for (const HeavyVehicleFamily& family : heavyVehicleFamilies()) {
        for (int band = 0; band < family.bandCount(); ++band) {
            // Each band lies between two neighbouring limits, so a family needs one limit more
            // than it has bands.
            add(family, QString("%1t, dar sub %2t").arg(family.tonnes[band]).arg(family.tonnes[band + 1]),
                family.rate(band));
        }
        // For two axles this adds "masa peste 18t", with the rate of the band from 15 to 18
        // tonnes.
        add(family, QString("%1t").arg(family.tonnes.back()), family.rate(family.bandCount() - 1));
    }
    // The positions of the heavy types follow their texts and not the table of families, so a new
    // family or limit can move the ones that sort after it.
    std::ranges::sort(types, {}, &VehicleType::text);
    return types;
}

} // namespace

const std::vector<HeavyVehicleFamily>& heavyVehicleFamilies()
{
    // The number before the limits runs on from the previous family with the same letters. Two
    // axles have 4 bands from 1, so three axles start at 5 and, with 6 bands, four axles start at
    // 11. A band added to one family therefore shifts the start of those after it.
    static const std::vector<HeavyVehicleFamily> families = {
        {"2", "G", 1, {12, 13, 14, 15, 18}},
        {"2+1", "GC", 1, {12, 14, 16, 18, 20, 22, 23, 25, 28}},
        {"2+2", "GC", 9, {23, 25, 26, 28, 29, 31, 33, 36, 38}},
        {"2+3", "GC", 17, {36, 38, 40}},
        {"3", "G", 5, {15, 17, 19, 21, 23, 25, 26}},
        {"3+2", "GC", 19, {36, 38, 40, 44}},
        {"3+3", "GC", 22, {36, 38, 40, 44}},
        {"4", "G", 11, {23, 25, 27, 29, 31, 32}},
    };
    return families;
}

const std::vector<VehicleType>& vehicleTypes()
{
    static const std::vector<VehicleType> types = [] {
        // The light types come first, so their positions do not depend on how many heavy ones are
        // generated.
        std::vector<VehicleType> all = lightVehiclesAndVessels();
        std::ranges::move(heavyVehicles(), std::back_inserter(all));
        return all;
    }();
    return types;
}

int vehicleTypePosition(const QString& TipAuto)
{
    // Built once from the whole list, so that a lookup costs one hash and no search. Two types
    // with the same text would share one entry, holding the later position.
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> all;
        int position = 0;
        for (const VehicleType& type : vehicleTypes())
            all.insert(type.text, ++position);
        return all;
    }();
    // A text that is not in the list gives 0, the default of an int. Positions therefore start at
    // 1, and callers subtract 1 to index vehicleTypes().
    return positions.value(TipAuto);
}

const QStringList& vehicleFuels()
{
    // The tax calculation compares "ELECTRIC" and the three hybrid names letter for letter, so a
    // change of spelling here has to be made there and in isHybridFuel() too.
    static const QStringList fuels = {
        "-",       "BENZINA",           "BENZINA + GNC", "BENZINA + GPL", "BENZINA + ELECTRIC",
        "DIESEL",  "DIESEL + ELECTRIC", "ELECTRIC",      "ETANOL",        "HIBRID",
        "HIDROGEN"};
    return fuels;
}

bool isHybridFuel(const QString& Combus)
{
    // Petrol with GNC or GPL is not a hybrid, and neither is plain "ELECTRIC", which has its own
    // flat rate.
    return Combus == u"BENZINA + ELECTRIC" || Combus == u"DIESEL + ELECTRIC" || Combus == u"HIBRID";
}

} // namespace zumiro
