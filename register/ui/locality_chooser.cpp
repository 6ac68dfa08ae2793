/*
 * Asks for the locality of a report, reading the list again at each opening and putting the item
 * for any locality first.
 */
#include "register/ui/locality_chooser.h"

#include "core/rules/texts.h"
#include "core/store/lookups.h"

namespace zumiro {

TSelSat::TSelSat(Desktop& desktop) : Dialog(desktop, "Rapoarte")
{
    setBody(ui::form({{"Localitatea", Localit}}));
    addConfirm("MemoBut", "&Am ales");
    addCancel();
}

bool TSelSat::AlegeLocalitate(const QString& title)
{
    setHeading(title, Icon::List);
    ui::setItems(Localit, QStringList(anyLocality.trimmed()) + taxpayerLocalities(db()));
    return run();
}

} // namespace zumiro
