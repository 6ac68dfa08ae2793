#pragma once

#include "core/rules/rows.h"

#include <span>
#include <vector>

namespace zumiro {

// The letters of the column TIP.
inline const QString cashReceipt = QStringLiteral("C");
inline const QString compensationNote = QStringLiteral("N");
inline const QString paymentOrder = QStringLiteral("D");
inline const QString bankPayment = QStringLiteral("V");

// The series that tell bank payments apart.
inline const QString transferSeries = QStringLiteral("O.P.");
inline const QString cardSeries = QStringLiteral("CARD BANCA");
inline const QString portalSeries = QStringLiteral("ONLINE");

/// The payer's name is all that marks a receipt as cancelled.
inline const QString cancelledPayer = QStringLiteral("ANULAT");
/// Whether a typed name would be mistaken for that mark, and must be refused.
bool isReservedPayer(const QString& name);
inline const QString reservedPayerProblem = QStringLiteral("Platitorul nu se poate numi ANULAT!");

/// Each year's edition keeps that year's money: a receipt of another would change the cash register
/// of days already printed. Throws Error with notInFiscalYear.
void requireFiscalYear(QDate day);
QString notInFiscalYear(QDate day);

/// A document bears a day of the year that has come: one dated ahead would charge penalties not yet
/// owed and put money into a cash register of days still to come. Throws Error.
void requireDayThatHasCome(QDate day, QDate today);
/// Cash moved on a day before today changes a cash register that may be printed already, so the
/// cashier is asked this first. The document is named in lower case: "chitanta", "operatiunea".
QString backdatedCashQuestion(const QString& document, QDate day, QDate today);

/// IDGOS and IDANUL of a receipt without debit.
inline constexpr Id withoutDebit = -1;

/// How many levies a printed receipt has room for.
inline constexpr std::size_t printedReceiptLines = 8;

/// What the money of a receipt line went to.
struct ReceiptParts {
    Lei RESTANTA; ///< arrears
    Lei MAJOREST; ///< penalties carried from earlier years
    Lei DEPOZIT;  ///< into the credit, or out of it
    Lei CURENT;   ///< the year's amount
    Lei MAJOR;    ///< penalties worked out for this payment
    Lei REDUCERE; ///< bonus or reduction

    static ReceiptParts of(const Chitante& line);
    /// Sets the line's six amounts and its TOTAL.
    void writeTo(Chitante& line) const;

    Lei total() const { return RESTANTA + MAJOREST + DEPOZIT + CURENT + MAJOR - REDUCERE; }
    ReceiptParts& operator+=(const ReceiptParts& other);
    ReceiptParts& operator-=(const ReceiptParts& other);
    bool operator==(const ReceiptParts&) const = default;
};

/// What a line took off a tax for its being paid by the first deadline, from the money or from the
/// credit. A fee's REDUCERE is its reduction instead, which its debit bears already.
Lei grantedBonus(const QString& GRUPA, Lei REDUCERE);

/// The lines of one IDCHIT, at least one. Those of one levy are merged, except in a compensation note.
struct Receipt {
    std::vector<Chitante> lines;

    const Chitante& head() const { return lines.front(); }
    /// The latest of the lines' dates.
    QDate date() const;
    Lei total() const;
    bool isCancelled() const { return head().PLATNUME == cancelledPayer; }
    bool isWithoutDebit() const { return head().IDANUL == withoutDebit || head().IDGOS <= 0; }
    /// Only cash and card payments get a paper receipt.
    bool isPrinted() const;
    /// "Chitanta", "Disp. plata", "Nota contabila" or "Virament".
    QString kindName() const;
    /// "Chit.AB nr.12 / 15.02.2027"
    QString DOCJUS() const;
};

/// The receipts that the lines make up, by date and then in the order of their posting.
std::vector<Receipt> receiptsOf(std::span<const Chitante> lines);

} // namespace zumiro
