#pragma once

#include "core/rules/settings.h"
#include "core/ui/kit/message.h"

namespace zumiro {

/// Whether the year is closed, in which case the user has been told. The next year was started from
/// these files and debts, and would know nothing of a later change.
[[nodiscard]] inline bool refusedInClosedYear(const Settings& settings)
{
    if (settings.AnBlocat)
        showError("Modificare matricola",
                  "Nu puteti modifica !\nAnuntati seful de retea sau lucrati la altceva!");
    return settings.AnBlocat;
}

} // namespace zumiro
