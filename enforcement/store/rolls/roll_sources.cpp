/*
 * Gathers from the tables what the tax rolls and the borderou lists are computed from. Each public
 * loader opens one read transaction and makes all its reads in it, through helpers that take that
 * transaction. Most results are wrapped in ByTaxpayer, and the borderou entries stay a plain list.
 */
#include "enforcement/store/rolls/roll_sources.h"

#include "core/rules/taxes.h"
#include "core/store/database.h"

namespace zumiro {

namespace {

ByTaxpayer<Gospodar> taxpayersOfRoll(Transaction& tx)
{
    return ByTaxpayer(tx.all<Gospodar>({"IDGOS", "SATUL", "ROL", "NUMEP", "CNP", "TIP"}));
}

RollSources taxpayersWithLand(Transaction& tx)
{
    return {taxpayersOfRoll(tx), ByTaxpayer(tx.all<Pag4>()), ByTaxpayer(tx.all<Pag1>())};
}

std::vector<AssessedTaxLine> assessedTaxes(Transaction& tx)
{
    std::vector<AssessedTaxLine> lines;
    // The count of the whole table is an upper bound, as only some of the rows pass the filter.
    lines.reserve(tx.table<Datorii>().recordCount());
    tx.forEachWhere<Datorii>(
        {"TIP", "GRUPA"}, [](const Datorii& row) { return row.TIP == u"A" && isTax(row.GRUPA); },
        {"IDGOS", "SUMA2"},
        [&](const Datorii& row) {
            // GRUPA is not among the columns listed for this callback; it comes from those listed
            // for the filter. The position counts from 0, so an IndexGrupa of 3 is stored as 2.
            lines.push_back({row.IDGOS, IndexGrupa(row.GRUPA) - 1, row.SUMA2});
        });
    return lines;
}

std::vector<BorderouEntry> borderouEntries(Transaction& tx)
{
    // Columns needed from both tables; each pass below adds those that only its own table has. A
    // field left out of these lists must not be used by addBorderouEntries.
    const QStringList common = {"IDGOS", "GRUPA", "NR", "DINDATA", "DOCJUS"};
    std::vector<BorderouEntry> entries;
    const auto add = [&](const auto& row) { addBorderouEntries(entries, row); };
    tx.forEach<Datorii>(common + QStringList{"TIP", "SUMA2", "RESTINI", "REDUC"}, add);
    tx.forEach<Debit>(common + QStringList{"CATEG", "SUMAINI"}, add);
    return entries;
}

} // namespace

RollSources loadLandRoll(Database& db)
{
    ReadTransaction tx(db);
    return taxpayersWithLand(tx);
}

RollSources loadCumulatedRoll(Database& db)
{
    ReadTransaction tx(db);
    // Starts from the land roll's sources and adds the buildings, the assessed taxes and the
    // exemptions.
    RollSources town = taxpayersWithLand(tx);
    town.buildings = ByTaxpayer(tx.all<Pag2>({"IDGOS", "TIPC", "DESTINATIE", "DATAIN"}));
    town.assessed = ByTaxpayer(assessedTaxes(tx));
    town.exemptions = ByTaxpayer(tx.all<ScVeterani>());
    return town;
}

RollSources loadBuildingRoll(Database& db)
{
    ReadTransaction tx(db);
    // The parts not named here, the land among them, stay empty.
    return {.taxpayers = taxpayersOfRoll(tx),
            .buildings = ByTaxpayer(tx.all<Pag2>(
                {"IDGOS", "IDMANUAL", "MIXTA", "TIPC", "DESTINATIE", "CODMAT", "SUPRAFD", "ANUL", "CUUTIL",
                 "ZONA", "RANG", "DATAEVAL", "VALOAREN", "VALOAREJR", "ACTAGR", "ADRESA", "DATAIN"}))};
}

std::vector<BorderouEntry> loadBorderouEntries(Database& db)
{
    ReadTransaction tx(db);
    return borderouEntries(tx);
}

BorderouSources loadBorderouSources(Database& db)
{
    ReadTransaction tx(db);
    return {borderouEntries(tx), ByTaxpayer(tx.all<Gospodar>({"IDGOS", "ROL", "NUMEP", "STRADA", "ADRESA"}))};
}

} // namespace zumiro
