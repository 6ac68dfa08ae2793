/*
 * Checks that a folder can serve as the data folder, and does its upkeep: dropping orphan rows,
 * packing tables and setting the id counters. Tables are mostly named by their row types, from
 * which rowLayout gives the file name and columns. The day is claimed in a transaction of its own,
 * so the claim stands whatever becomes of the work after it. Packing takes one transaction per
 * table, while the orphan rows and the counters are each handled in a single one.
 */
#include "core/store/maintenance.h"

#include "core/store/schema.h"
#include "core/store/settings_file.h"
#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/os/file.h"

#include <QSet>

#include <tuple>

namespace zumiro {

namespace {

template <class... Rows>
QStringList tableNames()
{
    return {dbase::rowLayout<Rows>().table()...};
}

/// Calls `visit(const Row*)` for each table without which a folder cannot serve as the data folder.
template <class Visit>
void forEachRequiredTable(Visit visit)
{
    using Required = std::tuple<Gospodar, Pag1, Pag2, Pag4, Pag7, Pag8, Datorii, SoldCalc>;
    // The null pointers only carry the row types to the visitor and are not to be dereferenced.
    // The tables are visited in the order of the tuple.
    [&]<class... Rows>(std::tuple<Rows...>*) {
        (visit(static_cast<const Rows*>(nullptr)), ...);
    }(static_cast<Required*>(nullptr));
}

template <class... Rows>
void resetCounter(WriteTransaction& tx, const QString& key)
{
    const std::int64_t next = std::max({tx.largest<Rows>(key)...}) + 1;
    // A counter may go down as well as up: with 40 as the largest key in one table and 57 in the
    // other, a counter at 90 becomes 58. One that is right already is not written.
    if (CitesteSet(tx, serverSection, key) != QString::number(next))
        ScrieContor(tx, serverSection, key, next);
}

/// The message of a damaged table, which must be mended, or nothing for one that is busy elsewhere
/// and waits for another day. Either way nothing was changed.
std::optional<QString> attempt(Database& db, const std::function<void(WriteTransaction&)>& upkeep)
{
    // Damage is caught apart from other errors, since only damage is reported. A table that was
    // busy gives the same empty result as one that was done.
    try {
        WriteTransaction tx(db);
        upkeep(tx);
        tx.commit();
    } catch (const dbase::DamagedTable& damage) {
        return damage.message();
    } catch (const Error&) {
    }
    return std::nullopt;
}

} // namespace

QStringList requiredTables()
{
    QStringList names;
    forEachRequiredTable([&]<class Row>(const Row*) { names << dbase::rowLayout<Row>().table(); });
    return names;
}

void requireReadableTables(const QString& folder)
{
    Database db(folder, Database::Owner::OtherProgram);
    ReadTransaction tx(db);
    forEachTableMade([&]<class Row>(const Row*) {
        const dbase::RowLayout& layout = dbase::rowLayout<Row>();
        // A missing table is passed over here; isCompleteDataFolder is the one that looks for the
        // required ones.
        if (tx.exists(layout.table()))
            layout.requireColumnsOf(tx.table(layout.table()));
    });
}

bool isCompleteDataFolder(const QString& folder)
{
    return std::ranges::all_of(requiredTables(),
                               [&](const QString& table) { return os::exists(folder + '/' + table); });
}

bool claimDailyMaintenance(Database& db, QDate today)
{
    const QString day = QString::number(dayNumber(today));
    WriteTransaction tx(db);
    // Read and written under one write lock, so two computers starting together cannot both claim
    // the day. Any stored day other than today, even a later one, leaves the claim open.
    if (CitesteSet(tx, serverSection, "LASTPACK") == day)
        return false;
    ScrieSet(tx, serverSection, "LASTPACK", day);
    tx.commit();
    return true;
}

void deleteOrphanRows(Database& db)
{
    WriteTransaction tx(db);
    QSet<Id> taxpayers;
    QSet<QString> localities;
    tx.forEach<Gospodar>({"IDGOS", "SATUL"}, [&](const Gospodar& taxpayer) {
        taxpayers.insert(taxpayer.IDGOS);
        localities.insert(taxpayer.SATUL.toUpper());
    });
    tx.forEach<DefZone>({"LOCALIT"}, [&](const DefZone& zone) { localities.insert(zone.LOCALIT.toUpper()); });

    // All the conditions must hold. A row whose taxpayer is gone stays if its SATUL is "Lunca" and
    // a zone is called "LUNCA", and so does a row with no SATUL or no ROL.
    const auto isOrphan = [&](const auto& row) {
        return !taxpayers.contains(row.IDGOS) && !row.SATUL.isEmpty() && !row.ROL.isEmpty() &&
               !localities.contains(row.SATUL.toUpper());
    };
    // These are the fields that isOrphan reads; one that it comes to need must be added here.
    const QStringList columns = {"IDGOS", "SATUL", "ROL"};
    tx.removeIf<Chitante>(columns, isOrphan);
    tx.removeIf<Datorii>(columns, isOrphan);
    tx.removeIf<SoldCalc>(columns, isOrphan);
    tx.commit();
}

void packTables(Database& db, Progress& progress)
{
    const QStringList tables = tableNames<Datorii, DefZone, Gospodar, Pag1, Pag2, Pag4, Pag7, Pag8, SoldCalc,
                                          Chitante, UndelDat, UndelSold, CODCL, ChitAnul, Confirm>();
    progress.start("Incarcare ...", tables.size());
    QStringList damaged;
    for (const QString& table : tables) {
        // Damage is collected rather than thrown at once, so that the tables after it still get
        // packed.
        if (const auto damage = attempt(db, [&](WriteTransaction& tx) { tx.PackTabel(table); }))
            damaged << *damage;
        progress.step();
    }
    attempt(db, [](WriteTransaction& tx) { tx.AdaugaIndex("IDGOS", dbase::rowLayout<Datorii>().table()); });
    if (!damaged.isEmpty())
        throw Error("Compactarea zilnica a tabelelor nu s-a putut face:\n" + damaged.join('\n'));
}

void resetIdCounters(Database& db)
{
    // One transaction for all, so no row can take an id between the search for the largest key and
    // the writing of its counter.
    WriteTransaction tx(db);
    // A deleted taxpayer leaves rows in these tables, which a new one with the same key would inherit.
    resetCounter<Gospodar, Debit, UndelDebit, ChitAnul, Popriri, Confirm>(tx, "IDGOS");
    // A cancellation writes the saved rows back by their keys, so none may go to a new row meanwhile.
    resetCounter<Datorii, UndelDat>(tx, "IDDAT");
    resetCounter<SoldCalc, UndelSold>(tx, "IDRES");
    resetCounter<Debit, UndelDebit>(tx, "IDDEB");
    resetCounter<Chitante, ChitAnul>(tx, "IDCHIT");
    resetCounter<RegCasa>(tx, "IDRC");
    // Four tables share this number, so the largest in any of them decides.
    resetCounter<UndelDat, UndelSold, UndelDebit, Chitante>(tx, "IDANUL");
    resetCounter<CODCL>(tx, "IDCOD");
    resetCounter<Confirm>(tx, "IDCONF");
    resetCounter<AutoDet>(tx, "IDDETA");
    tx.commit();
}

} // namespace zumiro
