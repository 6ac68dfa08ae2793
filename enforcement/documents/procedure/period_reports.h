#pragma once

#include "collections/rules/enforcement_kind.h"
#include "core/store/session.h"
#include "enforcement/rules/procedure/summonses.h"

#include <QDateTime>

namespace zumiro {

/// Shows the list that goes to the post office with the current operator's registered letters.
void showPostalBorderou(Session& session, EnforcementKind kind, const Period& period);

/// Shows the notes, summonses and garnishments of a period.
void SituatieExecutari(Session& session, const Period& period, PersonType type);

/// Writes F2201.xml, the request to the tax agency for the debtors' accounts, incomes and goods.
void writeF2201(const QString& folder, std::span<const F2201Person> persons, const QString& CUI,
                const QDateTime& now);

} // namespace zumiro
