#pragma once

#include "enforcement/rules/audit/annex_town.h"

// Annexes A5 to A10: the year's debts and receipts.

namespace zumiro {

struct FineAnnexLine : OwnedRow<Datorii> {
    Lei SUMA;    ///< as imposed
    Lei SUMAMIN; ///< the half that settles it when paid at once
    Lei ACHIT;
};

/// A5, by roll number as text. A fine whose levy is not in the nomenclator is left out.
std::vector<FineAnnexLine> finesAnnex(const AnnexTown& town, const std::vector<Datorii>& fees);

struct ArrearsAnnexLine {
    const Gospodar* owner;
    QString GRUPA;
    Lei SUMA; ///< negative for a credit
    Lei PENAL;
};

/// A6, what was brought into the year: by roll number as text, a taxpayer's taxes before the fees.
std::vector<ArrearsAnnexLine> arrearsAnnex(const AnnexTown& town, const std::vector<SoldCalc>& balances,
                                           const std::vector<Datorii>& debts);

/// A7: the lines of the taxpayers' cash receipts, by date and number.
std::vector<OwnedRow<Chitante>> cashAnnex(const AnnexTown& town, const std::vector<Chitante>& receipts);

struct JournalAnnexLine {
    const Chitante* row;
    bool cancelled;
};

/// A8: all the money that came in or went out, by date and number. What went out is negative, so the
/// lines of a payment order without debit are turned round where they stand.
std::vector<JournalAnnexLine> journalAnnex(std::vector<Chitante>& receipts, std::vector<ChitAnul>& cancelled);

struct BorderouAnnexLine {
    const Gospodar* owner;
    QString GRUPA;
    std::int64_t NR;
    QDate DATAI;
    bool decrease;
    Lei CURENT; ///< negative on a decrease
    Lei RESTANTA = 0;
};

/// A9: the debits and decreases entered during the year, by date and number.
std::vector<BorderouAnnexLine> borderouAnnex(const AnnexTown& town, const std::vector<Datorii>& debts,
                                             const std::vector<Debit>& documents);

/// `row` is the first line of the receipt.
struct CancelledAnnexLine : OwnedRow<ChitAnul> {
    Lei SUMA;
};

/// A10: one line for each cancelled cash receipt of a taxpayer, by date and number.
std::vector<CancelledAnnexLine> cancelledAnnex(const AnnexTown& town, const std::vector<ChitAnul>& cancelled);

} // namespace zumiro
