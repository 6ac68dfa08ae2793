/*
 * Gathers the rows that account statements are made from, for one taxpayer or for the whole town.
 * Each loader reads under a single read transaction, so its tables belong to the same moment. Rows
 * are narrowed to the fields a statement needs before they are passed on.
 */
#include "collections/store/statement/statements.h"

#include "collections/store/accounts.h"

namespace zumiro {

Statement loadStatement(Database& db, Id IDGOS)
{
    ReadTransaction tx(db);
    const Account account = loadAccount(tx, IDGOS);
    const auto balances = narrowed<StatementBalance>(account.balances);
    const auto debts = narrowed<StatementDebt>(tx.where<Datorii>("IDGOS", IDGOS));
    const auto debits = narrowed<StatementDebit>(account.debits);
    const auto payments = narrowed<StatementPayment>(tx.where<Chitante>("IDGOS", IDGOS));
    // A taxpayer without a row in ScVeterani gets a default one, so the statement needs no
    // separate case.
    return accountStatement(account.taxpayer, {balances, debts, debits, payments,
                                               tx.first<ScVeterani>("IDGOS", IDGOS).value_or(ScVeterani{})});
}

namespace {

// Narrows each row as it is read, so the full rows of a town's table are never held together. A
// field that Narrow::of comes to use must also have its column in the list passed here.
template <class Narrow, class Row>
ByTaxpayer<Narrow> townRows(Transaction& tx, const QStringList& columns)
{
    std::vector<Narrow> rows;
    rows.reserve(tx.table<Row>().recordCount());
    tx.forEach<Row>(columns, [&](const Row& row) { rows.push_back(Narrow::of(row)); });
    return ByTaxpayer(std::move(rows));
}

} // namespace

TownStatements loadTownStatements(Database& db)
{
    ReadTransaction tx(db);
    return {
        tx.all<Gospodar>({"IDGOS", "SATUL", "ROL", "NUMEP", "CNP", "STRADA", "ADRESA", "TIP", "NOTAX"}),
        townRows<StatementBalance, SoldCalc>(tx, statementBalanceColumns),
        townRows<StatementDebt, Datorii>(tx, statementDebtColumns),
        townRows<StatementDebit, Debit>(tx, statementDebitColumns),
        townRows<StatementPayment, Chitante>(tx, statementPaymentColumns),
        ByTaxpayer(tx.all<ScVeterani>()),
    };
}

} // namespace zumiro
