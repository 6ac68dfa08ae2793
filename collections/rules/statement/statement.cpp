/*
 * Builds a taxpayer's account statement: one section for each levy, with a running balance.
 * Movements turns balances, debts, debits and payments into uniform movements and sorts them by
 * levy, kind and date. accountStatement then reads them in that order, opens a section whenever
 * the levy changes and lets AdaugaLinieFisa fill in the opening lines and the balance. Both steps
 * rely on the sort, since a section is never reopened and a balance is carried from the line
 * before.
 */
#include "collections/rules/statement/statement.h"

#include "collections/rules/receipt.h"
#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "platform/base/dates.h"

#include <map>

namespace zumiro {
namespace {

// In capitals, like Movement::GRUPA, so movements and sections can be compared with it exactly;
// names straight from the rows are compared without regard to case.
const QString fines = QStringLiteral("AMENZI");
const QString broughtForwardText = QStringLiteral("L.R. / L.P.");
const QString yearsDebtText = QString("Debit %1").arg(AnFiscal);

/// The order of the movements inside a section. Payments are numbered on from the last.
enum Kind { BroughtForward = 1, YearsDebt, Adjustment, FirstPayment };

// One line of the statement with what is needed to put it in its place.
struct Movement {
    int NRCRT;
    QString GRUPA;
    // A Kind, or for payments a number from FirstPayment upwards.
    int LINIA;
    QDate DINDATA;
    StatementLine line; ///< still without its balance

    // A tuple of references, so that sorting copies no texts.
    auto order() const { return std::tie(NRCRT, GRUPA, LINIA, DINDATA); }
};

QString numbered(const QString& kind, std::int64_t NR, QDate date)
{
    return kind + QString::number(NR) + '/' + dateText(date);
}

/// A debit borderou adds to the account, a decrease borderou takes off it.
QString borderou(Lei amount, std::int64_t NR, QDate date)
{
    // An amount of -40 under number 12 begins "BS 12/"; zero counts as a debit.
    return numbered(amount < 0 ? "BS " : "BD ", NR, date);
}

QString paymentKind(const QString& TIP)
{
    // A payment without a TIP is shown as a cash receipt.
    if (TIP.isEmpty() || TIP == cashReceipt)
        return "Chit.";
    if (TIP == paymentOrder)
        return "Disp.plata ";
    if (TIP == compensationNote)
        return "N.C.";
    return TIP == bankPayment ? "Viram." : TIP;
}

// Does all its work in the constructor and is only read afterwards.
class Movements {
public:
    // The exemptions stand in the order of GrupeImpozite, because addTax and addDebts find them by
    // position; SCCC and SCTI share the second place.
    Movements(const StatementRows& rows, bool noPenalties)
        : noPenalties_(noPenalties),
          waived_{rows.waived.SCCLAD, rows.waived.SCCC + rows.waived.SCTI, rows.waived.SCTE,
                  rows.waived.SCAUTO}
    {
        // A credit larger than the debt opens the section below zero: DATORI 100 and DEPOZI 130
        // give -30.
        for (const StatementBalance& tax : rows.balances) {
            add(tax.GRUPA, BroughtForward, PrimaZiAn(),
                {.DOCJUS = broughtForwardText,
                 .DEBIT = tax.DATORI - tax.DEPOZI,
                 .MAJOR = noPenalties ? 0 : tax.MAJORI});
        }
        addDebts(rows.debts);
        for (const StatementDebit& debit : rows.debits) {
            add(debit.GRUPA, Adjustment, debit.DINDATA,
                {borderou(debit.SUMAINI, debit.NR, debit.DINDATA), debit.SUMAINI});
        }
        addPayments(rows.payments);
        // Movements that tie keep the order in which they were added.
        std::ranges::stable_sort(all_, {}, &Movement::order);
    }

    const std::vector<Movement>& sorted() const { return all_; }

private:
    /// The rows of Datorii that one document brought.
    struct Document {
        QString GRUPA;
        QDate DINDATA;
        QString DOCJUS;
        std::int64_t NR;

