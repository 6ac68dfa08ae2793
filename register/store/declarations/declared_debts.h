#pragma once

#include "core/rules/grouping.h"
#include "core/store/database.h"
#include "register/rules/declaration_selection.h"

namespace zumiro {

/// What the declarations of a selection are made from.
struct DeclaredDebts {
    /// In the order of the documents.
    std::vector<Gospodar> taxpayers;
    ByTaxpayer<SoldCalc> taxes;
    ByTaxpayer<Datorii> fees;
    std::vector<CODCL> levies;
    /// How many months after its date a fee falls due; 0 when fees have no deadline.
    int SalubTermen = 1;
};

DeclaredDebts loadDeclaredDebts(Database& db, const DeclarationSelection& selection);

} // namespace zumiro
