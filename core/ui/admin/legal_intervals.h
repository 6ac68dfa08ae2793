#pragma once

#include "core/rules/settings.h"

namespace zumiro {

enum class AfterNo { Stop, AskTheRest };

/// Asks of each building tax rate outside its legal interval the administration window's question,
/// with NU under Enter: such a rate is used only on DA. Gives the rates answered NU.
QStringList askAboutLegalIntervals(const Settings& settings, AfterNo afterNo);

/// Before an assessment: throws Error when a rate was declined at the start, and is false on NU.
bool ratesAcceptedForAssessment(const Settings& settings);
/// Before a document that works a tax out of the rates, which asks what the assessment asks: false,
/// with the reason shown under the title, on a rate that the assessment would refuse or on NU.
bool ratesAcceptedForDocument(const Settings& settings, const QString& title);

} // namespace zumiro
