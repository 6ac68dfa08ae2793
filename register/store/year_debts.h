#pragma once

#include "core/store/database.h"

namespace zumiro {

/// What was put to a taxpayer's charge by hand, each by group and date.
struct YearDebts {
    std::vector<Datorii> fees;
    std::vector<Debit> documents;
};

YearDebts loadYearDebts(Database& db, Id IDGOS);

} // namespace zumiro
