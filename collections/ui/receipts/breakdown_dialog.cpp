/*
 * Loads the six amounts of a line into number fields and hands back a new split once its sum is
 * accepted. EditDetalii() remembers the line's total before running the dialog, and check() holds
 * the typed amounts against it.
 */
#include "collections/ui/receipts/breakdown_dialog.h"

namespace zumiro {

TFModificare::TFModificare(Desktop& desktop)
    : Dialog(desktop, "Detalii / Modificari"), GrupaL(ui::named(setHeading({}, Icon::Edit), "GrupaL"))
{
    setBody(ui::row({
        ui::group("Ramasita",
                  ui::form({{"Ramasita", Restanta}, {"Majorare", Majorest}, {"Plusuri", Depozit}})),
        ui::group("Curent", ui::form({{"Curente", Curent}, {"Reducere", Reducere}, {"Majorari", Major}})),
    }));
    addConfirm();
    addCancel();
}

std::optional<ReceiptParts> TFModificare::EditDetalii(const AllocatedLine& line, bool noPenalties)
{
    total_ = line.parts.total();
    GrupaL->setText(line.GRUPA);
    Restanta->setValoare(line.parts.RESTANTA);
    Majorest->setValoare(line.parts.MAJOREST);
    Depozit->setValoare(line.parts.DEPOZIT);
    Curent->setValoare(line.parts.CURENT);
    Major->setValoare(line.parts.MAJOR);
    Reducere->setValoare(line.parts.REDUCERE);
    // Disabled fields still hold the line's penalties and typed() still reads them, so they count
    // in the total.
    Majorest->setEnabled(!noPenalties);
    Major->setEnabled(!noPenalties);
    return run() ? std::optional(typed()) : std::nullopt;
}

bool TFModificare::check()
{
    return ui::guarded(windowTitle(), [this] { requireTotal(typed(), total_); });
}

ReceiptParts TFModificare::typed() const
{
    // The values are matched by position: Major comes before Reducere here, unlike in the form.
    return {Restanta->whole(), Majorest->whole(), Depozit->whole(),
            Curent->whole(),   Major->whole(),    Reducere->whole()};
}

} // namespace zumiro
