#pragma once

#include "collections/rules/amounts_due.h"
#include "collections/rules/receipt.h"

// How the amounts typed at the desk become receipt lines and new balances.

namespace zumiro {

struct AllocatedLine {
    QString GRUPA;
    /// The document of a fee or a debit; empty for a tax.
    QString DENUM;
    QString CODCLAS;
    ReceiptParts parts;
    /// The tax balance that the line pays, or 0. Debits that bear the tax's name share its line.
    Id IDRES = 0;
};

struct Allocation {
    /// cashReceipt, compensationNote or paymentOrder.
    QString TIP;
    /// No line may carry a penalty, and the carried ones stay as they are.
    bool noPenalties = false;
    /// By DENUM and GRUPA. A compensation note has one for each step, the others one for each levy.
    std::vector<AllocatedLine> lines;

    /// The rows as they will be: every tax, and the fees and debits on which something was typed.
    std::vector<SoldCalc> balances;
    std::vector<Datorii> fees;
    std::vector<Debit> debits;

    Lei total() const;
};

/// Splits the ACHITAT of every row over the parts of its debt. Throws Error when the date is not of the
/// fiscal year, when nothing was typed, when what is moved between rows does not add up to 0, or when
/// more is taken out of a row than its credit.
Allocation allocate(const Account& account, const AmountsDue& grids, QDate date, const Settings& settings);

/// Gives every line the budget account of its levy; none when the nomenclator lacks it.
void setAccountCodes(Allocation& allocation, std::span<const CODCL> levies, bool naturalPerson);

/// Throws Error unless the parts add up to the line's total.
void requireTotal(const ReceiptParts& parts, Lei total);

/// The cashier's own breakdown of a line. A tax's balance moves by what the cashier changed, and only
/// by that: a breakdown saved unchanged changes nothing.
void splitLine(Allocation& allocation, std::size_t line, const ReceiptParts& parts);

} // namespace zumiro
