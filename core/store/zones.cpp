/*
 * Adds, changes and deletes localities, each call within one write transaction that stands once it
 * is committed.
 */
#include "core/store/zones.h"

#include "core/store/settings_file.h"
#include "platform/base/error.h"

namespace zumiro {

std::optional<Id> saveZone(Database& db, DefZone zone)
{
    WriteTransaction tx(db);
    // A locality may keep its own name; a namesake with another ID stops the save, before anything
    // is written.
    for (const DefZone& namesake : tx.where<DefZone>("LOCALIT", zone.LOCALIT)) {
        if (namesake.ID != zone.ID)
            return std::nullopt;
    }
    if (zone.ID == 0) {
        zone.ID = UrmatorulID(tx, "DEFZONE");
        tx.insert(zone);
    } else if (tx.update<DefZone>("ID", zone.ID, [&](DefZone& stored) { stored = zone; }) == 0) {
        // No record has this ID any more, and the locality is not added anew.
        throw Error("Localitatea a fost stearsa intre timp!");
    }
    tx.commit();
    return zone.ID;
}

void deleteZone(Database& db, Id ID)
{
    WriteTransaction tx(db);
    tx.remove<DefZone>("ID", ID);
    tx.commit();
}

} // namespace zumiro
