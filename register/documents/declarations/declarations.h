#pragma once

#include "core/rules/progress.h"
#include "core/store/session.h"
#include "register/store/declarations/declared_debts.h"

namespace zumiro {

/// One RTF document in "Temp" with a numbered page for each taxpayer who owes anything; gives its path.
QString writeDeclarations(const Session& session, const DeclaredDebts& debts,
                          const DeclarationSelection& selection, QDate today, Progress& progress);

} // namespace zumiro
