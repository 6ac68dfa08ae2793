/*
 * Binds the tax rolls, the lists of buildings by state of evaluation and the borderouri. Small
 * local bind functions turn one handler into several entries that differ in a few values. The
 * lists run through produce, after the rates have been accepted or the dialog answered where the
 * entry calls for it.
 */
#include "enforcement/documents/rolls/rolls.h"

#include "app/wiring/produce.h"
#include "app/wiring/wiring.h"
#include "collections/ui/period_dialogs.h"
#include "core/ui/admin/legal_intervals.h"
#include "enforcement/ui/borderou_chooser.h"
#include "enforcement/ui/selection_dialogs.h"

namespace zumiro {

namespace {

/// Makes a list of what was chosen, if anything was.
template <class List, class Choice>
void listChosen(Desktop& desktop, const QString& title, List list, const std::optional<Choice>& chosen)
{
    // The dialog is an argument of the call, so it has closed before this line and the progress
    // window never opens over it. The list may be anything that takes a session, the choice and a
    // Progress.
    if (chosen)
        produce(title, [&](Progress& progress) { list(desktop.session(), *chosen, progress); });
}

void wireTaxRolls(Desktop& desktop, TForm3& main)
{
    static const QString title = "Listare Matricola";
    // The cumulated roll adds up the taxes as they were assessed; the others work them out of the rates.
    const auto bind = [&](const char* entry, auto roll, bool fromRates) {
        // The roll and the flag are copied, since they are parameters of bind and gone at the
        // click; only the desktop is held by reference.
        main.bind(entry, [&desktop, roll, fromRates] {
            if (fromRates && !ratesAcceptedForDocument(desktop.session().settings, title))
                return;
            listChosen(desktop, title, roll,
                       desktop.window<TFAlegeROL>().CereIntervalROL(
                           "Registrul Matricol", "Inclusiv gospodariile fara patrimoniu", {}));
        });
    };
    // With true, as here, refused rates end the handler before a range is asked for; Cumulat1
    // passes false and goes straight to the dialog.
    bind("Terenuri1", MatricolaTeren, true);
    bind("LocuinteAnexe1", MatricolaCladiri, true);
    bind("Cumulat1", MatricolaCumulata, false);
}

void wireEvaluationLists(Desktop& desktop, TForm3& main)
{
    const auto bind = [&](const char* entry, PersonType type, EvaluationState state) {
        main.bind(entry, [&desktop, type, state] {
            static const QString title = "Cladiri neevaluate";
            // The type and the state are bound ahead of the Progress that produce passes, so the
            // four entries below need no dialog and only the rates can stop them.
            if (ratesAcceptedForDocument(desktop.session().settings, title))
                produce(title, std::bind_front(CladiriNeevaluate, std::ref(desktop.session()), type, state));
        });
    };
    bind("CladExpiraPF", PersonType::Natural, EvaluationState::ExpiresThisYear);
    bind("CladExpiraPJ", PersonType::Legal, EvaluationState::ExpiresThisYear);
    bind("NeevPF", PersonType::Natural, EvaluationState::Expired);
    bind("NeevPJ", PersonType::Legal, EvaluationState::Expired);
}

void wireBorderouri(Desktop& desktop, TForm3& main)
{
    static const QString title = "Borderouri";
    main.bind("BordDet", [&] {
        // This entry takes its choice from the borderou chooser; the next two take a period and
        // differ only in the list they make of it.
        listChosen(desktop, title, BorderouDetaliat, desktop.window<TBordSelect>().AlegeBorderou());
    });
    main.bind("Listacompleta1", [&] {
        listChosen(desktop, title, BorderouriCumulate,
                   desktop.window<TFAlegePerioada>().AlegePerioada(false));
    });
    main.bind("CentrBord", [&] {
        listChosen(desktop, title, BorderouCentralizator,
                   desktop.window<TFAlegePerioada>().AlegePerioada(false));
    });
}

} // namespace

void wireRolls(Desktop& desktop, TForm3& main)
{
    wireTaxRolls(desktop, main);
    wireEvaluationLists(desktop, main);
    wireBorderouri(desktop, main);
}

} // namespace zumiro
