#pragma once

#include "core/rules/grouping.h"
#include "core/rules/selection.h"

#include <QStringList>

#include <map>

// A borderou is the batch of debt documents that share a number: a debit borderou ("BD") puts amounts
// into the taxpayers' accounts, a decrease borderou ("BS") takes amounts off. Number 0 stands for the
// documents without one. Levies are always in alphabetical order.

namespace zumiro {

enum class BorderouType { BD, BS };

/// One amount of one document.
struct BorderouEntry {
    enum class Source { Debt, Reduction, Document };

    Source source = Source::Debt;
    BorderouType type = BorderouType::BD;
    /// As its borderou shows it: a decrease is positive.
    Lei SUMA;
    Id IDGOS = 0;
    QString GRUPA;
    std::int64_t NR = 0;
    QDate DINDATA;
    QString DOCJUS;

    /// What it does to the account.
    Lei signedAmount() const { return type == BorderouType::BS ? -SUMA : SUMA; }
};

/// Only a row entered by hand has entries: one for its amounts, one for its reduction.
void addBorderouEntries(std::vector<BorderouEntry>& entries, const Datorii& debt);
void addBorderouEntries(std::vector<BorderouEntry>& entries, const Debit& document);

/// The lines below point into this.
struct BorderouSources {
    std::vector<BorderouEntry> entries;
    ByTaxpayer<Gospodar> taxpayers;
};

struct BorderouTotal {
    BorderouType TIP = BorderouType::BD;
    std::int64_t NR = 0;
    Lei SUMA;
};

/// Every borderou, of any date, by type and number.
std::vector<BorderouTotal> borderouTotals(std::span<const BorderouEntry> entries);

struct BorderouChoice {
    BorderouType TipBorderou = BorderouType::BD;
    std::int64_t NrBorderou = 0;
    Period period;
};

/// Empty for the documents without a number.
QString borderouNumberText(std::int64_t NR);

struct DetailedBorderou {
    struct Line {
        const Gospodar* owner;
        const BorderouEntry* entry;
    };

    QStringList levies;
    /// By name.
    std::vector<Line> lines;
};

/// Without the entries of deleted taxpayers.
DetailedBorderou detailedBorderou(const BorderouSources& town, const BorderouChoice& choice);

struct CumulatedBorderouri {
    struct Sides {
        Lei BD;
        Lei BS;
    };
    /// One taxpayer's documents of one number and day.
    struct Line {
        const Gospodar* owner = nullptr;
        QString ADRESA;
        std::int64_t NR = 0;
        QDate DINDATA;
        std::map<QString, Sides> byLevy;
        Lei TOTAL;
    };

    QStringList levies;
    /// By day, number and name.
    std::vector<Line> lines;
};

/// Without the entries of deleted taxpayers. Here the sign of a document tells its side, not its kind.
CumulatedBorderouri cumulatedBorderouri(const BorderouSources& town, Period period);

struct BorderouCentralizer {
    using ByLevy = std::map<QString, Lei>;

    /// By day and number.
    std::map<std::pair<QDate, std::int64_t>, ByLevy> documents;
    ByLevy totals;
};

/// Net amounts. The reductions of fees and fines are no part of it, nor is an entry without a levy.
BorderouCentralizer borderouCentralizer(std::span<const BorderouEntry> entries, Period period);

} // namespace zumiro
