#pragma once

#include "core/rules/rows.h"

#include <span>
#include <vector>

namespace zumiro {

/// Whether the line is a "PLATA" without debit. It is money paid out but, unlike the desk's refunds,
/// is stored with positive amounts.
bool isPayoutWithoutDebit(const Chitante& line);

/// The register's row for an operator's receipts of one day, less the payment orders.
RegCasa dailySummaryRow(QDate DATAI, const QString& INCANUME, Lei netCash);

inline bool isManualEntry(const RegCasa& row)
{
    return row.IDRC >= 0;
}

/// One page of the register.
struct CashDay {
    QDate day;
    /// Empty for all operators.
    QString INCANUME;
    /// By operator, and the payments last.
    std::vector<RegCasa> rows;
    Lei previous;
    Lei INCASAT;
    Lei PLATIT;

    Lei carried() const { return previous + INCASAT - PLATIT; }
};

/// The register has no opening balance: it starts from zero with its first row.
CashDay cashDay(std::span<const RegCasa> rows, QDate day, const QString& INCANUME);

} // namespace zumiro
