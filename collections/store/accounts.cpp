/*
 * Moves accounts between the database and the structures that the payment rules work on, for one
 * taxpayer or for the whole town. Loading splits Datorii by GRUPA: tax rows are kept out of the
 * fees, and only the town loader can hand them on. Storing goes the other way with just the
 * columns that a payment moves, inside the caller's transaction, which the caller has to commit.
 */
#include "collections/store/accounts.h"

#include "collections/rules/receipt.h"
#include "core/rules/taxes.h"
#include "platform/base/error.h"

namespace zumiro {

namespace {

// All the rows must belong to one taxpayer, since the first one's IDGOS selects what is updated.
// Figures are written as they stand, not as differences, so a change made to these columns after
// the account was loaded is overwritten.
template <class Row>
void storeColumns(WriteTransaction& tx, const std::vector<Row>& rows, Id Row::*key,
                  std::initializer_list<Lei Row::*> columns)
{
    if (rows.empty())
        return;
    tx.update<Row>("IDGOS", rows.front().IDGOS, [&](Row& stored) {
        const auto row = std::ranges::find(rows, stored.*key, key);
        // Stored rows that the account doesn't hold stay as they are. The tax rows of Datorii end
        // here, as loadAccount drops them from the fees.
        if (row == rows.end())
            return;
        for (const auto column : columns)
            stored.*column = (*row).*column;
    });
}

} // namespace

Account loadAccount(Transaction& tx, Id IDGOS)
{
    std::optional<Gospodar> taxpayer = tx.first<Gospodar>("IDGOS", IDGOS);
    if (!taxpayer)
        throw Error("Contribuabilul nu mai exista in baza de date!");

    // The values are matched to the members of Account by position, so their order matters.
    Account account{std::move(*taxpayer),
                    tx.where<SoldCalc>("IDGOS", IDGOS),
                    tx.where<Datorii>("IDGOS", IDGOS),
                    tx.where<Debit>("IDGOS", IDGOS),
                    {}};
    std::erase_if(account.fees, [](const Datorii& row) { return isTax(row.GRUPA); });
    for (const Chitante& line : tx.where<Chitante>("IDGOS", IDGOS)) {
        // Only bonuses from the first day of the fiscal year on count, that day included; an older
        // one doesn't stand in the way of this year's.
        if (grantedBonus(line.GRUPA, line.REDUCERE) != 0 && line.DATAI >= PrimaZiAn())
            account.bonusesGranted << line.GRUPA;
    }
    return account;
}

Account loadAccount(Database& db, Id IDGOS)
{
    ReadTransaction tx(db);
    return loadAccount(tx, IDGOS);
}

std::vector<DebitDetail> loadDebitDetails(Database& db, Id IDGOS)
{
    // Unlike in loadAccount, the rows of Datorii are passed on unfiltered, tax rows included.
    ReadTransaction tx(db);
    return debitDetails(tx.where<Datorii>("IDGOS", IDGOS), tx.where<Debit>("IDGOS", IDGOS),
                        tx.where<SoldCalc>("IDGOS", IDGOS));
}

void storeBalances(WriteTransaction& tx, const Account& account)
{
    storeColumns(tx, account.balances, &SoldCalc::IDRES,
                 {&SoldCalc::REST, &SoldCalc::DATOR, &SoldCalc::DEPOZ, &SoldCalc::MAJOR});
    storeColumns(tx, account.fees, &Datorii::IDDAT, {&Datorii::SUMA, &Datorii::REST});
    storeColumns(tx, account.debits, &Debit::IDDEB, {&Debit::SUMAC});
}

TownAccounts loadTownAccounts(Transaction& tx, const QStringList& taxpayerColumns,
                              const std::function<void(const Datorii&)>& taxRow)
{
    TownAccounts town;
    QStringList columns = QStringList{"IDGOS", "SATUL", "ROL", "NUMEP", "TIP", "NOTAX"} + taxpayerColumns;
    // A caller may ask for a column that is loaded anyway.
    columns.removeDuplicates();
    town.taxpayers = tx.all<Gospodar>(columns);
    town.balances =
        ByTaxpayer(tx.all<SoldCalc>({"IDRES", "IDGOS", "GRUPA", "SUMA", "REST", "REDUC", "SCUTIRE", "DATOR",
                                     "DEPOZ", "MAJOR", "DATORI", "DEPOZI", "MAJORI", "TIP"}));

    std::vector<Datorii> fees;
    // Room for every record, tax rows included, is more than the fees need, but spares moving them
    // as the list grows.
    fees.reserve(tx.table<Datorii>().recordCount());
    const QStringList feeColumns = {"IDDAT", "IDGOS", "DINDATA", "DENUM", "DOCJUS", "NR",
                                    "SUMA",  "REST",  "REDUC",   "TIP",   "SUMA2",  "RESTINI"};
    if (taxRow) {
        // Whoever also wants the tax rows reads every row whole, once.
        tx.forEach<Datorii>(QStringList{"GRUPA"} + feeColumns, [&](const Datorii& row) {
            if (!isTax(row.GRUPA))
                fees.push_back(row);
            else
                taxRow(row);
        });
    } else {
        // With no taker for the tax rows, GRUPA alone decides, and the other columns are asked for
        // only on rows that pass.
        tx.forEachWhere<Datorii>(
            {"GRUPA"}, [](const Datorii& row) { return !isTax(row.GRUPA); }, feeColumns,
            [&](const Datorii& row) { fees.push_back(row); });
    }
    town.fees = ByTaxpayer(std::move(fees));
    town.debits = ByTaxpayer(tx.all<Debit>({"IDDEB", "IDGOS", "GRUPA", "DOCJUS", "NR", "CATEG", "DENUM",
                                            "DINDATA", "PENDATA", "SUMAINI", "SUMAC"}));
    return town;
}

TownAccounts loadTownAccounts(Database& db, const QStringList& taxpayerColumns)
{
    ReadTransaction tx(db);
    return loadTownAccounts(tx, taxpayerColumns);
}

} // namespace zumiro
