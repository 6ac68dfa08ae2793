/*
 * Shows the cash register for one day and operator, and lets supervisors add, change and delete
 * manual entries. ShowRegCasa loads all rows into rows_ once. Filtru derives page_ from them, and
 * the grid, the totals and the printed sheet all use page_. After an edit is stored, rows_ is
 * altered to match and Filtru runs again, without another read of the database.
 */
#include "collections/ui/cash_book/register_window.h"

#include "collections/documents/cash_book/cash_sheet.h"
#include "collections/store/cash_book/cash_book.h"
#include "collections/ui/cash_book/entry_dialog.h"

namespace zumiro {

namespace {

QLabel* balanceLabel(const QString& name, const QString& text)
{
    return ui::styled(ui::label(name, text), {.text = ui::colour::navy, .bold = true, .pixels = 15});
}

Grid<RegCasa>* entriesGrid()
{
    return ui::grid<RegCasa>("SMDBGrid2", {
                                              {"Nr. act.", 80, &RegCasa::NR},
                                              {"Explicatii", 280, &RegCasa::DOCJUS},
                                              {"Platit", 80, &RegCasa::PLATIT},
                                              {"Incasat", 80, &RegCasa::INCASAT},
                                              {"Operator", 130, &RegCasa::INCANUME},
                                          });
}

} // namespace

TFRegCasa::TFRegCasa(Desktop& desktop)
    : Dialog(desktop, "Taxe si impozite", {990, 560}),
      Label1(balanceLabel("Label1", "SOLD PRECEDENT : 0")),
      Label3(balanceLabel("Label3", "SOLD DE RAPORTAT : 0")),
      SMDBGrid2(entriesGrid())
{
    setHeading("Registrul de casa", Icon::CashRegister);
    setBody(ui::row({
        ui::grow(ui::column({
            ui::row({"Din data", Data0, "Operator", Casier, ui::stretch, Label1}),
            ui::grow(SMDBGrid2),
            ui::row({"Total incasat", Label7, "   ", "Total platit", Label9, ui::stretch, Label3}),
        })),
        summaryButtons(),
    }));
    // Kept in a local variable because the Enter handler below clicks it; the other two edit
    // buttons are members because manualEntryFor is given them.
    QPushButton* AddOpB = addButton("AddOpB", "Adauga incasare/plata", Icon::Add, [this] { AddOpBClick(); });
    ModiOpB = addButton("ModiOpB", "Modifica incasare/plata", Icon::Edit, [this] { ModiOpBClick(); });
    DelOpB = addButton("DelOpB", "Sterge incasare/plata", Icon::Delete, [this] { DelOpBClick(); });
    // Prints page_, so the sheet has the day and operator chosen on screen.
    addButton("Button2", "Listeaza Registru de casa", Icon::Print,
              [this] { showCashSheet(session(), page_); });
    addCancel("CloseBut", "&Inchide");

    // Bold sets the summary rows, which cannot be edited here, apart from the manual entries.
    SMDBGrid2->setRowLook([](const RegCasa& row) { return ui::Look{.bold = !isManualEntry(row)}; });
    SMDBGrid2->onActivate([this] { ModiOpBClick(); });
    ui::onEnter(SMDBGrid2, [AddOpB] { AddOpB->click(); });
    ui::onChange({Data0, Casier}, [this] { Filtru(); });
}

// Reads everything anew each time the window is shown, which is when entries made on other
// computers appear.
void TFRegCasa::ShowRegCasa()
{
    CashRegisterView view;
    {
        // The inner block ends this object's life once loading is over; otherwise it would last
        // until the window closes, since run comes in the same method.
        const TContor contor("Centralizez chitantele...");
        view = loadCashRegister(db());
    }
    // Set before the operator list is filled, because a change in Casier calls Filtru, which reads
    // rows_.
    rows_ = std::move(view.rows);
    ui::setItems(Casier, QStringList(" * indiferent *") + view.operators);
    Casier->setCurrentIndex(-1);
    // Called outright, since the change handlers may not fire when the date and operator stay as
    // they were.
    Filtru();
    run();
}

// The one place where page_ is made. Whatever alters rows_ must call it afterwards, or the grid,
// the balances and the print would show the old state.
void TFRegCasa::Filtru()
{
    page_ = cashDay(rows_, Data0->date(), chosenOperator());
    SMDBGrid2->setRows(page_.rows);
    Label1->setText("Sold precedent : " + page_.previous.toString());
    Label7->setText(page_.INCASAT.toString());
    Label9->setText(page_.PLATIT.toString());
    Label3->setText("De reportat : " + page_.carried().toString());
}

// Position 0 is the entry for any operator and -1 means nothing is chosen; both give a null text,
// so no operator's name is passed to cashDay.
QString TFRegCasa::chosenOperator() const
{
    return Casier->currentIndex() > 0 ? Casier->currentText() : QString();
}

bool TFRegCasa::isSupervisor() const
{
    const Grad grad = session().UtilizatorCurent.GRAD;
    return grad == Grad::Admin || grad == Grad::OperatorDeRol;
}

void TFRegCasa::AddOpBClick()
{
    if (const auto added = desktop().window<TFAddOper>().AdaugaOperatie("Adaugare Operatiune")) {
        // Goes at the end, as the manual entries follow the summary rows in rows_.
        rows_.push_back(*added);
        showEntry(*added);
    }
}

// Also reached by activating a row in the grid, so the rights and the kind of row are tested in
// manualEntryFor and not left to the state of the button. The changed row takes the old one's
// place in rows_, found by its IDRC, which the dialog does not alter.
void TFRegCasa::ModiOpBClick()
{
    const RegCasa entry = manualEntryFor(ModiOpB, "Nu aveti ce modifica!",
                                         "Nu puteti modifica decat operatiunile introduse manual!");
    if (const auto changed = desktop().window<TFAddOper>().ModificaOperatie(entry)) {
        *std::ranges::find(rows_, entry.IDRC, &RegCasa::IDRC) = *changed;
        showEntry(*changed);
    }
}

void TFRegCasa::DelOpBClick()
{
    const RegCasa entry = manualEntryFor(DelOpB, "Nu aveti ce sterge!", "Nu puteti sterge linia selectata!");
    if (!askBeforeHarm("Stergere Operatiune", "Stergem operatiunea " + entry.DOCJUS + " ?"))
        return;
    // The database comes first: if the deletion throws, the row stays in rows_ and on the screen.
    deleteCashEntry(db(), entry.IDRC);
    std::erase_if(rows_, [&](const RegCasa& row) { return row.IDRC == entry.IDRC; });
    Filtru();
}

// The order of the tests matters. The user's rank comes first, so others get the same answer
// whatever is selected, and the test for no selection must stop the method before row is
// dereferenced. Gives a copy, so the caller still has the entry after Filtru has put new rows in
// the grid.
RegCasa TFRegCasa::manualEntryFor(QWidget* button, const QString& whenNone, const QString& whenSummary)
{
    const RegCasa* row = SMDBGrid2->current();
    ui::require(isSupervisor(), button, "Nu aveti ce cauta aici!");
    ui::require(row != nullptr, SMDBGrid2, whenNone);
    ui::require(isManualEntry(*row), SMDBGrid2, whenSummary);
    return *row;
}

// Filters first, because the grid must hold the new rows before one can be selected. An entry
// dated on another day than Data0 is not on the page, and then no row matches.
void TFRegCasa::showEntry(const RegCasa& entry)
{
    Filtru();
    SMDBGrid2->locate([&](const RegCasa& row) { return row.IDRC == entry.IDRC; });
}

} // namespace zumiro
