/*
 * Reads the tables behind the auditors' reports, with one ReadTransaction for each loader. The
 * helpers take a transaction that is already open instead of opening one, which lets
 * loadTextAnnexBooks run two of them in the same one. accountBooks leaves the receipts empty:
 * loadAccountBooks fills them straight from the table, loadTextAnnexBooks from the receipt lines
 * it has already read.
 */
#include "enforcement/store/audit/audit_tables.h"

#include "collections/store/accounts.h"
#include "core/rules/taxes.h"
#include "enforcement/rules/audit/vehicle_annex.h"

namespace zumiro {
namespace {

// These columns feed PaidLine::of, and annexReceipts extends the same list because
// loadTextAnnexBooks makes PaidLines from its rows. A column that PaidLine::of comes to need
// belongs here, so that both ways get it.
const QStringList receiptAmounts = {"IDGOS",    "ROL",     "GRUPA",  "TIPF",  "TIP",      "RESTANTA",
                                    "MAJOREST", "DEPOZIT", "CURENT", "MAJOR", "REDUCERE", "TOTAL"};

// `wanted` sees rows read with `columns`, so each field that it tests must be among them.
template <class Wanted>
std::vector<Datorii> debtRows(Transaction& tx, const QStringList& columns, Wanted wanted)
{
    std::vector<Datorii> rows;
    rows.reserve(tx.table<Datorii>().recordCount());
    tx.forEach<Datorii>(columns, [&](const Datorii& row) {
        if (wanted(row))
            rows.push_back(row);
    });
    return rows;
}

/// All but the receipts.
AccountBooks accountBooks(Transaction& tx)
{
    AccountBooks books;
    books.taxLines.reserve(tx.table<Datorii>().recordCount());
    // The callback gathers the tax lines from the same rows that loadTownAccounts reads, which
    // spares a second pass over Datorii.
    books.accounts = loadTownAccounts(tx, {"CNP", "STRADA", "ADRESA"}, [&](const Datorii& row) {
        books.taxLines.push_back(DebitedLine::of(row));
    });
    books.waived = tx.all<ScVeterani>();
    books.levies = tx.all<CODCL>();
    return books;
}

AnnexReceipts annexReceipts(Transaction& tx)
{
    const QStringList columns =
        receiptAmounts + QStringList{"IDCHIT", "SERIA", "NR", "DATAI", "CODCLAS", "NUMEP", "CNP"};
    return {tx.all<Chitante>(columns), tx.all<ChitAnul>()};
}

} // namespace

AccountBooks loadAccountBooks(Database& db)
{
    ReadTransaction tx(db);
    AccountBooks books = accountBooks(tx);
    books.receipts.reserve(tx.table<Chitante>().recordCount());
    // Each row is reduced to a PaidLine as it comes, so the full rows are not held in memory
    // together.
    tx.forEach<Chitante>(receiptAmounts,
                         [&](const Chitante& row) { books.receipts.push_back(PaidLine::of(row)); });
    return books;
}

AnnexTown loadAnnexTown(Database& db)
{
    ReadTransaction tx(db);
    return {
        ByTaxpayer(tx.all<Gospodar>({"IDGOS", "SATUL", "ROL", "NUMEP", "CNP", "STRADA", "ADRESA", "TIP"})),
        tx.all<CODCL>()};
}

std::vector<Pag1> loadAnnexExtravilan(Database& db)
{
    return ReadTransaction(db).all<Pag1>();
}

std::vector<Pag4> loadAnnexIntravilan(Database& db)
{
    return ReadTransaction(db).all<Pag4>();
}

std::vector<Pag2> loadAnnexBuildings(Database& db)
{
    return ReadTransaction(db).all<Pag2>();
}

AnnexVehicles loadAnnexVehicles(Database& db)
{
    ReadTransaction tx(db);
    return {ByTaxpayer(debtRows(tx, {"IDGOS", "GRUPA", "DENUM", "SUMA2", "UM", "CANT"}, isVehicleTaxRow)),
            ByTaxpayer(tx.all<AutoDet>())};
}

AnnexDebts loadAnnexDebts(Database& db)
{
    // One of the three conditions is enough to keep a row. Left out is only a tax dated PrimaZiAn
    // whose TIP is not "M"; a fee of that day stays.
    const auto wanted = [](const Datorii& row) {
        return row.TIP == u"M" || row.DINDATA != PrimaZiAn() || !isTax(row.GRUPA);
    };
    ReadTransaction tx(db);
    return {debtRows(tx,
                     {"IDGOS", "GRUPA", "DINDATA", "DOCJUS", "NR", "TIP", "SUMA", "REST", "REDUC", "SUMA2",
                      "RESTINI"},
                     wanted),
            tx.all<SoldCalc>({"IDGOS", "GRUPA", "DATORI", "DEPOZI", "MAJORI"}),
            tx.all<Debit>({"IDGOS", "GRUPA", "NR", "DINDATA", "SUMAINI"})};
}

AnnexReceipts loadAnnexReceipts(Database& db)
{
    ReadTransaction tx(db);
    return annexReceipts(tx);
}

TextAnnexBooks loadTextAnnexBooks(Database& db)
{
    ReadTransaction tx(db);
    TextAnnexBooks both = {annexReceipts(tx), accountBooks(tx)};
    // The receipts are already in memory, so the PaidLines are made from them and Chitante is not
    // read again.
    both.books.receipts.reserve(both.receipts.lines.size());
    for (const Chitante& row : both.receipts.lines)
        both.books.receipts.push_back(PaidLine::of(row));
    return both;
}

} // namespace zumiro