        // All four fields take part, so rows are summed only when they agree in levy, date,
        // document and number.
        bool operator<(const Document& other) const
        {
            return std::tie(GRUPA, DINDATA, DOCJUS, NR) <
                   std::tie(other.GRUPA, other.DINDATA, other.DOCJUS, other.NR);
        }
    };
    struct Sums {
        Lei SUMA2;
        Lei REDUC;
        Lei RESTINI;
    };

    void add(const QString& GRUPA, int LINIA, QDate date, StatementLine line)
    {
        // The reference is used at once, as the next call of levyOf may grow the vector and move
        // its elements.
        const Levy& levy = levyOf(GRUPA);
        all_.push_back({levy.NRCRT, levy.upper, LINIA, date, std::move(line)});
    }

    /// A taxpayer has few levies and many movements: each name is looked up and upper-cased once.
    struct Levy {
        QString GRUPA;
        int NRCRT;
        QString upper;
    };

    const Levy& levyOf(const QString& GRUPA)
    {
        for (const Levy& levy : levies_) {
            if (levy.GRUPA == GRUPA)
                return levy;
        }
        return levies_.emplace_back(GRUPA, IndexGrupa(GRUPA), GRUPA.toUpper());
    }

    void addDebts(std::span<const StatementDebt> debts)
    {
        std::map<Document, Sums> documents;
        bool fined = false;
        for (const StatementDebt& debt : debts) {
            Sums& sums = documents[{debt.GRUPA, debt.DINDATA, debt.DOCJUS, debt.NR}];
            sums.SUMA2 += debt.SUMA2;
            sums.REDUC += debt.REDUC;
            sums.RESTINI += debt.RESTINI;
            // Tells whether the fines have rows of their own among the debts.
            fined = fined || debt.GRUPA.compare(fines, Qt::CaseInsensitive) == 0;
        }
        for (const auto& [document, sums] : documents) {
            // A tax passes on only its SUMA2, while a fee also shows its reduction and its
            // arrears.
            if (isTax(document.GRUPA))
                addTax(document, sums.SUMA2);
            else
                addFee(document, sums);
        }
        // This line of zeros makes the fines section appear for a taxpayer who has none.
        if (!fined)
            add(fines, BroughtForward, PrimaZiAn(), {broughtForwardText});
        // A tax that was waived in full has no row in Datorii.
        for (std::size_t tax = 0; tax < waived_.size(); ++tax) {
            // This must follow the loop over the documents, which clears the exemptions it has
            // shown. One of 80 still left here gives a debit of 80 and an adjustment of -80,
            // leaving the balance as it was.
            if (waived_[tax] > 0)
                addTax({GrupeImpozite[tax], PrimaZiAn(), {}, 0}, 0);
        }
    }

    /// Datorii holds the tax net of exemptions; the statement debits it whole and takes them off, once.
    void addTax(const Document& document, Lei assessed)
    {
        // Only taxes may come here, as their index, counted from 1, becomes a place in waived_.
        // Taking the exemption out keeps a second document of the same tax from showing it again.
        // A net tax of 120 with 80 waived is debited as 200 and then adjusted by -80.
        const Lei waived = std::exchange(waived_[IndexGrupa(document.GRUPA) - 1], 0);
        add(document.GRUPA, YearsDebt, document.DINDATA,
            {document.DOCJUS.isEmpty() ? yearsDebtText : document.DOCJUS, assessed + waived});
        if (waived > 0)
            add(document.GRUPA, Adjustment, document.DINDATA, {"B.S. vet.", -waived});
    }

