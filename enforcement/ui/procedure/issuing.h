#pragma once

#include "collections/rules/amounts_due.h"
#include "core/ui/kit/desktop.h"

// What the windows that issue documents have in common.

namespace zumiro {

struct Debtor : OverdueDebts {
    Gospodar taxpayer;
};

/// The taxpayer at the desk, read again, since another cashier may have been paid meanwhile.
/// Throws Error when nothing is overdue.
Debtor debtorAtDesk(Desktop& desktop);

/// Opens a paper that is already recorded. When it cannot be opened the user is only warned, and so
/// does not issue it a second time.
void openRecorded(const QString& path);

} // namespace zumiro
