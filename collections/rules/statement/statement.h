#pragma once

#include "core/rules/grouping.h"
#include "core/rules/rows.h"

#include <span>
#include <vector>

// A taxpayer's account statement, the "pagina de ROL": the year's movements, levy by levy.

namespace zumiro {

/// All the rows of one taxpayer that a statement is made of, in the order of their tables.
struct StatementRows {
    std::span<const SoldCalc> balances;
    std::span<const Datorii> debts;
    std::span<const Debit> debits;
    std::span<const Chitante> payments;
    ScVeterani waived;
};

struct StatementLine {
    QString DOCJUS;
    Lei DEBIT;
    Lei CREDIT;
    Lei SOLD;  ///< the balance after this line
    Lei MAJOR; ///< penalties, which are kept out of the balance
};

struct StatementSection {
    QString GRUPA; ///< in capitals
    std::vector<StatementLine> lines;
    /// Room left below for entries by hand; none after the last section.
    int blankLines = 0;
};

struct Statement {
    Gospodar taxpayer;
    /// "Cladiri = 80 mp; Teren arabil = 1.5 ha; "
    QString property;
    /// The four taxes, then the other levies by name. Fines always have a section.
    std::vector<StatementSection> sections;
};

Statement accountStatement(const Gospodar& taxpayer, const StatementRows& rows);

/// What the statements of the whole town are made of.
struct TownStatements {
    std::vector<Gospodar> taxpayers;
    ByTaxpayer<SoldCalc> balances;
    ByTaxpayer<Datorii> debts;
    ByTaxpayer<Debit> debits;
    ByTaxpayer<Chitante> payments;
    ByTaxpayer<ScVeterani> waived;

    Statement of(const Gospodar& taxpayer) const;
};

} // namespace zumiro
