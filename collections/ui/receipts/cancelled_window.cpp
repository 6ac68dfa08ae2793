/*
 * Shows cancelled receipts in an upper grid and the lines of the current one in a lower grid.
 * ShowChitAnulate() loads them in one go, and moving through the upper grid takes lines already
 * held in memory, without another query. Printing works on the rows of the whole upper grid, not
 * on the selection.
 */
#include "collections/ui/receipts/cancelled_window.h"

#include "collections/store/receipts.h"
#include "collections/ui/receipts/receipt_columns.h"
#include "collections/ui/receipts/receipt_printing.h"

namespace zumiro {

namespace {

Grid<Receipt>* receiptsGrid()
{
    // The number is parsed for sorting, so that 9 comes before 10; compared as text, "10" would
    // come first.
    const auto rollNumber = [](const Receipt& receipt) { return Fixed::parse(receipt.head().ROL); };
    return ui::grid<Receipt>("SMDBGrid1",
                             {
                                 {"Document justificativ", 230, &Receipt::DOCJUS},
                                 {"Localitatea", 130, ofHead(&Chitante::SATUL)},
                                 GridColumn<Receipt>("ROL", 60, ofHead(&Chitante::ROL)).sortedBy(rollNumber),
                                 {"Titular", 220, ofHead(&Chitante::NUMEP)},
                                 {"Operator", 110, ofHead(&Chitante::INCANUME)},
                                 {"Suma", 70, &Receipt::total, {.look = {.bold = true}}},
                             });
}

} // namespace

TFChitAnul::TFChitAnul(Desktop& desktop)
    : Dialog(desktop, "Chitante anulate", {940, 600}),
      SMDBGrid1(receiptsGrid()),
      SMDBGrid2(ui::grid("SMDBGrid2",
                         withAmounts<Chitante>(
                             {{"IDCHIT", 60, &Chitante::IDCHIT}, {"Denumire creanta", 260, &Chitante::GRUPA}},
                             &ReceiptParts::of, {.MAJOREST = "PENR", .MAJOR = "PENA"})))
{
    setHeading(windowTitle(), Icon::Receipt);
    setBody(ui::column({ui::grow(SMDBGrid1, 3), ui::grow(ui::group("Continut chitanta", SMDBGrid2), 2)}));
    addButton("List", "&Listeaza", Icon::Print, [this] {
        ui::require(SMDBGrid1->count() > 0, SMDBGrid1, "Nu aveti ce lista!");
        ListeazaAnulate(session(), SMDBGrid1->rows());
    });
    addCancel("CloseBut", "&Inchide");
    SMDBGrid2->keepRowsShown(receiptLinesShown);

    SMDBGrid1->sortOnTitleClick();
    SMDBGrid1->onCurrentChange([this] {
        const Receipt* receipt = SMDBGrid1->current();
        // current() can be null; the lower grid is then emptied rather than left with the lines of
        // an earlier receipt.
        SMDBGrid2->setRows(receipt ? receipt->lines : std::vector<Chitante>());
    });
}

void TFChitAnul::ShowChitAnulate()
{
    std::vector<Receipt> cancelled = loadCancelledReceipts(db());
    // With nothing to show the window is not opened; the message takes its place, and the grid
    // keeps the rows it had.
    if (cancelled.empty())
        return showInfo(windowTitle(), "Nu exista chitante anulate!");
    SMDBGrid1->sortBy(-1);
    SMDBGrid1->setRows(std::move(cancelled));
    run();
}

} // namespace zumiro