    void addFee(const Document& document, const Sums& sums)
    {
        const auto& [GRUPA, date, DOCJUS, NR] = document;
        // An increase and a decrease go into separate columns, both as positive amounts: a SUMA2
        // of -30 gives 0 and 30.
        if (sums.SUMA2 != 0) {
            add(GRUPA, YearsDebt, date,
                {borderou(sums.SUMA2, NR, date), std::max<Lei>(sums.SUMA2, 0),
                 std::max<Lei>(-sums.SUMA2, 0)});
        }
        // A reduction of 25 is shown as a decrease borderou with a debit of -25.
        if (sums.REDUC > 0)
            add(GRUPA, YearsDebt, date, {borderou(-sums.REDUC, NR, date), -sums.REDUC});
        // Added last, but its kind sorts it ahead of the year's debts.
        if (sums.RESTINI != 0)
            add(GRUPA, BroughtForward, date, {"L.R./L.P.", sums.RESTINI});
    }

    void addPayments(std::span<const StatementPayment> payments)
    {
        // Pointers into the caller's rows, which are needed only until the payments have been
        // added.
        std::vector<const StatementPayment*> inForce;
        // A cancelled line has nothing left; a bonus granted from the credit has no total.
        for (const StatementPayment& payment : payments) {
            if (payment.TOTAL != 0 || grantedBonus(payment.GRUPA, payment.REDUCERE) != 0)
                inForce.push_back(&payment);
        }
        // The lines of one receipt tie here and stay in the order of the rows.
        std::ranges::stable_sort(inForce, {},
                                 [](const StatementPayment* p) { return std::tie(p->DATAI, p->IDCHIT); });
        // The count runs through all levies together, so a section may show gaps in it; only the
        // order matters. Since LINIA is compared before the date, it is this numbering that keeps
        // payments in order of date.
        for (int number = FirstPayment; const StatementPayment* payment : inForce)
            add(payment->GRUPA, number++, payment->DATAI, lineOf(*payment));
    }

    StatementLine lineOf(const StatementPayment& payment) const
    {
        // For a tax, arrears of 50 and a current amount of 100 with a bonus of 10 give a credit of
        // 140, and the debit of -10 below brings the fall in the balance to 150. For a fee the
        // balance falls by 140. Without penalties as a column of their own, what was paid towards
        // them is added to the credit.
        StatementLine line{.DOCJUS = numbered(paymentKind(payment.TIP), payment.NR, payment.DATAI),
                           .CREDIT = payment.RESTANTA + payment.DEPOZIT + payment.CURENT - payment.REDUCERE};
        (noPenalties_ ? line.CREDIT : line.MAJOR) += payment.MAJOR + payment.MAJOREST;
        // A tax's bonus is earned by paying; a fee's reduction already came off with its debit.
        line.DEBIT = -grantedBonus(payment.GRUPA, payment.REDUCERE);
        return line;
    }

