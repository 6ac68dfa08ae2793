/*
 * Keeps the entries made by hand in RegCasa and derives the rest of the cash register from the
 * receipts in Chitante. Receipts are netted per cashier and day when the register is loaded, so
 * those daily rows are not stored here. Payouts without debit are stored as positive amounts, and
 * both the register and the receipt scan change their sign on reading. Each change to an entry
 * runs in its own write transaction.
 */
#include "collections/store/cash_book/cash_book.h"

#include "collections/store/posting.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"

#include <map>

namespace zumiro {

namespace {

// All the amounts turn together, so that the parts still agree with TOTAL.
void turnNegative(Chitante& line)
{
    for (Lei* amount : {&line.RESTANTA, &line.MAJOREST, &line.DEPOZIT, &line.CURENT, &line.MAJOR,
                        &line.REDUCERE, &line.TOTAL})
        *amount = -*amount;
}

} // namespace

CashRegisterView loadCashRegister(Database& db)
{
    std::map<QString, std::map<QDate, Lei>> cash;
    ReadTransaction tx(db);
    tx.forEach<Chitante>({"IDGOS", "DATAI", "INCANUME", "TOTAL", "TIP"}, [&](const Chitante& line) {
        // Looking the cashier up before testing the kind adds the name even if no line of theirs
        // moved cash, so they are still listed among the operators.
        std::map<QDate, Lei>& days = cash[line.INCANUME];
        // A receipt of 100 and a payout without debit stored as 30, on the same day, leave 70.
        if (line.TIP == cashReceipt || line.TIP == paymentOrder)
            days[line.DATAI] += isPayoutWithoutDebit(line) ? -line.TOTAL : line.TOTAL;
    });

    CashRegisterView view;
    for (const auto& [INCANUME, days] : cash) {
        if (!INCANUME.isEmpty())
            view.operators << INCANUME;
        for (const auto& [day, netCash] : days)
            view.rows.push_back(dailySummaryRow(day, INCANUME, netCash));
    }
    // Entries by hand follow the daily rows, which run by cashier and then by day, so the whole is
    // not in date order.
    std::ranges::move(tx.all<RegCasa>(), std::back_inserter(view.rows));
    return view;
}

std::vector<RegCasa> loadCashEntries(Database& db, const SummaryScope& scope)
{
    std::vector<RegCasa> entries = ReadTransaction(db).all<RegCasa>();
    std::erase_if(entries, [&](const RegCasa& entry) { return !scope.admits(entry.DATAI, entry.INCANUME); });
    return entries;
}

QStringList cashEntryExplanations(Database& db)
{
    QStringList explanations;
    ReadTransaction(db).forEach<RegCasa>({"DOCJUS"},
                                         [&](const RegCasa& entry) { explanations << entry.DOCJUS; });
    explanations.removeDuplicates();
    explanations.sort();
    return explanations;
}

RegCasa addCashEntry(Database& db, RegCasa entry)
{
    WriteTransaction tx(db);
    requireOpenDay(tx, entry.DATAI);
    entry.IDRC = UrmatorulID(tx, "IDRC");
    tx.insert(entry);
    tx.commit();
    return entry;
}

void changeCashEntry(Database& db, const RegCasa& entry)
{
    WriteTransaction tx(db);
    requireOpenDay(tx, entry.DATAI);
    const int found = tx.update<RegCasa>("IDRC", entry.IDRC, [&](RegCasa& stored) {
        // INCANUME alone survives the overwrite: whoever edits the entry, it stays under the name
        // it was stored with.
        const QString INCANUME = stored.INCANUME;
        stored = entry;
        stored.INCANUME = INCANUME;
    });
    // Throwing before the commit leaves the change unwritten.
    if (found == 0)
        throw Error("Operatiunea a fost stearsa de pe alt calculator!");
    tx.commit();
}

void deleteCashEntry(Database& db, Id IDRC)
{
    WriteTransaction tx(db);
    tx.remove<RegCasa>("IDRC", IDRC);
    tx.commit();
}

ReceiptScan scanReceipts(Database& db, const SummaryScope& scope)
{
    // The scan keeps its own copy of the scope but only a reference to the database, which must
    // outlive it. Each call reads the table anew.
    return [&db, scope](const ReceiptQuery& query, const std::function<void(const Chitante&)>& visit) {
        const QString kinds = scope.withTransfers ? query.kinds + query.transferKinds : query.kinds;
        // These are read whatever the query asks for. One Chitante is reused for all rows, so an
        // amount left unread would keep the figure, and the turned sign, of an earlier line.
        const QStringList amounts = {"RESTANTA", "MAJOREST", "DEPOZIT", "CURENT",
                                     "MAJOR",    "REDUCERE", "TOTAL"};

        // Most summaries cover one day of the year, so the rest of a line is read only once it is chosen.
        ReadTransaction tx(db);
        const dbase::Table& table = tx.table<Chitante>();
        dbase::RowCodec choice(dbase::rowLayout<Chitante>(), table, {"DATAI", "INCANUME", "TIP"});
        dbase::RowCodec rest(dbase::rowLayout<Chitante>(), table, query.columns + amounts << "IDGOS");
        Chitante line;
        for (auto cursor = table.scan(); cursor.next();) {
            choice.read(cursor, &line);
            // No kinds means that all are wanted; otherwise the first letter of TIP decides, and a
            // line without TIP is left out.
            const bool ofKind = kinds.isEmpty() || (!line.TIP.isEmpty() && kinds.contains(line.TIP.front()));
            if (!ofKind || !scope.admits(line.DATAI, line.INCANUME))
                continue;
            rest.read(cursor, &line);
            if (isPayoutWithoutDebit(line))
                turnNegative(line);
            // The next row overwrites this line, so a visitor that needs it later must copy it.
            visit(line);
        }
    };
}

} // namespace zumiro
