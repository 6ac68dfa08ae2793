/*
 * Posts receipts, each within a single write transaction that is committed last, so a throw on the
 * way leaves the work uncommitted. postReceipt checks the day and the account, saves the old
 * balances, takes the numbers, then writes the new balances and the receipt lines.
 * postWithoutDebit does the same without an account, and so without balances or a snapshot. Both
 * end in commitReceipt, and both reword an amount too large for its column. The Database overloads
 * of the checks open a read transaction and ask the Transaction ones.
 */
#include "collections/store/posting.h"

#include "collections/rules/undo.h"
#include "collections/store/accounts.h"
#include "core/store/settings_file.h"
#include "platform/os/clock.h"

namespace zumiro {

namespace {

/// The width of the column, to which a longer series is cut when it is stored.
constexpr int seriesLength = 10;

// Cut as the column cuts it, because requireUnusedNumber compares this with stored series. A
// series ABCDEFGHIJKL is stored as ABCDEFGHIJ, and uncut it would never equal its own earlier
// receipts. Gives an empty text when the cashier has no series, which takeCashReceipt refuses but
// nextCashReceipt passes on.
QString seriesOf(Transaction& tx, const TUtilizator& cashier)
{
    return CitesteSet(tx, cashier.NUME, "SERIA").left(seriesLength).trimmed();
}

/// A receipt without a series cannot be told from another cashier's of the same number.
ReceiptNumber takeCashReceipt(WriteTransaction& tx, const TUtilizator& cashier)
{
    const QString series = seriesOf(tx, cashier);
    if (series.isEmpty())
        throw Error(QString("Casierul %1 nu are serie de chitante!\nNu s-a operat nimic: administratorul "
                            "trebuie sa-i completeze seria la utilizatori.")
                        .arg(cashier.NUME));
    return {series, UrmatorulID(tx, cashier.NUME, "CHIT")};
}

// Must run before storeBalances, since it keeps the amounts from before the receipt. One IDANUL
// marks the rows of all three tables, and cancelReceipt later finds them by the IDANUL on the
// receipt's lines.
Id saveUndoSnapshot(WriteTransaction& tx, const Posting& posting)
{
    const Id IDANUL = UrmatorulID(tx, "IDANUL");
    const UndoSnapshot snapshot = snapshotOf(posting, IDANUL);
    tx.insert(snapshot.balances);
    tx.insert(snapshot.fees);
    tx.insert(snapshot.debits);
    return IDANUL;
}

/// What the desk calls the amounts of a tax that a receipt changes.
struct BalanceAmount {
    const char* column;
    Lei SoldCalc::*amount;
    const char* called;
};
// An amount in a column not listed here still gets a message, only the general one that names no
// tax.
constexpr BalanceAmount balanceAmounts[] = {
    {"REST", &SoldCalc::REST, "suma de plata"},
    {"DATOR", &SoldCalc::DATOR, "restanta"},
    {"DEPOZ", &SoldCalc::DEPOZ, "plusul"},
    {"MAJOR", &SoldCalc::MAJOR, "majorarile"},
};

/// An amount grown past its column, a credit paid in again and again say, told as the desk sees it:
/// the tax and what of it, not the column and the table.
Error inCashiersWords(const dbase::DoesNotFit& tooLarge, const std::vector<SoldCalc>& balances)
{
    const QString advice = "\nNu s-a operat nimic. Verificati sumele scrise!";
    const auto* value = std::get_if<Fixed>(&tooLarge.value);
    const auto amount = std::ranges::find(balanceAmounts, tooLarge.column, &BalanceAmount::column);
    if (value && tooLarge.table.compare(dbase::rowLayout<SoldCalc>().table(), Qt::CaseInsensitive) == 0 &&
        amount != std::end(balanceAmounts)) {
        // The error carries the value but not the row, so the tax is found by looking for that
        // value among the new balances. If two taxes have the same amount, the first is named.
        const auto tax = std::ranges::find(balances, *value, amount->amount);
        if (tax != balances.end())
            return Error(QString("La %1, %2 ar ajunge la %3 lei, mai mult decat poate tine programul!")
                             .arg(tax->GRUPA, amount->called, value->toString()) +
                         advice);
    }
    return Error("O suma ar ajunge la " + toText(tooLarge.value) +
                 " lei, mai mult decat poate tine programul!" + advice);
}

// The last step of both kinds of posting: it commits the transaction, so whatever else belongs to
// the receipt must be written before the call.
Receipt commitReceipt(WriteTransaction& tx, const std::vector<Chitante>& lines)
{
    if (lines.empty())
        throw Error("Nu aveti nimic pe chitanta!");
    // A cancelled receipt is recognised by the name in PLATNUME, so a payer's name must not pass
    // for such a mark.
    if (std::ranges::any_of(lines, isReservedPayer, &Chitante::PLATNUME))
        throw Error(reservedPayerProblem);
    tx.insert(lines);
    tx.commit();
    // There is at least one line here, as an empty list was refused above.
    return receiptsOf(lines).front();
}

} // namespace

AccountChanged::AccountChanged()
    : Error("Situatia contribuabilului a fost modificata intre timp de la alt calculator!\n"
            "Nu s-a operat nimic. Sumele au fost recalculate: verificati-le si operati din nou.")
{
}

void requireOpenDay(Transaction& tx, QDate DATAI)
{
    const QString closed = CitesteSet(tx, "VARIABILE", "ANINCHIS");
    // Closing a year closes those before it too: with 2020 stored, a day in 2019 or 2020 is
    // refused and one in 2021 goes on to the next check. Nothing stored means no year is closed.
    if (!closed.isEmpty() && DATAI.year() <= closed.toInt())
        throw Error("Anul " + closed + " este inchis!\nNu mai puteti lucra in el! Adios...");
    requireDayThatHasCome(DATAI, os::today());
}

NumberInUse::NumberInUse(const QString& ROL)
    : Error("Mai exista chitanta aceasta la  ROL " + (ROL.trimmed().isEmpty() ? "FARA" : ROL) + " !\n" +
            "Contactati Operatorul de ROL sau Administratorul sa va modifice numarul chitantei!")
{
}

// Number and series together must be unique, so the same number under another series passes.
// Without an IDCHIT the comparison is true for every line, because an empty optional equals no id;
// with one, the receipt's own lines are passed over.
void requireUnusedNumber(Transaction& tx, const ReceiptNumber& number, std::optional<Id> IDCHIT)
{
    for (const Chitante& line : tx.where<Chitante>("NR", number.NR)) {
        if (line.SERIA.trimmed() == number.SERIA.trimmed() && IDCHIT != line.IDCHIT)
            throw NumberInUse(line.ROL);
    }
}

ReceiptNumber nextCashReceipt(Database& db, const TUtilizator& cashier)
{
    ReadTransaction tx(db);
    return {seriesOf(tx, cashier), CitesteContor(tx, cashier.NUME, "CHIT")};
}

std::int64_t nextPaymentOrder(Database& db)
{
    return CitesteContor(db, serverSection, "OP");
}

void requireOpenDay(Database& db, QDate DATAI)
{
    ReadTransaction tx(db);
    requireOpenDay(tx, DATAI);
}

void requireUnusedNumber(Database& db, const ReceiptNumber& number)
{
    ReadTransaction tx(db);
    requireUnusedNumber(tx, number);
}

Receipt postReceipt(Database& db, const Posting& posting, const TUtilizator& cashier)
{
    WriteTransaction tx(db);
    requireOpenDay(tx, posting.DATAI);
    // Compared inside the write transaction, so that the snapshot and the new balances, both
    // worked out from the posting, start from what is stored now.
    if (loadAccount(tx, posting.account.taxpayer.IDGOS) != posting.account)
        throw AccountChanged();

    // The members are initialised in the order written, so the receipt's id is taken first and the
    // snapshot is saved next, while the tables still hold the old balances.
    ReceiptKeys keys{.IDCHIT = UrmatorulID(tx, "IDCHIT"), .IDANUL = saveUndoSnapshot(tx, posting)};
    if (posting.isCashReceipt()) {
        keys.cash = takeCashReceipt(tx, cashier);
        requireUnusedNumber(tx, keys.cash);
    }
    const Account after = accountAfter(posting);
    // Either call can meet an amount too large for its column: the balances or the receipt's own
    // lines.
    try {
        storeBalances(tx, after);
        return commitReceipt(tx, receiptLines(posting, keys, cashier));
    } catch (const dbase::DoesNotFit& tooLarge) {
        throw inCashiersWords(tooLarge, after.balances);
    }
}

Receipt postWithoutDebit(Database& db, const OperationWithoutDebit& operation, const TUtilizator& cashier)
{
    WriteTransaction tx(db);
    // Each line has its own date, so one line in a closed year stops the whole operation before a
    // number is taken.
    for (const LineWithoutDebit& line : operation.lines)
        requireOpenDay(tx, line.DATAI);
    // This number stands, with no series, for any type other than the two handled below; it is 0
    // when none was given.
    ReceiptNumber number{.NR = operation.NR.value_or(0)};
    if (operation.TIP == cashReceipt) {
        number = takeCashReceipt(tx, cashier);
        requireUnusedNumber(tx, number);
    } else if (operation.TIP == paymentOrder) {
        // The counter moves even when the desk typed a number: with 15 next and 20 typed, the
        // receipt bears 20 and 15 is used up.
        const std::int64_t next = UrmatorulID(tx, "OP");
        number.NR = operation.NR.value_or(next);
    }

    const Id IDCHIT = UrmatorulID(tx, "IDCHIT");
    std::vector<Chitante> lines = receiptLines(operation, tx.all<CODCL>(), cashier);
    // All lines share one IDCHIT, by which the receipt is later found, changed and cancelled as a
    // whole.
    for (Chitante& line : lines) {
        line.IDCHIT = IDCHIT;
        line.SERIA = number.SERIA;
        line.NR = number.NR;
    }
    try {
        return commitReceipt(tx, lines);
    } catch (const dbase::DoesNotFit& tooLarge) {
        // There are no balances to search, so this always gives the general message.
        throw inCashiersWords(tooLarge, {});
    }
}

} // namespace zumiro