    bool noPenalties_;
    /// By tax; an exemption is cleared once it is shown.
    std::array<Lei, 4> waived_;
    std::vector<Levy> levies_;
    std::vector<Movement> all_;
};

/// A section opens with the balance brought forward and the debt of the year, be they zeros.
/// Fines are not assessed yearly, and need no line for the second.
void AdaugaLinieFisa(StatementSection& section, const Movement& movement)
{
    std::vector<StatementLine>& lines = section.lines;
    // Worked out before the opening line may be added below, so it looks at the section as the
    // movement found it.
    const bool skipsYearsDebt = section.GRUPA == fines && !lines.empty();
    // The movements come sorted by kind, so a first one beyond BroughtForward means that no
    // brought-forward line will follow.
    if (lines.empty() && movement.LINIA > BroughtForward)
        lines.push_back({broughtForwardText});
    const Lei balance = lines.empty() ? 0 : lines.back().SOLD;
    // A single line is the opening one, and a movement past YearsDebt means that the year's debt
    // is missing. The filler carries the balance on unchanged. A payment of 30 that opens an empty
    // section thus gets two zero lines ahead of it and a balance of -30.
    if (lines.size() == 1 && movement.LINIA > YearsDebt && !skipsYearsDebt)
        lines.push_back({.DOCJUS = yearsDebtText, .SOLD = balance});
    lines.push_back(movement.line);
    // A balance of 200 after a credit of 150 is 50. MAJOR stays out of the balance.
    lines.back().SOLD = balance + movement.line.DEBIT - movement.line.CREDIT;
}

QString propertySummary(std::span<const StatementDebt> debts)
{
    QString summary;
    for (const StatementDebt& debt : debts) {
        // Rows that a document brought, and those without a quantity, do not describe property.
        if (debt.CANT > 0 && debt.DOCJUS.isEmpty())
            summary += debt.DENUM + " = " + debt.CANT.toString() + ' ' + debt.UM + "; ";
    }
    return summary;
}

} // namespace

// This list and the three after it name the fields of their row type in the order in which its
// function of fills them by position. A field added to one has to be added to the other.
const QStringList statementBalanceColumns = {"IDGOS", "GRUPA", "DATORI", "DEPOZI", "MAJORI"};
const QStringList statementDebtColumns = {"IDGOS", "DINDATA", "GRUPA", "DENUM", "DOCJUS", "NR",
                                          "REDUC", "UM",      "CANT",  "SUMA2", "RESTINI"};
const QStringList statementDebitColumns = {"IDGOS", "GRUPA", "NR", "DINDATA", "SUMAINI"};
const QStringList statementPaymentColumns = {"IDCHIT",   "IDGOS",    "NR",      "DATAI",  "GRUPA",
                                             "RESTANTA", "MAJOREST", "DEPOZIT", "CURENT", "MAJOR",
                                             "REDUCERE", "TOTAL",    "TIP"};

StatementBalance StatementBalance::of(const SoldCalc& row)
{
    return {row.IDGOS, row.GRUPA, row.DATORI, row.DEPOZI, row.MAJORI};
}

StatementDebt StatementDebt::of(const Datorii& row)
{
    return {row.IDGOS, row.DINDATA, row.GRUPA, row.DENUM, row.DOCJUS, row.NR,
            row.REDUC, row.UM,      row.CANT,  row.SUMA2, row.RESTINI};
}

StatementDebit StatementDebit::of(const Debit& row)
{
    return {row.IDGOS, row.GRUPA, row.NR, row.DINDATA, row.SUMAINI};
}

StatementPayment StatementPayment::of(const Chitante& row)
{
    return {row.IDCHIT,  row.IDGOS,  row.NR,    row.DATAI,    row.GRUPA, row.RESTANTA, row.MAJOREST,
            row.DEPOZIT, row.CURENT, row.MAJOR, row.REDUCERE, row.TOTAL, row.TIP};
}

Statement accountStatement(const Gospodar& taxpayer, const StatementRows& rows)
{
    Statement statement{taxpayer, propertySummary(rows.debts), {}};
    std::vector<StatementSection>& sections = statement.sections;
    // NOTAX set to "DA" turns the penalties column off for the whole statement.
    const Movements movements(rows, taxpayer.NOTAX == u"DA");
    for (const Movement& movement : movements.sorted()) {
        // Comparing with the last section is enough because the movements are sorted by levy.
        // Taxes and fines are set further apart than the fees.
        if (sections.empty() || sections.back().GRUPA != movement.GRUPA)
            sections.push_back(
                {movement.GRUPA, {}, isTax(movement.GRUPA) || movement.GRUPA == fines ? 3 : 1});
        AdaugaLinieFisa(sections.back(), movement);
    }
    // Blank lines separate sections, so the last one needs none. The list may be empty and is
    // checked first.
    if (!sections.empty())
        sections.back().blankLines = 0;
    return statement;
}

Statement TownStatements::of(const Gospodar& taxpayer) const
{
    // Picks this taxpayer's rows out of those held for the town and passes them to
    // accountStatement, so a statement comes out the same whichever way it is asked for.
    const Id IDGOS = taxpayer.IDGOS;
    return accountStatement(taxpayer, {balances.of(IDGOS), debts.of(IDGOS), debits.of(IDGOS),
                                       payments.of(IDGOS), waived.one(IDGOS)});
}

} // namespace zumiro
