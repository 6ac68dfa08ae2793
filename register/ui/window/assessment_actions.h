#pragma once

#include "core/rules/rows.h"
#include "core/store/session.h"

// The yearly assessment as the user meets it: its progress, its log line and its messages.

namespace zumiro {

inline const QString assessmentTitle = QStringLiteral("Adaugare la plata");

void assessOneFile(Session& session, const Gospodar& taxpayer);

/// Asks first, and tells whether the user went on. `logRoll` stands in the log in place of a roll number.
bool assessEveryFile(Session& session, const QString& logRoll);

} // namespace zumiro
