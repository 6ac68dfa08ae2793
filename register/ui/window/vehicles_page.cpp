/*
 * Lists the vehicles of a file and shows the remarks on the current one below the list. The page
 * edits nothing itself: its left button opens the vehicle register for the file, and the list is
 * read again afterwards. The sheet button works on the current row.
 */
#include "register/ui/window/vehicles_page.h"

#include "register/documents/calculation_sheets.h"
#include "register/store/vehicles.h"
#include "register/ui/vehicles/vehicle_grid.h"
#include "register/ui/vehicles/vehicle_register.h"

namespace zumiro {

// The grid can ask for settings() this early because the base FilePage, which holds the desktop,
// is constructed before the members.
VehiclesPage::VehiclesPage(Desktop& desktop)
    : FilePage(desktop, "Pag4"),
      DetGrid(vehicleGrid(settings(), {"NrDos", "DataInS", "DataOutS", "Scutit", "TipAuto", "Euro",
                                       "InmatricS", "AnulF", "Combus", "Capacit", "Tonaj", "Marca", "Serie",
                                       "SerieM", "Valoare", "Impozit", "NrInmat"}))
{
    Obs->setWordWrap(true);
    ui::fill(
        this,
        ui::column({
            title("Mijloace de transport"),
            ui::grow(DetGrid),
            ui::form({{"Observatii:", Obs}}),
            ui::row({ui::button("DetAutoB", "Modificari auto / P.V.", Icon::Car, [this] { DetAutoBClick(); }),
                     ui::stretch, FisaCalcAutoB}),
        }));
    DetGrid->onCurrentChange([this] {
        // FisaCalcAutoBClick dereferences the current row without a check, so its button is off
        // while there is none.
        FisaCalcAutoB->setEnabled(DetGrid->current() != nullptr);
        Obs->setText(DetGrid->current() ? DetGrid->current()->OBS : QString());
    });
}

void VehiclesPage::load(const Gospodar& taxpayer)
{
    DetGrid->setRows(loadVehicles(db(), taxpayer.IDGOS));
}

void VehiclesPage::DetAutoBClick()
{
    // The second argument is false for a cashier and true for other users.
    desktop().window<TDetAutoF>().ShowAuto(taxpayer().IDGOS, !session().UtilizatorCurent.EsteCasier());
    reload();
}

void VehiclesPage::FisaCalcAutoBClick()
{
    openCalculationSheet([this] { return writeVehicleSheet(session(), taxpayer(), *DetGrid->current()); });
}

} // namespace zumiro
