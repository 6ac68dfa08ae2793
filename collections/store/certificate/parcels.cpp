/*
 * Finds a taxpayer's land in the tables of the agricultural register, which is a database of its
 * own in another folder. The taxpayer is matched to a household by roll number and village, and
 * the household's IDID then selects the parcels, which are cut down to the fiscal year and sorted
 * by RAND.
 */
#include "collections/store/certificate/parcels.h"

#include "core/rules/edition.h"
#include "platform/base/error.h"
#include "register/store/agriculture/register_tables.h"

#include <algorithm>

namespace zumiro {

using namespace dbase;

namespace {

/// Each village numbers its rolls from 1, so the taxpayer's own is preferred.
std::optional<Id> findHousehold(Transaction& tx, const Gospodar& taxpayer)
{
    const std::vector<RaVolume> volumes = tx.all<RaVolume>({"IDVOL", "LOCALIT"});
    std::optional<Id> first;
    for (const RaHousehold& household : tx.all<RaHousehold>({"IDID", "IDVOL", "ROL"})) {
        // Without the test for an empty roll, a taxpayer who has none would match any household
        // that has none either.
        if (household.ROL.isEmpty() || household.ROL != taxpayer.ROL)
            continue;
        const auto volume = std::ranges::find(volumes, household.IDVOL, &RaVolume::IDVOL);
        if (volume == volumes.end())
            continue;
        if (volume->LOCALIT == taxpayer.SATUL)
            return household.IDID;
        // Keeps the earliest match from another village: if households 7 and 12 both have the
        // roll, 7 stays unless a later one lies in the taxpayer's own village.
        first = first.value_or(household.IDID);
    }
    return first;
}

} // namespace

// The pointer only selects the overload for Cap2B and is not read. The layout is built on the
// first call and shared afterwards.
const RowLayout& layoutOf(const Cap2B*)
{
    static const auto layout = RowLayout::of<Cap2B>("Cap2B.dbf", [](Cap2B& row) -> Columns {
        return {number("IDID", row.IDID, 10),     number("ANUL", row.ANUL, 4),
                number("RAND", row.RAND, 4),      text("TARLA", row.TARLA, 40),
                text("NRTARLA", row.NRTARLA, 20), text("NRPARC", row.NRPARC, 20),
                text("NRCAD", row.NRCAD, 20),     text("BLOCF", row.BLOCF, 20),
                number("CATEG", row.CATEG, 2),    number("SUPIN", row.SUPIN, 12, 4),
                number("SUPEX", row.SUPEX, 12, 4)};
    });
    return layout;
}

std::optional<std::vector<Cap2B>> loadParcels(const QString& registerFolder, const Gospodar& taxpayer)
{
    try {
        Database agricultural(registerFolder, Database::Owner::OtherProgram);
        ReadTransaction tx(agricultural);
        const std::optional<Id> IDID = findHousehold(tx, taxpayer);
        if (!IDID)
            return {};
        std::vector<Cap2B> parcels = tx.where<Cap2B>("IDID", Fixed(*IDID));
        // A household with no parcel in the fiscal year ends as an empty list, which callers can
        // tell from the nothing given for an unknown household.
        std::erase_if(parcels, [](const Cap2B& parcel) { return parcel.ANUL != AnFiscal; });
        std::ranges::stable_sort(parcels, {}, &Cap2B::RAND);
        return parcels;
    } catch (const Error& error) {
        throw Error("Nu pot citi terenurile din Registrul Agricol!\n" + error.message());
    }
}

} // namespace zumiro
