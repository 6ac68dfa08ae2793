/*
 * Loads for one list the tables and columns that its ListColumns asks for, in a single
 * ReadTransaction. Tables chosen by column names go through load, which returns nothing for an
 * empty text, while flags switch on the initial debts, the receipts and the levies. The last step
 * indexes the taxpayers by IDGOS, so their vector must not be reordered afterwards.
 */
#include "enforcement/store/lists/list_sources.h"

#include "core/rules/taxes.h"
#include "core/store/database.h"

namespace zumiro {

namespace {

QStringList withKey(const QString& columns)
{
    // The names must be parted by exactly one blank, because split keeps empty parts and a second
    // blank would make a column without a name. "ROL NUMEP" gives IDGOS, ROL, NUMEP.
    return QStringList("IDGOS") + columns.split(' ');
}

template <class Row>
std::vector<Row> load(Transaction& tx, const QString& columns)
{
    return columns.isEmpty() ? std::vector<Row>() : tx.all<Row>(withKey(columns));
}

std::vector<Datorii> loadDebts(Transaction& tx, const ListColumns& columns)
{
    // An empty function means that every levy is wanted. With a filter, `columns.debts` must name
    // at least one column, since the check for an empty text is made only in load.
    if (!columns.keepsLevy)
        return load<Datorii>(tx, columns.debts);
    std::vector<Datorii> debts;
    debts.reserve(tx.table<Datorii>().recordCount());
    tx.forEachWhere<Datorii>(
        {"GRUPA"}, [&](const Datorii& row) { return columns.keepsLevy(row.GRUPA); }, withKey(columns.debts),
        [&](const Datorii& row) { debts.push_back(row); });
    return debts;
}

} // namespace

bool isFeeOrFine(const QString& GRUPA)
{
    return !isTax(GRUPA);
}

ListSources loadListSources(Database& db, const ListColumns& columns)
{
    ReadTransaction tx(db);
    ListSources town{.taxpayers = load<Gospodar>(tx, columns.taxpayers),
                     .debts = loadDebts(tx, columns),
                     .balances = load<SoldCalc>(tx, columns.balances),
                     .debits = load<Debit>(tx, columns.debits),
                     .exemptions = load<ScVeterani>(tx, columns.exemptions),
                     .vehicles = load<AutoDet>(tx, columns.vehicles)};
    if (columns.initialDebts) {
        town.initialDebts.reserve(tx.table<Datorii>().recordCount());
        tx.forEach<Datorii>(withKey("GRUPA DINDATA SUMA2 RESTINI"), [&](const Datorii& row) {
            town.initialDebts.push_back({row.IDGOS, row.GRUPA, row.DINDATA, row.SUMA2, row.RESTINI});
        });
    }
    if (columns.receipts) {
        town.receipts.reserve(tx.table<Chitante>().recordCount());
        tx.forEach<Chitante>(withKey("GRUPA DEPOZIT CURENT REDUCERE"), [&](const Chitante& row) {
            town.receipts.push_back({row.IDGOS, row.GRUPA, row.DEPOZIT, row.CURENT, row.REDUCERE});
        });
    }
    if (columns.levies)
        town.levies = tx.all<CODCL>();
    town.positions.reserve(std::ssize(town.taxpayers));
    // Maps each IDGOS to its index in `taxpayers`; when the list reads no taxpayers, the map stays
    // empty.
    for (int position = 0; position < std::ssize(town.taxpayers); ++position)
        town.positions.insert(town.taxpayers[position].IDGOS, position);
    return town;
}

} // namespace zumiro
