#pragma once

#include "core/rules/rows.h"

#include <optional>

// What the register's buttons for debit documents do, from the first question to the stored row. A
// failure is shown here; the caller reloads its list afterwards, whatever happened.

namespace zumiro {

class Desktop;

/// Gives the IDDEB of the new document, if one was added.
std::optional<Id> AddDebClick(Desktop& desktop, Id IDGOS);
void EditDebClick(Desktop& desktop, const Debit& debit);
void DelDebClick(Desktop& desktop, const Debit& debit);

} // namespace zumiro
