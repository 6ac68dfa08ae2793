/*
 * Gives the payment desk its document buttons and binds the roll register, which goes to the
 * printer or to a workbook through one function.
 */
#include "app/wiring/wiring.h"
#include "collections/ui/certificate/desk_documents.h"
#include "collections/ui/desk/payment_desk.h"
#include "enforcement/ui/roll_register.h"

namespace zumiro {

void wireCertificates(Desktop& desktop, TForm3& main)
{
    // Runs when the desk is made, not now. The handlers it sets stay valid after it returns, as
    // desk and desktop are references to objects that live on.
    desktop.whenMade<TGospodarieF>([&](TGospodarieF& desk) {
        desk.PagRolClick = [&] { showStatement(desktop, desk); };
        desk.CertifClick = [&] { CertificatFiscalP(desktop, desk); };
        desk.AvizClick = [&] { ListAvizClick(desktop, desk); };
        desk.AngajamentClick = [&] { AngajListClick(desktop, desk); };
        desk.SistareClick = [&] { Sistareurmarire2Click(desktop, desk); };
    });
    main.bind("RegistruRolListare", [&] { ListareROL(desktop, RollRegisterOutput::Printer); });
    main.bind("RegistruRolExcel", [&] { ListareROL(desktop, RollRegisterOutput::Workbook); });
}

} // namespace zumiro
