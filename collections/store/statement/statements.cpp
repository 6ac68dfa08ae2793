#include "collections/store/statement/statements.h"

#include "collections/store/accounts.h"

namespace zumiro {

Statement loadStatement(Database& db, Id IDGOS)
{
    ReadTransaction tx(db);
    const Account account = loadAccount(tx, IDGOS);
    return accountStatement(account.taxpayer, {account.balances, tx.where<Datorii>("IDGOS", IDGOS),
                                               account.debits, tx.where<Chitante>("IDGOS", IDGOS),
                                               tx.first<ScVeterani>("IDGOS", IDGOS).value_or(ScVeterani{})});
}

TownStatements loadTownStatements(Database& db)
{
    ReadTransaction tx(db);
    return {
        tx.all<Gospodar>({"IDGOS", "SATUL", "ROL", "NUMEP", "CNP", "STRADA", "ADRESA", "TIP", "NOTAX"}),
        ByTaxpayer(tx.all<SoldCalc>({"IDGOS", "GRUPA", "DATORI", "DEPOZI", "MAJORI"})),
        ByTaxpayer(tx.all<Datorii>({"IDGOS", "DINDATA", "GRUPA", "DENUM", "DOCJUS", "NR", "REDUC", "UM",
                                    "CANT", "SUMA2", "RESTINI"})),
        ByTaxpayer(tx.all<Debit>({"IDGOS", "GRUPA", "NR", "DINDATA", "SUMAINI"})),
        ByTaxpayer(tx.all<Chitante>({"IDCHIT", "IDGOS", "NR", "DATAI", "GRUPA", "RESTANTA", "MAJOREST",
                                     "DEPOZIT", "CURENT", "MAJOR", "REDUCERE", "TOTAL", "TIP"})),
        ByTaxpayer(tx.all<ScVeterani>()),
    };
}

} // namespace zumiro
