/*
 * Lists the receipts of one taxpayer, narrowed by payer and cashier, and lets the user print,
 * correct, cancel or delete them. IncarcaIstoric() loads them into receipts_, FiltruF() copies the
 * matching ones into the upper grid, and FiltreazaDx() follows the current row, showing its lines
 * and setting which buttons can be used. The button handlers use the current row without testing
 * it, so they depend on that last step. After a change the list is read again from the database.
 */
#include "collections/ui/receipts/history_window.h"

#include "collections/store/receipts.h"
#include "collections/ui/receipts/header_dialog.h"
#include "collections/ui/receipts/receipt_columns.h"
#include "collections/ui/receipts/receipt_printing.h"
#include "core/ui/log_done.h"
#include "platform/base/dates.h"

namespace zumiro {

namespace {

Grid<Receipt>* receiptsGrid()
{
    return ui::grid<Receipt>("Cx", {
                                       {"Data", 85, &Receipt::date},
                                       {"Tip", 105, &Receipt::kindName},
                                       {"Seria", 95, ofHead(&Chitante::SERIA)},
                                       {"Nr.", 70, ofHead(&Chitante::NR)},
                                       {"Platitor", 250, ofHead(&Chitante::PLATNUME)},
                                       {"Casier", 150, ofHead(&Chitante::INCANUME)},
                                       {"Suma", 80, &Receipt::total, {.look = {.bold = true}}},
                                   });
}

Grid<Chitante>* contentGrid()
{
    return ui::grid("Dx", withAmounts<Chitante>({{"Denumire creanta", 220, &Chitante::GRUPA},
                                                 {"Explicatii", 130, &Chitante::DENUM}},
                                                &ReceiptParts::of));
}

void fillFilter(QComboBox* filter, const std::vector<Receipt>& receipts, QString Chitante::*column)
{
    QStringList names;
    for (const Receipt& receipt : receipts)
        names << receipt.head().*column;
    names.sort();
    // Filling a list would otherwise call FiltruF() while the other filter may still hold old
    // names. IncarcaIstoric() filters once, after both are filled.
    const QSignalBlocker quiet(filter);
    ui::setItems(filter, {"* indiferent *"});
    UmpleCombo(filter, names);
}

bool passes(const QComboBox* filter, const QString& name)
{
    // Index 0 is "* indiferent *" and -1 means no selection; both let any name through.
    return filter->currentIndex() <= 0 || name.compare(filter->currentText(), Qt::CaseInsensitive) == 0;
}

} // namespace

TFIstoricChit::TFIstoricChit(Desktop& desktop)
    : Dialog(desktop, "Istoric chitante", {960, 620}), Cx(receiptsGrid()), Dx(contentGrid())
{
    setBody(ui::column({
        ui::row({"Platitor", ui::grow(PlatitorF, 3), "Casier", ui::grow(CasierF, 2)}),
        ui::grow(ui::group("Chitante taiate", Cx), 3),
        ui::grow(ui::group("Continut chitanta", Dx), 2),
    }));
    ListChitB = addButton("ListChitB", "Listeaza chitanta", Icon::Print,
                          [this] { ListeazaChitanta(session(), *Cx->current()); });
    ModiChitB = addButton("ModiChitB", "Modifica chitanta", Icon::Edit, [this] { ModiChitBClick(); });
    AnulChitB = addButton("AnulChitB", "Anuleaza chitanta", Icon::Undo, [this] { AnulChitBClick(); });
    DelChitB = addButton("DelChitB", "Sterge chitanta", Icon::Delete, [this] { DelChitBClick(); });
    addCancel("CloseBut", "&Inchide");
    Dx->keepRowsShown(receiptLinesShown);

    Cx->setRowLook([](const Receipt& receipt) {
        return receipt.isCancelled() ? ui::Look{.text = ui::colour::red} : ui::Look();
    });
    Cx->onCurrentChange([this] { FiltreazaDx(); });
    ui::onChange({PlatitorF, CasierF}, [this] { FiltruF(); });
}

bool TFIstoricChit::ShowIstoricChit(const QString& title, Id IDGOS)
{
    setHeading(title, Icon::History);
    taxpayer_ = IDGOS;
    // The flag is a member, so without this reset a cancellation from an earlier showing would be
    // reported again.
    cancelled_ = false;
    IncarcaIstoric();
    Cx->setFocus();
    run();
    // True after at least one cancellation; corrections and deletions do not count.
    return cancelled_;
}

void TFIstoricChit::IncarcaIstoric()
{
    receipts_ = loadReceipts(db(), taxpayer_);
    fillFilter(PlatitorF, receipts_, &Chitante::PLATNUME);
    fillFilter(CasierF, receipts_, &Chitante::INCANUME);
    FiltruF();
}

void TFIstoricChit::reloadAt(Id IDCHIT)
{
    // Reloading replaces the rows and FiltruF() moves to the last one, so the receipt has to be
    // found again by its id.
    IncarcaIstoric();
    Cx->locate([=](const Receipt& receipt) { return receipt.head().IDCHIT == IDCHIT; });
}

void TFIstoricChit::FiltruF()
{
    // Works on the receipts in memory: receipts_ stays whole, and loosening a filter brings rows
    // back without a query.
    std::vector<Receipt> shown;
    std::ranges::copy_if(receipts_, std::back_inserter(shown), [this](const Receipt& receipt) {
        return passes(PlatitorF, receipt.head().PLATNUME) && passes(CasierF, receipt.head().INCANUME);
    });
    // Three matches give row 2, the last one; no match gives -1.
    const int latest = int(shown.size()) - 1;
    Cx->setRows(std::move(shown), latest);
}

void TFIstoricChit::FiltreazaDx()
{
    const Receipt* receipt = Cx->current();
    Dx->setRows(receipt ? receipt->lines : std::vector<Chitante>());

    const TUtilizator& user = session().UtilizatorCurent;
    // While AnBlocat is not set, a receipt that is not cancelled can be cancelled by a cashier but
    // not corrected; a user for whom EsteCasier() is false may do both.
    const bool changeable = receipt && !receipt->isCancelled() && !settings().AnBlocat;
    ListChitB->setEnabled(receipt && receipt->isPrinted());
    ModiChitB->setEnabled(changeable && !user.EsteCasier());
    AnulChitB->setEnabled(changeable);
    // Deleting is offered only to an administrator, and only for a receipt that is already
    // cancelled.
    DelChitB->setVisible(receipt && receipt->isCancelled() && user.EsteAdmin());
}

void TFIstoricChit::ModiChitBClick()
{
    if (desktop().window<TFModiChit>().change(*Cx->current()))
        reloadAt(Cx->current()->head().IDCHIT);
}

void TFIstoricChit::AnulChitBClick()
{
    const TUtilizator& user = session().UtilizatorCurent;
    // Copied because reloading replaces the grid's rows. If the cancelling fails, the copy still
    // holds the receipt as it was, and its id serves for the reload.
    Receipt receipt = *Cx->current();
    // The right to cancel is tested before the question, so the user is not asked to confirm
    // something that would be refused.
    if (!ui::guarded("Anulare Chitanta", [&] { requireMayCancel(receipt, user); }) ||
        !askBeforeHarm("Anulare chitanta", "Anulati chitanta selectata ?"))
        return;

    const bool done = ui::guarded("Anulare", [&] {
        const TContor contor("Anulez chitanta...");
        receipt = cancelReceipt(db(), receipt.head().IDCHIT, user);
    });
    // Bound after the assignment above, so that it refers to the receipt that cancelReceipt()
    // returned.
    const Chitante& head = receipt.head();
    if (done) {
        cancelled_ = true;
        logDone(session(), receipt.isWithoutDebit() ? "FARA" : head.ROL,
                "Anulat Chitanta " + head.SERIA + " nr." + QString::number(head.NR) + " / " +
                    dateText(receipt.date()) + " - " + head.PLATNUME);
        showInfo("Anulare operatiune", "Operatiunea a fost anulata!");
    }
    // Runs after a failure as well, so that the grid shows what the database holds.
    reloadAt(head.IDCHIT);
}

void TFIstoricChit::DelChitBClick()
{
    if (askBeforeHarm("Stergere Chitanta anulata", "Stergeti chitanta anulata?", TipMesaj::Atentie)) {
        deleteCancelledReceipt(db(), Cx->current()->head().IDCHIT);
        // The deleted receipt cannot be found again, so this is a plain reload, which ends on the
        // last row shown.
        IncarcaIstoric();
    }
}

void showHistoryWithoutDebit(Desktop& desktop)
{
    // withoutDebit stands in the place of a taxpayer's id. Whether something was cancelled is not
    // passed on.
    desktop.window<TFIstoricChit>().ShowIstoricChit("FARA DEBIT - Istoric chitante.", withoutDebit);
}

} // namespace zumiro
