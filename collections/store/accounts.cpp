#include "collections/store/accounts.h"

#include "core/rules/taxes.h"
#include "platform/base/error.h"

namespace zumiro {

Account loadAccount(Transaction& tx, Id IDGOS)
{
    std::optional<Gospodar> taxpayer = tx.first<Gospodar>("IDGOS", IDGOS);
    if (!taxpayer)
        throw Error("Contribuabilul nu mai exista in baza de date!");

    Account account{std::move(*taxpayer),
                    tx.where<SoldCalc>("IDGOS", IDGOS),
                    tx.where<Datorii>("IDGOS", IDGOS),
                    tx.where<Debit>("IDGOS", IDGOS),
                    {}};
    std::erase_if(account.fees, [](const Datorii& row) { return isTax(row.GRUPA); });
    for (const Chitante& line : tx.where<Chitante>("IDGOS", IDGOS)) {
        if (line.REDUCERE > 0 && line.DATAI >= PrimaZiAn())
            account.bonusesGranted << line.GRUPA;
    }
    return account;
}

Account loadAccount(Database& db, Id IDGOS)
{
    ReadTransaction tx(db);
    return loadAccount(tx, IDGOS);
}

TownAccounts loadTownAccounts(Transaction& tx, const QStringList& taxpayerColumns)
{
    TownAccounts town;
    QStringList columns = QStringList{"IDGOS", "SATUL", "ROL", "NUMEP", "TIP", "NOTAX"} + taxpayerColumns;
    columns.removeDuplicates();
    town.taxpayers = tx.all<Gospodar>(columns);
    town.balances =
        ByTaxpayer(tx.all<SoldCalc>({"IDRES", "IDGOS", "GRUPA", "SUMA", "REST", "REDUC", "SCUTIRE", "DATOR",
                                     "DEPOZ", "MAJOR", "DATORI", "DEPOZI", "MAJORI", "TIP"}));

    std::vector<Datorii> fees;
    tx.forEach<Datorii>({"IDDAT", "IDGOS", "DINDATA", "GRUPA", "DENUM", "DOCJUS", "NR", "SUMA", "REST",
                         "REDUC", "TIP", "SUMA2", "RESTINI"},
                        [&](const Datorii& row) {
                            if (!isTax(row.GRUPA))
                                fees.push_back(row);
                        });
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
