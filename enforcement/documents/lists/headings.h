#pragma once

#include "core/rules/selection.h"
#include "core/store/session.h"
#include "platform/base/dates.h"
#include "platform/os/clock.h"

// The texts that several lists have in common.

namespace zumiro {

inline const QString noRollInRange = QStringLiteral("Nu exista nici un ROL in intervalul specificat!");

inline QString townHallOf(const Session& session)
{
    return session.settings.text("PrimariaLab");
}

/// The chosen locality, or the town hall's own when all were chosen.
inline QString localityOf(const Session& session, const TaxpayerFilter& filter)
{
    return filter.SATUL.isEmpty() ? session.settings.text("LocalitateaLab") : filter.SATUL;
}

inline QString onTheDay(QDate day = os::today())
{
    return "la data de " + dateText(day);
}

} // namespace zumiro
