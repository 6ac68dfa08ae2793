/*
 * Carries a debit document from the button to the store. Adding and changing share one dialog,
 * which is cleared before each use because it keeps what was typed last; `dialog.typed()` is read
 * only after the user has confirmed. Each write runs inside `ui::guarded`.
 */
#include "register/ui/debits/debit_actions.h"

#include "register/store/debits.h"
#include "register/ui/debits/debit_dialog.h"

namespace zumiro {

std::optional<Id> AddDebClick(Desktop& desktop, Id IDGOS)
{
    TAddImpozit& dialog = desktop.window<TAddImpozit>();
    dialog.GolesteImpozit();
    std::optional<Id> added;
    if (dialog.ShowDebit("Adaugare Debit"))
        ui::guarded([&] { added = addDebit(desktop.session().db, IDGOS, dialog.typed()); });
    return added;
}

void EditDebClick(Desktop& desktop, const Debit& debit)
{
    const QString title = "Modifica debit";
    TAddImpozit& dialog = desktop.window<TAddImpozit>();
    dialog.GolesteImpozit();
    dialog.fill(describeDebit(debit));
    if (!dialog.ShowDebit(title))
        return;
    // Without a receipt the question is skipped and the change is stored at once; with one, a
    // refusal stores nothing.
    if (!hasHadReceipt(debit) ||
        askBeforeHarm(title,
                      "La acest debit s-a taiat chitanta/OP/N.C.!\nSunteti sigur ca doriti modificarea?"))
        ui::guarded([&] { changeDebit(desktop.session().db, debit, dialog.typed()); });
}

void DelDebClick(Desktop& desktop, const Debit& debit)
{
    const QString title = "Stergere Debit";
    // A debit that fails this test gets the error alone, never the question.
    if (!canBeDeleted(debit))
        showError(title, "La debitul selectat s-a operat o incasare!\nAnulati mai intai chitanta sau N.C.!");
    else if (askBeforeHarm(title, "\nDoriti sa stergem debitul selectat?"))
        ui::guarded([&] { deleteDebit(desktop.session().db, debit); });
}

} // namespace zumiro
