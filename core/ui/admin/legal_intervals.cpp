/*
 * Puts a question for each rate outside its legal interval and gathers the refusals; the two
 * functions after it reduce them to yes or no.
 */
#include "core/ui/admin/legal_intervals.h"

#include "core/rules/setting_keys.h"
#include "core/ui/kit/handlers.h"
#include "core/ui/kit/message.h"

namespace zumiro {

QStringList askAboutLegalIntervals(const Settings& settings, AfterNo afterNo)
{
    QStringList declined;
    for (const QString& name : ratesOutsideLegalInterval(settings)) {
        if (askBeforeHarm(legalIntervalTitle, legalIntervalQuestion(name, settings.text(name)),
                          TipMesaj::Atentie))
            continue;
        declined << name;
        // One NU is enough for a yes or no; AskTheRest goes on to gather the full list.
        if (afterNo == AfterNo::Stop)
            break;
    }
    return declined;
}

bool ratesAcceptedForAssessment(const Settings& settings)
{
    requireAcceptedSettings(settings);
    return askAboutLegalIntervals(settings, AfterNo::Stop).isEmpty();
}

bool ratesAcceptedForDocument(const Settings& settings, const QString& title)
{
    // Stays false when guarded catches an error.
    bool accepted = false;
    ui::guarded(title, [&] { accepted = ratesAcceptedForAssessment(settings); });
    return accepted;
}

} // namespace zumiro
