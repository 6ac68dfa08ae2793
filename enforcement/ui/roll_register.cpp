/*
 * Asks for a range of rolls, loads their statements together and puts them out, either as one
 * printed report per taxpayer or as one workbook export. A cancelled selection, an empty range or
 * a refused print question ends the run before any output.
 */
#include "enforcement/ui/roll_register.h"

#include "collections/documents/statement/statement_forms.h"
#include "enforcement/documents/roll_register.h"
#include "enforcement/ui/selection_dialogs.h"
#include "platform/report/ui/printing.h"

namespace zumiro {

void ListareROL(Desktop& desktop, RollRegisterOutput output)
{
    // Hiding the option keeps its caption off the dialog and makes that flag false in the returned
    // selection.
    const auto selection = desktop.window<TFAlegeROL>().CereIntervalROL(
        "Registrul de ROL", "Inclusiv gospodariile fara patrimoniu", {.option = false});
    if (!selection)
        return;
    const TownStatements town = loadRollRegister(desktop.session().db, *selection);
    const qint64 count = std::ssize(town.taxpayers);
    if (count == 0)
        return showError("Selectare ROL-uri", "Nu exista nici un ROL in intervalul specificat!");
    const QString question =
        QString("Am pregatit pentru listare %1 ROL-uri.\nDoriti sa le trimit la imprimanta ?").arg(count);
    // The output is tested first, so a workbook export starts without this question.
    if (output == RollRegisterOutput::Printer && !askYesNo("Listare ROL-uri", question))
        return;

    TContor contor("Listare ROL-uri...", count);
    if (output == RollRegisterOutput::Workbook) {
        exportRollRegister(desktop.session().folders, town, contor);
        return;
    }
    for (const Gospodar& taxpayer : town.taxpayers) {
        report::print(FisaRol(town.of(taxpayer)));
        contor.step();
    }
}

} // namespace zumiro
