/*
 * Binds the taking of payments and the list of cancelled receipts, and gives the search window its
 * two buttons for payments without a debit when it is made.
 */
#include "app/wiring/wiring.h"
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/receipts/cancelled_window.h"
#include "collections/ui/receipts/history_window.h"
#include "collections/ui/receipts/without_debit_dialog.h"
#include "register/ui/search_window.h"

namespace zumiro {

namespace {

/// The search and the desk take turns until the cashier leaves the search.
void takePayments(Desktop& desktop)
{
    TAvansatSearch& search = desktop.window<TAvansatSearch>();
    search.PregatireCautare();
    // Closes the search however the loop is left, by an exception too.
    const auto release = qScopeGuard([&] { search.InchidereCautare(); });
    while (search.CautareROL()) {
        const Id IDGOS = *search.IdGosAles;
        // A failure at the desk is shown and the search comes up again; the household's arrears in
        // the search are then left as they were.
        ui::guarded([&] { search.setArrears(IDGOS, desktop.window<TGospodarieF>().ShowIncasari(IDGOS)); });
    }
}

} // namespace

void wireDesk(Desktop& desktop, TForm3& main)
{
    main.bind("MBut1", [&] { takePayments(desktop); });
    main.bind("Listediverse1", [&] { desktop.window<TFChitAnul>().ShowChitAnulate(); });
    desktop.whenMade<TAvansatSearch>([&](TAvansatSearch& search) {
        search.FaraDebBClick = [&] { takePaymentWithoutDebit(desktop); };
        search.Button1Click = [&] { showHistoryWithoutDebit(desktop); };
    });
}

} // namespace zumiro
