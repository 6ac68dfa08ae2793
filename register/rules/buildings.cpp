/*
 * Interprets the coded columns of a building row and prepares the rows that a new entry or a
 * purchase starts from. An absent sale or exit date is held as the placeholder notSold, so the
 * date tests, newBuilding and boughtBuilding must agree on it. Zone and rank come as a pair from
 * the zone table or from the settings, and newBuilding copies them into the row.
 */
#include "register/rules/buildings.h"

#include "core/rules/setting_keys.h"
#include "core/rules/taxes.h"
#include "platform/base/dates.h"

#include <set>

namespace zumiro {

bool isSold(const Pag2& building)
{
    // A threshold and not a comparison with notSold, so other dates whose day number is 100 or
    // less also count as unsold.
    return dayNumber(building.DATAVANZ) > 100;
}

bool hasLeftRecords(const Pag2& building)
{
    return dayNumber(building.DATAOUT) > 100;
}

QStringList mixedBuildingNumbers(std::span<const Pag2> buildings)
{
    // The set merges parts that share an IDMANUAL and sorts them as numbers; sorted as texts, 10
    // would come before 9.
    std::set<std::int64_t> numbers;
    for (const Pag2& building : buildings) {
        if (isMixedPart(building))
            numbers.insert(building.IDMANUAL);
    }
    QStringList texts;
    for (const std::int64_t number : numbers)
        texts << QString::number(number);
    return texts;
}

QString destinationText(const Pag2& building)
{
    static const QStringList texts = {"Cladire", "Cladire-Anexa", "Mansarda loc.", "Mansarda neloc."};
    // DESTINATIE counts from 1. For a value outside 1 to 4, value() gives an empty text where at()
    // would be out of range.
    return texts.value(building.DESTINATIE - 1);
}

QString materialText(const Pag2& building)
{
    return building.CODMAT == 0 ? "beton..." : "lemn...";
}

DefZone defaultZone(const Settings& settings)
{
    return {.ZONA = settings.text("ComboBox2"), .RANG = settings.text("ComboBox3")};
}

DefZone zoneOfLocality(const QString& locality, std::span<const DefZone> zones, const Settings& settings)
{
    const auto zone = std::ranges::find(zones, locality, &DefZone::LOCALIT);
    // A row with an empty ZONA is passed over whole, its rank included, so zone and rank have the
    // same source.
    if (zone != zones.end() && !zone->ZONA.isEmpty())
        return *zone;
    return defaultZone(settings);
}

Pag2 newBuilding(Id IDGOS, const DefZone& zone, QDate today)
{
    return {.IDGOS = IDGOS,
            .APT8 = "NU",
            .TIPC = "R",
            .ACTAGR = "NU",
            .DATAEVAL = notEvaluated,
            .DESTINATIE = 1,
            .ZONA = zone.ZONA,
            .RANG = int(rankNames.indexOf(zone.RANG)),
            .CUUTIL = "NU",
            .DATADOB = PrimaZiAn(),
            .DATAIN = today,
            .DATAVANZ = notSold,
            .DATAOUT = notSold};
}

Pag2 boughtBuilding(Pag2 sold, Id buyer)
{
    sold.IDGOS = buyer;
    sold.IDCLAD = 0;
    // Each exchange hands the seller's exit data to the buyer's entry column and clears the exit
    // column in one step.
    sold.DATADOB = std::exchange(sold.DATAVANZ, notSold);
    sold.DATAIN = std::exchange(sold.DATAOUT, notSold);
    sold.OBSIN = std::exchange(sold.OBSOUT, {});
    return sold;
}

} // namespace zumiro
