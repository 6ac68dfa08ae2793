#pragma once

#include "core/rules/rows.h"

// A taxpayer's observations are one text, too long for one column.

namespace zumiro {

inline constexpr int observationsColumnLength = 240;

inline QString observationsOf(const Gospodar& taxpayer)
{
    // A column keeps no trailing blank, so one that fell on the cut has to be put back.
    const bool cutAtBlank = taxpayer.OBS.size() == observationsColumnLength - 1 && !taxpayer.OBS2.isEmpty();
    return taxpayer.OBS + (cutAtBlank ? " " : "") + taxpayer.OBS2;
}

inline void setObservations(Gospodar& taxpayer, const QString& text)
{
    taxpayer.OBS = text.left(observationsColumnLength);
    taxpayer.OBS2 = text.mid(observationsColumnLength);
}

} // namespace zumiro
