#pragma once

#include "core/store/database.h"
#include "register/rules/debits.h"

namespace zumiro {

/// Stores the documents under new, consecutive keys, and gives the first.
Id addDebits(WriteTransaction& tx, std::vector<Debit> debits);

/// Gives the new IDDEB.
Id addDebit(Database& db, Id IDGOS, const DescriereDebit& typed);

// `shown` is the document as the user saw it. When another computer has since taken a payment on it or
// changed it, these throw Error and write nothing.
void changeDebit(Database& db, const Debit& shown, const DescriereDebit& typed);
void deleteDebit(Database& db, const Debit& shown);

} // namespace zumiro
