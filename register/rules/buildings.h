#pragma once

#include "core/rules/rows.h"
#include "core/rules/settings.h"

#include <QStringList>

#include <span>

// What the columns of a building mean, apart from its tax.

namespace zumiro {

/// DATAVANZ and DATAOUT of a building that was not sold.
inline const QDate notSold(1900, 1, 1);
/// DATAEVAL of a building that was never evaluated.
inline const QDate notEvaluated(2000, 1, 1);

/// What each value of CODMAT stands for.
inline const QStringList buildingMaterials = {
    "beton, caramida arsa sau orice material rezultat prin tratament termic/chimic",
    "lemn, piatra naturala, valatuci, caramida nearsa sau orice material netratat termic/chimic"};

bool isSold(const Pag2& building);
bool hasLeftRecords(const Pag2& building);
inline bool isMixedPart(const Pag2& building)
{
    return building.MIXTA == u"X";
}

/// The numbers that the parts of mixed buildings share, in ascending order.
QStringList mixedBuildingNumbers(std::span<const Pag2> buildings);

// The short texts of the list and of the calculation sheet.
QString destinationText(const Pag2& building);
QString materialText(const Pag2& building);

/// The town hall's zone and rank, for a locality that the zone table leaves out.
DefZone defaultZone(const Settings& settings);
/// The locality's zone and rank, or the town hall's defaults when it has none.
DefZone zoneOfLocality(const QString& locality, std::span<const DefZone> zones, const Settings& settings);

/// What the entry of a building starts from: a dwelling in the given zone and rank.
Pag2 newBuilding(Id IDGOS, const DefZone& zone, QDate today);

/// The buyer's row, still without a key. It enters the records on the day it left the seller's, so the
/// seller alone owes the tax of that year.
Pag2 boughtBuilding(Pag2 sold, Id buyer);

} // namespace zumiro
