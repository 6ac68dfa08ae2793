#pragma once

#include "core/rules/grouping.h"
#include "core/rules/rows.h"

#include <QStringList>

#include <span>
#include <vector>

// A taxpayer's account statement, the "pagina de ROL": the year's movements, levy by levy.

namespace zumiro {

// Of each row, only what a statement shows: the whole town's rows are held at once.

struct StatementBalance {
    Id IDGOS = 0;
    QString GRUPA;
    Lei DATORI;
    Lei DEPOZI;
    Lei MAJORI;

    static StatementBalance of(const SoldCalc& row);
};

struct StatementDebt {
    Id IDGOS = 0;
    QDate DINDATA;
    QString GRUPA;
    QString DENUM;
    QString DOCJUS;
    std::int64_t NR = 0;
    Lei REDUC;
    QString UM;
    Fixed CANT;
    Lei SUMA2;
    Lei RESTINI;

    static StatementDebt of(const Datorii& row);
};

struct StatementDebit {
    Id IDGOS = 0;
    QString GRUPA;
    std::int64_t NR = 0;
    QDate DINDATA;
    Lei SUMAINI;

    static StatementDebit of(const Debit& row);
};

struct StatementPayment {
    Id IDCHIT = 0;
    Id IDGOS = 0;
    std::int64_t NR = 0;
    QDate DATAI;
    QString GRUPA;
    Lei RESTANTA;
    Lei MAJOREST;
    Lei DEPOZIT;
    Lei CURENT;
    Lei MAJOR;
    Lei REDUCERE;
    Lei TOTAL;
    QString TIP;

    static StatementPayment of(const Chitante& row);
};

/// The columns that the rows above are made of.
extern const QStringList statementBalanceColumns, statementDebtColumns, statementDebitColumns,
    statementPaymentColumns;

template <class Narrow, class Rows>
std::vector<Narrow> narrowed(const Rows& rows)
{
    std::vector<Narrow> narrow;
    narrow.reserve(std::size(rows));
    for (const auto& row : rows)
        narrow.push_back(Narrow::of(row));
    return narrow;
}

/// All the rows of one taxpayer that a statement is made of, in the order of their tables.
struct StatementRows {
    std::span<const StatementBalance> balances;
    std::span<const StatementDebt> debts;
    std::span<const StatementDebit> debits;
    std::span<const StatementPayment> payments;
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
    ByTaxpayer<StatementBalance> balances;
    ByTaxpayer<StatementDebt> debts;
    ByTaxpayer<StatementDebit> debits;
    ByTaxpayer<StatementPayment> payments;
    ByTaxpayer<ScVeterani> waived;

    Statement of(const Gospodar& taxpayer) const;
};

} // namespace zumiro
