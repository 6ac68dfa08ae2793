#pragma once

#include "core/rules/grouping.h"
#include "core/rules/progress.h"
#include "core/store/database.h"

namespace zumiro {

/// What the whole town owed when the previous year ended.
struct OpeningBalances {
    struct OfTaxpayer {
        QString ROL;
        Pag8 opening;
    };
    std::map<Id, OfTaxpayer> taxpayers;
    /// By locality and roll number.
    std::vector<Datorii> fees;
};

/// What the arrears are worked out from.
struct LastYearDebts {
    std::vector<Gospodar> taxpayers;
    ByTaxpayer<SoldCalc> balances;
    ByTaxpayer<Debit> debits;
    ByTaxpayer<Datorii> fees;
};

/// From a transaction of the previous year's folder; the fees only when they are taken over.
LastYearDebts loadLastYearDebts(Transaction& previous, bool withFees);

OpeningBalances RamasiteAnNou(const LastYearDebts& year, Progress& progress);

/// Replaces every amount of Pag8, and adds the fees to Datorii.
void storeOpeningBalances(WriteTransaction& tx, OpeningBalances balances);

} // namespace zumiro
