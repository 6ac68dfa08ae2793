/*
 * Takes a taxpayer's payments against the debts shown in the grids. ShowIncasari sets the account,
 * and CalcOm reads it again and works out what is due on the chosen date. Typed amounts update the
 * receipt's total, and the confirm button leads through check to OperButClick, which allocates the
 * money, asks for confirmation and posts the receipt. The account and the grids are shared by all
 * the actions, so one that changes the debts calls CalcOm afterwards, which also discards the
 * amounts typed so far.
 */
#include "collections/ui/desk/payment_desk.h"

#include "collections/store/accounts.h"
#include "collections/store/posting.h"
#include "collections/ui/desk/debit_details_window.h"
#include "collections/ui/desk/due_grids.h"
#include "collections/ui/desk/taxpayer_card.h"
#include "collections/ui/receipts/confirmation_dialog.h"
#include "collections/ui/receipts/history_window.h"
#include "collections/ui/receipts/receipt_printing.h"
#include "collections/ui/receipts/without_debit_dialog.h"
#include "core/rules/taxes.h"
#include "core/ui/log_done.h"
#include "platform/os/clock.h"
#include "register/store/fees.h"
#include "register/ui/fees/fee_dialog.h"
#include "register/ui/vehicles/vehicle_register.h"

namespace zumiro {

TGospodarieF::TGospodarieF(Desktop& desktop)
    : Dialog(desktop, "Incasari", {1240, 690}),
      NumePL(ui::named(setHeading({}, Icon::User), "NumePL")),
      card_(new TaxpayerCard),
      grids_(new DueGrids([this] { showTyped(); }))
{
    addToHeading(ROLL);
    setBody(ui::column({card_, ui::grow(ui::row({ui::grow(grids_), makeButtons()}))}));
    makeMenus();
    makeFooter();

    LaData->setMaximumDate(UltimaZiAn());
    skipOnEnter(LaData);
    ui::onEnter(LaData, [this] { grids_->focusFirst(); });
    // Connected after the limit is set, so that a date moved by the limit does not start a
    // calculation before there is an account.
    ui::onChange(LaData, [this] { CalcOm(); });
}

QLayout* TGospodarieF::makeButtons()
{
    AddTaxaB = ui::button("AddTaxaB", "Adauga o taxa/amenda", Icon::Add, [this] { AddTaxaClick(); });
    CertifBut = ui::button("CertifBut", "Certificat Fiscal", Icon::Certificate, [this] { CertifClick(); });
    FaraDebB = ui::button("FaraDebB", "Incasari fara debit", Icon::Money, [this] { FaraDebClick(); });
    // The account is read at the click, not when the button is made, so one button serves every
    // taxpayer shown later.
    const auto showDetails = [this] {
        desktop().window<TFDetaliiDebite>().ShowDetaliiDebite(account_.taxpayer.NUMEP + " - detalii debite",
                                                              account_.taxpayer.IDGOS);
    };
    const auto showVehicles = [this] {
        desktop().window<TDetAutoF>().ShowAuto(account_.taxpayer.IDGOS, false);
    };
    return ui::column({
        AddTaxaB,
        ui::button("IstClickB", "&Istoric chitante", Icon::History, [this] { IstClick(); }),
        ui::button("DetaliiDeb", "&Detalii debite", Icon::List, showDetails),
        ui::button("DetaliiAutoB", "Detalii auto", Icon::Car, showVehicles),
        ui::button("PagRolB", "Pagina de &ROL", Icon::Book, [this] { PagRolClick(); }),
        ui::stretch,
        CertifBut,
        SomBut,
        AlteForm,
        ui::stretch,
        FaraDebB,
        ui::button("Button1", "Istoric chitante fara debit", Icon::History,
                   [this] { showHistoryWithoutDebit(desktop()); }),
    });
}

void TGospodarieF::makeMenus()
{
    QMenu* enforcement = ui::dropDownMenu(SomBut);
    ui::addEntry(enforcement, "Note", "Note de plata", [this] { NoteClick(); });
    ui::addEntry(enforcement, "Somatii", "Somatii / Titlu executorii", [this] {
        // ExportDatorii pairs the amounts in the grids with today's date, so grids left on another
        // day would give it penalties that do not match. Going back to today discards what was
        // typed.
        goToToday();
        SomatiiClick();
    });
    ui::addEntry(enforcement, "Popriri", "Popriri", [this] {
        goToToday();
        PopririClick();
    });
    ui::addEntry(enforcement, "Sistare", "Sistare urmarire", [this] { SistareClick(); });

    QMenu* letters = ui::dropDownMenu(AlteForm);
    ui::addEntry(letters, "Instiintare", "Instiintare de plata", [this] { InstiintareClick(); });
    ui::addEntry(letters, "Aviz", "Aviz de inspectie fiscala", [this] { AvizClick(); });
    ui::addEntry(letters, "Angajament", "Angajament de plata", [this] { AngajamentClick(); });
}

void TGospodarieF::makeFooter()
{
    ui::setLook(TotPlata1, {.text = ui::colour::navy, .bold = true, .pixels = 22});
    ui::setLook(TotalAchitatL, {.text = ui::colour::maroon, .bold = true, .pixels = 22});
    TotPlata1->setMinimumWidth(120);
    addToButtonRow(
        ui::panel("Totals", ui::row({"Data calcularii", LaData, ui::sized(new QWidget, 40), "Total datorie",
                                     TotPlata1, "Valoare chitanta", TotalAchitatL})));
    OperBut = addConfirm("OperBut", "&OPEREAZA");
    addCancel("CloseBut", "Inchide");
}

// Shows the desk until it is closed and returns the arrears of the last calculation, so payments
// made meanwhile are taken into account.
Lei TGospodarieF::ShowIncasari(Id IDGOS)
{
    // Only the identifier is set; CalcOm loads the rest by it.
    account_ = {{.IDGOS = IDGOS}};
    goToToday();

    // In a blocked year the desk can still be consulted: two buttons disappear, among them the one
    // that takes payments, and three are greyed.
    const bool openYear = !settings().AnBlocat;
    for (QPushButton* button : {OperBut, AddTaxaB})
        button->setVisible(openYear);
    for (QPushButton* button : {SomBut, CertifBut, FaraDebB})
        button->setEnabled(openYear);

    // Comes after the calculation, which decides which grids are enabled.
    grids_->focusFirst();
    run();
    // A cell left open must not carry its text over to the next taxpayer.
    grids_->cancelEdit();
    return arrears_;
}

void TGospodarieF::goToToday()
{
    {
        // Changing the date would run CalcOm by itself, and the call below would repeat it. That
        // call is needed all the same, since setting the date already shown signals nothing.
        const QSignalBlocker once(LaData);
        // With the limit at 31 December and the clock already in January, the date stays at 31
        // December.
        LaData->setDate(std::min(os::today(), UltimaZiAn()));
    }
    CalcOm();
}

void TGospodarieF::CalcOm()
{
    // Declared before the guard, which reads it on leaving the function. Until the calculation
    // succeeds it is empty, and that is what the grids then show.
    AmountsDue due;
    // Should the reading fail, no old amounts are left to take money on.
    const auto display = qScopeGuard([&] {
        grids_->setAmounts(due);
        TotPlata1->setText(due.total().toString());
        showTyped();
    });
    // If loading throws, account_ keeps its identifier and a later call can try again.
    account_ = loadAccount(db(), account_.taxpayer.IDGOS);
    due = CalcGrilePlata(account_, date(), settings());
    arrears_ = due.arrears();
    NumePL->setText(account_.taxpayer.NUMEP);
    ROLL->setText("ROL: " + account_.taxpayer.ROL);
    card_->display(account_.taxpayer, settings().FaraMajorari);
}

AmountsDue TGospodarieF::grids() const
{
    return grids_->amounts();
}

OverdueDebts TGospodarieF::ExportDatorii() const
{
    // The qualifier is needed because the member of the same name hides the free function.
    return zumiro::ExportDatorii(account_, grids(), os::today());
}

void TGospodarieF::showTyped()
{
    TotalAchitatL->setText(grids().SumaAchitata().toString());
}

// Answers false even after a successful payment, so that the desk stays open for the next one.
// Closing it is left to the other button.
bool TGospodarieF::check()
{
    ui::guarded("Operare", [this] { OperButClick(); });
    grids_->focusFirst();
    return false;
}

void TGospodarieF::OperButClick()
{
    // Brings in the amount still being typed, which the allocation would otherwise miss.
    grids_->commitEdit();
    Allocation allocation = allocate(account_, grids(), date(), settings());
    // "Data calcularii" shows what is due on any day of the year, but money is taken on a day that has
    // come: ahead, the allocation would charge penalties not yet owed.
    requireOpenDay(db(), date());
    // Empty when the receipt was not confirmed; nothing is posted then, and the typed amounts
    // remain.
    const std::optional<Posting> posting =
        desktop().window<TChitantaF>().ConfirmaChitanta(account_, std::move(allocation), date());
    try {
        if (posting)
            post(*posting);
    } catch (const AccountChanged&) {
        // The debts shown are out of date, so they are read again before the error goes on to
        // check, where it is reported.
        CalcOm();
        throw;
    }
}

void TGospodarieF::post(const Posting& posting)
{
    const Receipt receipt = postReceipt(db(), posting, session().UtilizatorCurent);
    const Chitante& head = receipt.head();
    logDone(session(), head.ROL,
            "Operat " + (head.TIP == cashReceipt ? "Chitanta" : head.TIP) + " nr." +
                QString::number(head.NR));
    ListeazaChitanta(session(), receipt);
    // The receipt is stored by now. A failure to refresh is therefore reported under a title that
    // says so, and not as a failed payment, which could lead to taking the money twice.
    ui::guarded("Chitanta a fost memorata", [this] { CalcOm(); });
}

void TGospodarieF::AddTaxaClick()
{
    TFTaxe& dialog = desktop().window<TFTaxe>();
    dialog.ResetTaxa();
    if (!dialog.ShowTaxa("Adaugare Taxa / Amenda"))
        return;
    FeeEntry fee = dialog.entry();
    // Worked out from the entry as typed, and needed before the fee is stored.
    fee.REDUCP = reductionPercent(fee);
    addFee(db(), account_.taxpayer.IDGOS, fee);
    CalcOm();
}

void TGospodarieF::IstClick()
{
    const Gospodar& taxpayer = account_.taxpayer;
    // Recalculates only if the history answers true; otherwise the amounts already typed are left
    // alone.
    if (desktop().window<TFIstoricChit>().ShowIstoricChit(taxpayer.NUMEP + " - Istoric chitante.",
                                                          taxpayer.IDGOS))
        CalcOm();
}

void TGospodarieF::FaraDebClick()
{
    const Gospodar& taxpayer = account_.taxpayer;
    // No calculation follows, so what was typed in the grids is still there afterwards.
    takePaymentWithoutDebit(desktop(), {taxpayer.NUMEP, taxpayer.CNP, taxpayer.STRADA, taxpayer.ADRESA,
                                        isNaturalPerson(taxpayer)});
}

} // namespace zumiro
