#pragma once

#include "core/store/database.h"

// The confirmations sent to other authorities for the debits that they passed on to be collected here.

namespace zumiro {

/// By date and number.
std::vector<Confirm> loadConfirmations(Database& db);

/// Numbers the confirmation, completes it with what the file of its IDGOS says about the debtor, and
/// gives the new IDCONF. Nothing when that file has been deleted.
std::optional<Id> addConfirmation(Database& db, Confirm confirmation);
void deleteConfirmation(Database& db, Id IDCONF);

/// All operators share one numbering.
std::int64_t nextConfirmationNumber(Database& db);
void setNextConfirmationNumber(Database& db, std::int64_t number);

struct DebtorChoice {
    Id IDGOS = 0;
    /// "POP ION rol.12", which two taxpayers may share.
    QString text;
};

/// The taxpayers of a locality, in the order of their texts.
std::vector<DebtorChoice> loadDebtorChoices(Database& db, const QString& SATUL);

} // namespace zumiro
