#pragma once

#include "enforcement/rules/lists/list_sources.h"
#include "platform/dbase/database.h"

#include <functional>

namespace zumiro {

/// The columns that a list reads of each table, besides IDGOS, with blanks between their names. A table
/// without any is not read.
struct ListColumns {
    QString taxpayers;
    QString debts;
    QString balances;
    QString debits;
    QString exemptions;
    QString vehicles;
    bool initialDebts = false;
    bool receipts = false;
    bool levies = false;
    /// Datorii is the largest table, so a list of some of its levies keeps only those.
    std::function<bool(const QString& GRUPA)> keepsLevy;
};

bool isFeeOrFine(const QString& GRUPA);

ListSources loadListSources(dbase::Database& db, const ListColumns& columns);

} // namespace zumiro
