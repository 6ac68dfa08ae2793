#pragma once

#include "collections/rules/receipt.h"
#include "core/rules/selection.h"

#include <QStringList>

#include <functional>

namespace zumiro {

/// What the user chose for a summary.
struct SummaryScope {
    Period period;
    /// Empty for all operators.
    QString INCANUME;
    bool withTransfers = false;

    bool admits(QDate day, const QString& name) const
    {
        return period.contains(day) && (INCANUME.isEmpty() || INCANUME == name);
    }
};

/// Which receipt lines a summary adds up, and what it reads of them.
struct ReceiptQuery {
    /// The letters of TIP; empty for every kind. "O" is a kind of receipt that only older folders hold.
    QString kinds;
    /// The letters that join them when transfers are included.
    QString transferKinds;
    /// Besides DATAI, INCANUME, TIP and the amounts, which are always read.
    QStringList columns;
};

/// Hands over, one by one, the lines of a scope that the query asks for, so that a year of receipts
/// is added up without being kept. Money paid out always has negative amounts here.
using ReceiptScan = std::function<void(const ReceiptQuery&, const std::function<void(const Chitante&)>&)>;

/// Where money went. A summary that does not tell one of the three apart leaves it empty.
struct RevenueAccount {
    QString GRUPA;
    QString CODCLAS;
    QString TIPF;

    static RevenueAccount of(const Chitante& line) { return {line.GRUPA, line.CODCLAS, line.TIPF}; }

    bool operator==(const RevenueAccount&) const = default;
    std::weak_ordering operator<=>(const RevenueAccount&) const = default;
};

} // namespace zumiro
