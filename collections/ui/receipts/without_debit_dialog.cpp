/*
 * Collects the lines of an operation without debit in a dialog and posts them together.
 * IncasareFaraDebit prepares the fields and runs the dialog, AddRowChit and DelRowChit change the
 * lines, and check() stores the operation and leaves the result in posted_. The grid is the only
 * store of the lines: each change copies its rows, edits the copy and hands it back through
 * showLines. Nothing reaches the database before the user confirms.
 */
#include "collections/ui/receipts/without_debit_dialog.h"

#include "collections/store/posting.h"
#include "collections/ui/receipts/receipt_day.h"
#include "collections/ui/receipts/receipt_printing.h"
#include "core/rules/grouping.h"
#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "core/ui/levy_nomenclator.h"

namespace zumiro {

namespace {

struct OperationKind {
    const char* name;
    const QString& TIP;
    const char* seriesCaption;
};

// The order matters: the index chosen in TipOperatiune is used directly as the index in this
// table.
const OperationKind kinds[] = {
    {"INCASARE NUMERAR", cashReceipt, "Chitanta seria"},
    {"INCASARE PRIN VIRAMENT", bankPayment, "Ordin de plata"},
    {"PLATA", paymentOrder, "O.P. seria"},
};

} // namespace

TFFaraDebit::TFFaraDebit(Desktop& desktop) : Dialog(desktop, "Operatiuni fara debit", {900, 640})
{
    for (const OperationKind& kind : kinds)
        TipOperatiune->addItem(kind.name);
    layOut();
    addButton("Button2", "Coduri clasificare", Icon::List, [this] {
        if (this->desktop().window<TFClasificare>().ArataNomenclator())
            fillLevies();
    });
    addConfirm("MemoBut", "&Opereaza");
    addCancel();
    askBeforeDroppingTyping();

    for (QWidget* control : std::initializer_list<QWidget*>{PersFiz, PersJur, SMDBGrid1})
        skipOnEnter(control);
    ui::onChange(TipOperatiune, [this] { TipOperatiuneChange(); });
    // Each change of the holder's name overwrites Platitor, so a different payer has to be typed
    // after the name.
    ui::onChange(NUMEP, [this] { Platitor->setText(NUMEP->text()); });
    // Enter after an amount adds its line; with no amount left to add, it ends the receipt.
    ui::onEnter(Suma, [this] { Suma->text().isEmpty() ? confirm() : AddRow->click(); });
}

void TFFaraDebit::layOut()
{
    setHeading(windowTitle(), Icon::Money);
    addToHeading(ui::styled(ui::label("TotalCaption", "TOTAL"), {.bold = true, .pixels = 16}));
    addToHeading(TotalL);
    setBody(ui::column({
        ui::row({"Tipul operatiunii", TipOperatiune, ui::stretch, Label4, ChitSeria, "nr.", ChitNr,
                 "din data", DataOperatiune}),
        ui::group("Contribuabilul",
                  ui::table({
                      {"Titular", NUMEP, "C.N.P. / C.F.", CNP},
                      {"Strada", Strada, "Adresa", Adresa},
                      {"Platitor", Platitor, "Tip persoana", ui::row({PersFiz, PersJur, ui::stretch})},
                  })),
        ui::row({ui::grow(ui::above("Contul", Grupa)), ui::grow(ui::above("Detalii", Explic)),
                 ui::above("SUMA", ui::row({Suma, "lei"}))}),
        ui::row({ui::stretch, AddRow, DelRow}),
        ui::grow(ui::group("Continut chitanta", SMDBGrid1)),
    }));
}

std::optional<Receipt> TFFaraDebit::IncasareFaraDebit(const ReceiptHolder& holder)
{
    // The window is used again, so the previous result must go first; otherwise a cancelled dialog
    // would return the receipt of an earlier use.
    posted_.reset();
    fillLevies();
    Explic->clear();
    Suma->clear();
    NUMEP->setText(holder.NUMEP);
    // Set here too, because an unchanged NUMEP may raise no change signal, and Platitor would then
    // keep the payer typed last time.
    Platitor->setText(holder.NUMEP);
    CNP->setText(holder.CNP);
    Strada->setText(holder.STRADA);
    Adresa->setText(holder.ADRESA);
    (holder.naturalPerson ? PersFiz : PersJur)->setChecked(true);
    // The kind is kept from the previous use, but its next number may have moved on, so number and
    // series are read again.
    TipOperatiuneChange();
    showLines({});
    run();
    return posted_;
}

void TFFaraDebit::fillLevies()
{
    ui::setItems(Grupa, levyNames(db(), Levies::FeesAndFines));
}

void TFFaraDebit::TipOperatiuneChange()
{
    // Cash takes series and number from the current user's receipts, a payment order takes only a
    // number, and a bank payment starts with an empty number for the user to fill. The number of a
    // cash receipt cannot be edited.
    const OperationKind& kind = kinds[TipOperatiune->currentIndex()];
    ReceiptNumber next;
    if (kind.TIP == cashReceipt)
        next = nextCashReceipt(db(), session().UtilizatorCurent);
    else if (kind.TIP == paymentOrder)
        next.NR = nextPaymentOrder(db());

    proposedNumber_ = kind.TIP == bankPayment ? QString() : QString::number(next.NR);
    Label4->setText(kind.seriesCaption);
    ChitSeria->setText(next.SERIA);
    ChitNr->setText(proposedNumber_);
    ChitNr->setEnabled(kind.TIP != cashReceipt);
}

ReceiptHolder TFFaraDebit::typedHolder() const
{
    return {CurataSpatii(NUMEP->text()),  CNP->text(),          CurataSpatii(Strada->text()),
            CurataSpatii(Adresa->text()), PersFiz->isChecked(), CurataSpatii(Platitor->text())};
}

// Every change of the lines must pass through here, since the total and both buttons follow from
// them. A disabled button ignores click(), so Enter in Suma cannot exceed printedReceiptLines
// either. DelRow is enabled only when there are lines, which DelRowChit relies on when it erases
// at the grid's position.
void TFFaraDebit::showLines(std::vector<LineWithoutDebit> lines)
{
    TotalL->setText(sumOf(lines, &LineWithoutDebit::amount).toString());
    AddRow->setEnabled(lines.size() < printedReceiptLines);
    DelRow->setEnabled(!lines.empty());
    // Taken before the lines are moved away. The newest line becomes the current one: 3 lines give
    // 2, and an empty receipt gives -1.
    const int last = int(lines.size()) - 1;
    SMDBGrid1->setRows(std::move(lines), last);
}

void TFFaraDebit::AddRowChit()
{
    ui::requireFinishedTyping(*Suma);
    ui::require(Grupa->currentIndex() >= 0, Grupa, "Nu ati ales grupa!");
    ui::require(Suma->whole() > 0, Suma, "Nu ati trecut suma!");
    const QDate day = DataOperatiune->date();
    // The refusal of a closed day is passed on through ui::require so that it is tied to the date
    // field, like the other checks.
    try {
        requireOpenDay(db(), day);
    } catch (const Error& refused) {
        ui::require(false, DataOperatiune, refused.message());
    }
    std::vector<LineWithoutDebit> lines = SMDBGrid1->rows();
    // The day is copied into the line, so a later change of DataOperatiune affects only lines
    // added after it.
    lines.push_back({typedHolder(), day, Grupa->currentText(), Explic->text(), Suma->whole()});
    showLines(std::move(lines));
    Explic->clear();
    Suma->clear();
    Grupa->setFocus();
}

void TFFaraDebit::DelRowChit()
{
    if (!askBeforeHarm("Stergere linie", "Doriti sa stergeti linia selectata de pe chitanta?"))
        return;
    std::vector<LineWithoutDebit> lines = SMDBGrid1->rows();
    lines.erase(lines.begin() + SMDBGrid1->position());
    showLines(std::move(lines));
}

// Runs the checks in order, the backdating question after the fields are found good and the
// posting last. Where it returns false, posted_ stays empty and the lines remain in the grid.
bool TFFaraDebit::check()
{
    ui::require(SMDBGrid1->count() > 0, SMDBGrid1, "Nu aveti nimic pe chitanta!");
    const ReceiptHolder holder = typedHolder();
    const auto problem = problemOf(holder);
    ui::require(problem != HolderProblem::NoName, NUMEP, "Nu ati specificat Titularul!");
    ui::require(problem != HolderProblem::WrongCode, CNP, "C.N.P. incorect!");
    ui::require(problem != HolderProblem::NoPayer, Platitor, "Lipseste numele platitorului!");
    ui::require(problem != HolderProblem::ReservedPayer, Platitor, reservedPayerProblem);

    // NR is set only when the user changed the proposal: with "125" proposed, leaving 125 keeps NR
    // at its default, while typing 130 sets it to 130.
    OperationWithoutDebit operation{kinds[TipOperatiune->currentIndex()].TIP, {}, holder, SMDBGrid1->rows()};
    if (ChitNr->text() != proposedNumber_)
        operation.NR = ChitNr->whole();
    // Lines may bear different days, so the earliest decides: with lines of the 10th and the 12th,
    // the question is about the 10th. The minimum needs at least one line, which the first check
    // ensures.
    if (operation.TIP == cashReceipt &&
        !mayDateCashReceipt(std::ranges::min(operation.lines, {}, &LineWithoutDebit::DATAI).DATAI,
                            DataOperatiune))
        return false;
    try {
        posted_ = postWithoutDebit(db(), operation, session().UtilizatorCurent);
    } catch (const NumberInUse& used) {
        showError("Verificare de dubluri", used.message());
        return false;
    }
    return true;
}

void takePaymentWithoutDebit(Desktop& desktop, const ReceiptHolder& holder)
{
    // No receipt comes back when nothing was stored, and then nothing is shown. Only cash receipts
    // are printed; the other kinds get a message.
    const std::optional<Receipt> receipt = desktop.window<TFFaraDebit>().IncasareFaraDebit(holder);
    if (receipt && receipt->head().TIP == cashReceipt)
        ListeazaChitanta(desktop.session(), *receipt);
    else if (receipt)
        showInfo("Ordin de plata", "Ordinul de plata a fost memorat!");
}

} // namespace zumiro
