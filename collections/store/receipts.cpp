#include "collections/store/receipts.h"

#include "collections/rules/undo.h"
#include "collections/store/posting.h"
#include "platform/base/error.h"

#include <map>

namespace zumiro {

namespace {

/// The list on the screen may be old: another computer can have cancelled or deleted the receipt.
Receipt receiptInForce(Transaction& tx, Id IDCHIT)
{
    const std::vector<Receipt> found = receiptsOf(tx.where<Chitante>("IDCHIT", IDCHIT));
    if (found.empty() || found.front().isCancelled())
        throw Error("Chitanta a fost deja anulata!");
    return found.front();
}

/// Each receipt's snapshot is taken over the one before, so they can be undone only in reverse.
/// Dates can be edited, and say nothing of that order.
void requireLast(Transaction& tx, const Chitante& receipt)
{
    for (const Chitante& line : tx.where<Chitante>("IDGOS", receipt.IDGOS)) {
        if (line.IDCHIT > receipt.IDCHIT && line.PLATNUME != cancelledPayer)
            throw Error("Nu puteti anula decat ultima chitanta!");
    }
}

template <class Row, class Saved>
void restoreRows(WriteTransaction& tx, const Chitante& receipt, Id Row::*key, Id Saved::*savedKey)
{
    std::vector<Saved> snapshot;
    tx.remove<Saved>("IDANUL", receipt.IDANUL, [&](const Saved& saved) {
        if (saved.IDGOS == receipt.IDGOS)
            snapshot.push_back(saved);
        return saved.IDGOS == receipt.IDGOS;
    });
    tx.update<Row>("IDGOS", receipt.IDGOS, [&](Row& row) {
        if (const auto before = std::ranges::find(snapshot, row.*key, savedKey); before != snapshot.end())
            restore(row, *before);
    });
}

} // namespace

std::vector<Receipt> loadReceipts(Database& db, Id IDGOS)
{
    ReadTransaction tx(db);
    std::vector<Chitante> lines = tx.where<Chitante>("IDGOS", IDGOS);
    if (IDGOS == withoutDebit) // older folders leave the column blank
        std::ranges::move(tx.where<Chitante>("IDGOS", 0), std::back_inserter(lines));
    return receiptsOf(lines);
}

std::vector<Receipt> loadCancelledReceipts(Database& db)
{
    // The id of a deleted receipt may have been handed out again, so it does not tell them apart alone.
    std::map<std::tuple<QDate, Id, QString, QString, std::int64_t>, Receipt> inOrder;
    for (const ChitAnul& line : ReadTransaction(db).all<ChitAnul>())
        inOrder[{line.DATAI, line.IDCHIT, line.TIP, line.SERIA, line.NR}].lines.push_back(line);

    std::vector<Receipt> receipts;
    for (auto& [key, receipt] : inOrder)
        receipts.push_back(std::move(receipt));
    return receipts;
}

void changeReceiptHeader(Database& db, Id IDCHIT, QDate DATAI, const ReceiptNumber& number)
{
    WriteTransaction tx(db);
    requireOpenDay(tx, DATAI);
    if (receiptInForce(tx, IDCHIT).head().TIP == cashReceipt)
        requireUnusedNumber(tx, number, IDCHIT);
    tx.update<Chitante>("IDCHIT", IDCHIT, [&](Chitante& line) {
        line.DATAI = DATAI;
        line.SERIA = number.SERIA;
        line.NR = number.NR;
    });
    tx.commit();
}

void requireMayCancel(const Receipt& receipt, const TUtilizator& user)
{
    if (user.EsteCasier() && receipt.head().INCANUME != user.NUME)
        throw Error("Nu puteti anula chitanta altuia!");
}

Receipt cancelReceipt(Database& db, Id IDCHIT, const TUtilizator& user)
{
    WriteTransaction tx(db);
    Receipt receipt = receiptInForce(tx, IDCHIT);
    requireMayCancel(receipt, user);
    if (!receipt.isWithoutDebit()) {
        requireLast(tx, receipt.head());
        restoreRows(tx, receipt.head(), &SoldCalc::IDRES, &UndelSold::IDRES);
        restoreRows(tx, receipt.head(), &Datorii::IDDAT, &UndelDat::IDDAT);
        restoreRows(tx, receipt.head(), &Debit::IDDEB, &UndelDebit::IDDEB);
    }
    tx.insert(cancelledCopy(receipt));
    tx.update<Chitante>("IDCHIT", IDCHIT, markCancelled);
    tx.commit();
    return receipt;
}

void deleteCancelledReceipt(Database& db, Id IDCHIT)
{
    WriteTransaction tx(db);
    tx.remove<Chitante>("IDCHIT", IDCHIT,
                        [](const Chitante& line) { return line.PLATNUME == cancelledPayer; });
    tx.commit();
}

} // namespace zumiro
