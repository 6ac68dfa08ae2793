/*
 * Binds the enforcement entries of the main window and, once the payment desk is made, its
 * enforcement buttons. Menu entries that need a period ask for it first and do nothing without
 * one. The desk's buttons work on the household whose account is open there.
 */
#include "app/wiring/wiring.h"
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/period_dialogs.h"
#include "enforcement/documents/procedure/period_reports.h"
#include "enforcement/ui/procedure/central_register.h"
#include "enforcement/ui/procedure/confirmations.h"
#include "enforcement/ui/procedure/garnishments.h"
#include "enforcement/ui/procedure/note_issuing.h"
#include "enforcement/ui/procedure/taxpayer_register.h"

namespace zumiro {

namespace {

// Serves payment notes and summonses alike; only the kind differs.
void listBorderou(Desktop& desktop, EnforcementKind kind)
{
    if (const auto period = desktop.window<TFAlegePerioada>().AlegePerioada(false))
        showPostalBorderou(desktop.session(), kind, *period);
}

} // namespace

void wireEnforcement(Desktop& desktop, TForm3& main)
{
    main.bind("AddInstiintari", [&] { issueNoteRun(desktop); });
    main.bind("ListeazaBorderouinstiintari1", [&] { listBorderou(desktop, EnforcementKind::PaymentNote); });
    main.bind("SomCentraliz", [&] { desktop.window<TSomTitList>().ArataCentralizator(); });
    main.bind("ListareBorderousomatii1", [&] { listBorderou(desktop, EnforcementKind::Summons); });
    main.bind("F2201ANAF1", [&] { ExportF2201(desktop); });
    main.bind("ConfirmareDebite", [&] { desktop.window<TConfDeb>().ArataConfirmari(); });
    main.bind("Situatiaexecutarilorsilite1", [&] {
        // The dialog's answer carries both the period and the person type, so it is passed on
        // twice.
        if (const auto period = desktop.window<TSelPerPF>().CerePerioadaTip(true))
            SituatieExecutari(desktop.session(), *period, period->TipPF);
    });

    desktop.whenMade<TGospodarieF>([&](TGospodarieF& desk) {
        // The account is read at the click and not here, so the buttons follow the desk from one
        // household to the next.
        const auto showRegister = [&](EnforcementKind kind) {
            desktop.window<TAddInstiintari>().ArataDocumente(kind, desk.account().taxpayer.IDGOS);
        };
        // Copied into each handler, because showRegister is a local of this callback and is gone
        // by the time a button is pressed. What it refers to itself, the desktop and the desk, is
        // still there.
        desk.NoteClick = [showRegister] { showRegister(EnforcementKind::PaymentNote); };
        desk.SomatiiClick = [showRegister] { showRegister(EnforcementKind::Summons); };
        desk.PopririClick = [&] { desktop.window<TPopriri>().ArataPopriri(desk.account().taxpayer); };
        desk.InstiintareClick = [&] { AdaugaFormular1(desktop, desk.account().taxpayer.IDGOS); };
    });
}

} // namespace zumiro
