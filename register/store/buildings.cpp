/*
 * Reads and edits the buildings of a taxpayer file, and lists those that left the records this
 * fiscal year. An edit runs in one write transaction that commits last, so an Error thrown on the
 * way leaves the table as it was. Changing and deleting share FirstMatch, which finds the target
 * by comparing whole rows.
 */
#include "register/store/buildings.h"

#include "core/rules/taxes.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "register/store/taxpayers.h"

#include <algorithm>
#include <set>

namespace zumiro {
namespace {

void giveKeys(WriteTransaction& tx, Pag2& building)
{
    // IDCLAD must be settled first, because IDMANUAL may copy it: with a drawn key of 57, 0 and 0
    // become 57 and 57, while an IDMANUAL of 12 stays 12.
    if (building.IDCLAD == 0)
        building.IDCLAD = UrmatorulID(tx, "IDCLAD");
    if (building.IDMANUAL == 0)
        building.IDMANUAL = building.IDCLAD;
}

/// Picks out the first row that equals the one shown: two imported buildings may be alike in everything.
class FirstMatch {
public:
    explicit FirstMatch(const Pag2& shown) : shown_(shown) {}

    // The exchange runs only for an equal row, so of two equal rows the first gives true and the
    // second false.
    bool operator()(const Pag2& row) { return row == shown_ && !std::exchange(found_, true); }

    void requireFound() const
    {
        if (!found_)
            throw Error("Cladirea a fost modificata sau stearsa intre timp de pe alt calculator!");
    }

private:
    const Pag2& shown_;
    bool found_ = false;
};

} // namespace

std::vector<Pag2> loadBuildings(Database& db, Id IDGOS)
{
    std::vector<Pag2> buildings = ReadTransaction(db).where<Pag2>("IDGOS", IDGOS);
    std::ranges::stable_sort(buildings, {}, &Pag2::IDMANUAL);
    return buildings;
}

Pag2 addBuilding(Database& db, Pag2 building)
{
    WriteTransaction tx(db);
    requireTaxpayer(tx, building.IDGOS);
    giveKeys(tx, building);
    tx.insert(building);
    tx.commit();
    return building;
}

Pag2 changeBuilding(Database& db, const Pag2& shown, Pag2 changed)
{
    WriteTransaction tx(db);
    giveKeys(tx, changed);
    FirstMatch matches(shown);
    tx.update<Pag2>("IDGOS", shown.IDGOS, [&](Pag2& row) {
        if (matches(row))
            row = changed;
    });
    matches.requireFound();
    tx.commit();
    return changed;
}

void deleteBuilding(Database& db, const Pag2& shown)
{
    WriteTransaction tx(db);
    FirstMatch matches(shown);
    // Passed by reference, so that the find is recorded in this object and not in a copy that
    // requireFound() would never see.
    tx.remove<Pag2>("IDGOS", shown.IDGOS, std::ref(matches));
    matches.requireFound();
    tx.commit();
}

std::vector<SoldBuilding> loadSoldBuildings(Database& db)
{
    ReadTransaction tx(db);
    const auto leftThisYear = [first = PrimaZiAn()](const Pag2& row) { return row.DATAOUT >= first; };
    std::set<Id> sellers;
    tx.forEach<Pag2>({"IDGOS", "DATAOUT"}, [&](const Pag2& row) {
        if (leftThisYear(row))
            sellers.insert(row.IDGOS);
    });

    std::vector<SoldBuilding> sold;
    for (const Id IDGOS : sellers) {
        const auto seller = tx.first<Gospodar>("IDGOS", IDGOS);
        for (const Pag2& building : tx.where<Pag2>("IDGOS", IDGOS)) {
            if (seller && leftThisYear(building))
                sold.push_back({building, *seller});
        }
    }
    // The set gave the sellers by IDGOS, and a stable sort keeps that order among sellers of the
    // same name.
    std::ranges::stable_sort(sold, {}, [](const SoldBuilding& row) { return row.seller.NUMEP; });
    return sold;
}

} // namespace zumiro
