#pragma once

#include "core/rules/selection.h"

namespace zumiro {

/// Who gets a declaration of taxation.
struct DeclarationSelection {
    /// Its roll range is tested with `admitsStrictly`.
    TaxpayerFilter taxpayers;
    bool AdresaSort = false;
    /// The number of the first act.
    std::int64_t NrAct = 0;
};

} // namespace zumiro
