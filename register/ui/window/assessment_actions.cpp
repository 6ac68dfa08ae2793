/*
 * Runs the yearly assessment for one taxpayer or for the whole town, with progress, messages and a
 * log line. Both entry points require the rates to be accepted before anything is calculated. The
 * town run goes batch by batch through TownAssessment, whose counters feed the progress display
 * and the final report.
 */
#include "register/ui/window/assessment_actions.h"

#include "core/store/action_log.h"
#include "core/ui/admin/legal_intervals.h"
#include "core/ui/kit.h"
#include "register/store/assessment.h"

namespace zumiro {
namespace {

void runToEndOrStop(TownAssessment& run)
{
    TContor contor("Adaugare la plata...", run.total(), TContor::WithStop);
    for (bool goOn = true; goOn && !run.finished();) {
        // step() takes the increase, not the total: if a batch moves done() from 100 to 150, it is
        // given 50. A false result ends the loop between batches, never inside one.
        const qsizetype before = run.done();
        for (const QString& rejection : run.assessBatch())
            showWarning(assessmentTitle, rejection);
        contor.setText(QString("Adaugare %1 / %2").arg(run.done()).arg(run.total()));
        goOn = contor.step(run.done() - before);
    }
}

/// The assessment stands whether or not its log line can be written.
void logAndTell(Session& session, const QString& ROL, const QString& action, const QString& title,
                const QString& text)
{
    ui::guarded([&] { LogActiune(session, ROL, action); });
    showInfo(title, text);
}

} // namespace

void assessOneFile(Session& session, const Gospodar& taxpayer)
{
    if (!ratesAcceptedForAssessment(session.settings))
        return;
    {
        // The inner block destroys the progress display before the closing message appears, and
        // also when CalcDebite throws.
        const TContor contor("Adaugare ROL la plata...");
        CalcDebite(session.db, taxpayer.IDGOS, session.settings);
    }
    logAndTell(session, taxpayer.ROL, "Adaugat la plata", assessmentTitle,
               "ROL-ul " + taxpayer.ROL + " a fost adaugat la plata.");
}

bool assessEveryFile(Session& session, const QString& logRoll)
{
    TownAssessment run(session.db, session.settings);
    if (run.total() == 0) {
        showError(assessmentTitle, "\nNu aveti ce adauga la plata!");
        return false;
    }
    // The rates are only checked after a yes, because || stops at the first refusal.
    if (!askYesNo(assessmentTitle, "Doriti sa adaugati toate pozitiile la plata?") ||
        !ratesAcceptedForAssessment(session.settings))
        return false;

    // After a failure the batches before it stay done, so they are logged and reported all the same.
    if (!ui::guarded([&] { runToEndOrStop(run); }) && run.done() == 0)
        return false;
    logAndTell(session, logRoll, QString("Adaugate la plata %1 ROL-uri").arg(run.added()),
               "Adaugare localitati la plata",
               QString("\nAu fost adaugate la plata %1 ROL-uri si respinse %2 ROL-uri.")
                   .arg(run.added())
                   .arg(run.rejected()));
    // Also reached after a stop or a failure partway, so true does not mean that the whole town
    // was assessed.
    return true;
}

} // namespace zumiro
