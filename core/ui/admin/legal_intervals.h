#pragma once

#include "core/rules/settings.h"

namespace zumiro {

enum class AfterNo { Stop, AskTheRest };

/// Asks of each building tax rate outside its legal interval the administration window's question,
/// with NU under Enter: such a rate is used only on DA. Gives the rates answered NU.
QStringList askAboutLegalIntervals(const Settings& settings, AfterNo afterNo);

/// Before an assessment: throws Error when a rate was declined at the start, and is false on NU.
bool ratesAcceptedForAssessment(const Settings& settings);

} // namespace zumiro
