#pragma once

#include "core/rules/units.h"

#include <QDate>

namespace zumiro {

/// Calendar months from the first date to the second. The day plays no part, since the law charges
/// a begun month as a whole one: 31 March to 1 April is one month.
int LuniIntre(QDate first, QDate second);

/// The late-payment penalty, in whole lei, that `amount` bears on the day `at` when it fell due on
/// `due`. Penalties stop at the end of the fiscal year; the next year's program carries them on.
Lei CalcMajorari(bool noPenalties, Lei amount, QDate at, QDate due);

} // namespace zumiro
