/*
 * Rebuilds receipts from stored lines, names and dates them, and does the arithmetic on the
 * amounts of a line. It also holds the checks that a document's date and payer must pass, which
 * either throw an Error or give the text of a question. receiptsOf is the way from rows to
 * receipts: it groups by IDCHIT, merges through addLine and sorts by date.
 */
#include "collections/rules/receipt.h"

#include "core/rules/edition.h"
#include "core/rules/grouping.h"
#include "core/rules/taxes.h"
#include "platform/base/dates.h"
#include "platform/base/error.h"

#include <map>

namespace zumiro {

namespace {

// Copying, adding, subtracting and merging all go through this table. ReceiptParts::total names
// the amounts by itself, so a new one has to be entered in both places.
constexpr std::pair<Lei ReceiptParts::*, Lei Chitante::*> partColumns[] = {
    {&ReceiptParts::RESTANTA, &Chitante::RESTANTA}, {&ReceiptParts::MAJOREST, &Chitante::MAJOREST},
    {&ReceiptParts::DEPOZIT, &Chitante::DEPOZIT},   {&ReceiptParts::CURENT, &Chitante::CURENT},
    {&ReceiptParts::MAJOR, &Chitante::MAJOR},       {&ReceiptParts::REDUCERE, &Chitante::REDUCERE},
};

// With the amounts and TOTAL at zero, two lines that differ only in money compare equal.
Chitante withoutAmounts(Chitante line)
{
    ReceiptParts().writeTo(line);
    return line;
}

void addLine(Receipt& receipt, const Chitante& line)
{
    // Everything but the money must match. Lines of one levy with different dates stay apart,
    // which is why Receipt::date looks for the latest.
    const auto same = std::ranges::find(receipt.lines, withoutAmounts(line), withoutAmounts);
    if (line.TIP == compensationNote || same == receipt.lines.end()) {
        receipt.lines.push_back(line);
        return;
    }
    for (const auto& [part, column] : partColumns)
        (*same).*column += line.*column;
    // TOTAL is not in partColumns and needs its own addition.
    same->TOTAL += line.TOTAL;
}

} // namespace

void requireFiscalYear(QDate day)
{
    if (!inFiscalYear(day))
        throw Error(notInFiscalYear(day));
}

QString notInFiscalYear(QDate day)
{
    return QString("Data %1 nu este in anul fiscal %2!\nIn acest program se opereaza numai cu date din %2.")
        .arg(dateText(day))
        .arg(AnFiscal);
}

void requireDayThatHasCome(QDate day, QDate today)
{
    // The year is checked first, so a day of next year is answered with the message about the
    // fiscal year. Today itself passes both checks.
    requireFiscalYear(day);
    if (day > today) {
        throw Error(QString("Data %1 nu a venit inca: azi este %2!\n"
                            "Un document nu se poate opera cu o data care urmeaza.")
                        .arg(dateText(day), dateText(today)));
    }
}

QString backdatedCashQuestion(const QString& document, QDate day, QDate today)
{
    // "chitanta" opens the sentence as "Chitanta"; the question at the end uses it as given.
    const QString subject = document.left(1).toUpper() + document.mid(1);
    return QString("%3 va purta data %1, dar azi este %2!\n"
                   "Registrul de casa din %1, care poate fi deja listat, se va schimba.\n"
                   "Operati %4 cu data %1?")
        .arg(dateText(day), dateText(today), subject, document);
}

bool isReservedPayer(const QString& name)
{
    // This is wider than isCancelled, which compares exactly: " anulat " is refused as well, while
    // "ANULAT SRL" is allowed.
    return name.trimmed().compare(cancelledPayer, Qt::CaseInsensitive) == 0;
}

Lei grantedBonus(const QString& GRUPA, Lei REDUCERE)
{
    return REDUCERE > 0 && isTax(GRUPA) ? REDUCERE : Lei();
}

ReceiptParts ReceiptParts::of(const Chitante& line)
{
    // The line's TOTAL is not read; writeTo works it out again from the parts.
    ReceiptParts parts;
    for (const auto& [part, column] : partColumns)
        parts.*part = line.*column;
    return parts;
}

void ReceiptParts::writeTo(Chitante& line) const
{
    for (const auto& [part, column] : partColumns)
        line.*column = this->*part;
    // Arrears 50, current 100, penalties 2 and a reduction of 10 give 142.
    line.TOTAL = total();
}

ReceiptParts& ReceiptParts::operator+=(const ReceiptParts& other)
{
    for (const auto& [part, column] : partColumns)
        this->*part += other.*part;
    return *this;
}

ReceiptParts& ReceiptParts::operator-=(const ReceiptParts& other)
{
    for (const auto& [part, column] : partColumns)
        this->*part -= other.*part;
    return *this;
}

QDate Receipt::date() const
{
    // The result of max_element is read directly, which relies on a receipt having at least one
    // line.
    return std::ranges::max_element(lines, {}, &Chitante::DATAI)->DATAI;
}

Lei Receipt::total() const
{
    return sumOf(lines, &Chitante::TOTAL);
}

bool Receipt::isPrinted() const
{
    // Bank payments share one TIP, so a card payment is known by its series.
    return head().TIP == cashReceipt || (head().TIP == bankPayment && head().SERIA == cardSeries);
}

QString Receipt::kindName() const
{
    static const QHash<QString, QString> names = {{cashReceipt, "Chitanta"},
                                                  {paymentOrder, "Disp. plata"},
                                                  {compensationNote, "Nota contabila"},
                                                  {bankPayment, "Virament"}};
    return names.value(head().TIP, "???");
}

QString Receipt::DOCJUS() const
{
    static const QHash<QString, QString> abbreviations = {
        {cashReceipt, "Chit."}, {compensationNote, "N.C."}, {paymentOrder, "Disp.plata"}};
    // A kind without an abbreviation, such as a bank payment, shows its letter.
    return abbreviations.value(head().TIP, head().TIP) + head().SERIA + " nr." + QString::number(head().NR) +
           " / " + dateText(date());
}

std::vector<Receipt> receiptsOf(std::span<const Chitante> lines)
{
    // The lines of a receipt need not be adjacent. The map puts the receipts in order of IDCHIT,
    // and the stable sort below keeps that order within a day.
    std::map<Id, Receipt> byId;
    for (const Chitante& line : lines)
        addLine(byId[line.IDCHIT], line);

    std::vector<Receipt> receipts;
    for (auto& [IDCHIT, receipt] : byId)
        receipts.push_back(std::move(receipt));
    std::ranges::stable_sort(receipts, {}, &Receipt::date);
    return receipts;
}

} // namespace zumiro
