/*
 * Issues the declarations in one pass: the user's selection decides which debts are loaded, these
 * are written to one document, and the document is opened. It stops quietly on a cancel, and with
 * a message when nobody matches.
 */
#include "register/ui/declarations/issue_declarations.h"

#include "platform/os/clock.h"
#include "platform/os/shell.h"
#include "register/documents/declarations/declarations.h"
#include "register/ui/declaration_chooser.h"

namespace zumiro {

void Declaratiideimpunere1Click(Desktop& desktop)
{
    const QString title = "Declaratii de impunere";
    const auto selection = desktop.window<TSelROL>().CereSelectieDeclaratii(title);
    if (!selection)
        return;
    const DeclaredDebts debts = loadDeclaredDebts(desktop.session().db, *selection);
    if (debts.taxpayers.empty())
        return showError(title, "\nNu exista niciun ROL in conditiile alese!");

    TContor progress;
    const QString path = writeDeclarations(desktop.session(), debts, *selection, os::today(), progress);
    // The progress display is put away before the document opens.
    progress.AscundeContor();
    os::openDocument(path);
}

} // namespace zumiro
