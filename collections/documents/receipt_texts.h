#pragma once

#include "collections/rules/receipt.h"
#include "core/rules/settings.h"

#include <array>

namespace zumiro {

/// What a receipt says, the same on paper and in the document.
struct ReceiptTexts {
    ReceiptTexts(const Receipt& receipt, const Settings& settings);

    QString county;
    QString townHall;
    QString fiscalCode;
    QString locality;
    QString series;
    QString number;
    QString personKind;
    QString rol;
    QString personalCode;
    QString companyCode;
    QString taxpayer;
    QString address;
    QString payer;
    QString date;
    QString cashierCard;
    QString cashier;

    /// The levy, its code, and then the five amounts.
    std::array<QStringList, printedReceiptLines> lines;
    /// Current, arrears, penalties, bonus and total, also of the lines that found no room.
    QStringList totals;
};

} // namespace zumiro
