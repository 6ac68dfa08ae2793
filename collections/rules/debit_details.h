#pragma once

#include "core/rules/rows.h"

#include <span>
#include <vector>

namespace zumiro {

/// Something that the taxpayer was debited with, at its initial value.
struct DebitDetail {
    QDate DINDATA;
    QString GRUPA;
    QString DENUM;
    QString DOCJUS;
    std::int64_t NR = 0;
    Lei SUMA2;
    Lei RESTINI;
    Fixed CANT;
    QString UM;
};

/// The year's assessment, fees, debit documents and opening arrears, by GRUPA, DENUM and date.
std::vector<DebitDetail> debitDetails(std::span<const Datorii> debts, std::span<const Debit> debits,
                                      std::span<const SoldCalc> balances);

} // namespace zumiro
