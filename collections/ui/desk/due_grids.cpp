/*
 * Builds the desk's three grids of debts and keeps what is typed in them. setAmounts replaces all
 * the rows, the user then changes them in place, and amounts hands them back with the changes.
 * Typing and double clicks both end in the one handler given to the constructor. An amount still
 * open in a cell is not yet part of the rows, so commitEdit has to come before amounts when money
 * is taken.
 */
#include "collections/ui/desk/due_grids.h"

#include "collections/rules/allocation.h"

#include <QHeaderView>

namespace zumiro {

namespace {

/// The amount stays as typed: a refund beyond the row's credit is refused when it is operated.
template <class Row>
void setAmount(Row& row, Lei typed)
{
    row.ACHITAT = typed;
}

// A zero is shown as an empty cell, and what is typed goes back into NR as a whole number.
template <class Row>
GridColumn<Row> numberColumn()
{
    return GridColumn<Row>("Nr.", 50, &Row::NR, {.blankZero = true})
        .typedAsNumber(10, 0, [](Row& row, Fixed NR) { row.NR = NR.whole(); });
}

// Adds the same two closing columns to every grid, the amount due and the amount paid, so each row
// type needs DEPLATA and ACHITAT.
template <class Row>
Grid<Row>* gridOf(const QString& name, std::vector<GridColumn<Row>> columns)
{
    const CellFormat toPay = {.look = {.background = ui::colour::paleYellow, .bold = true}};
    const CellFormat paid = {.blankZero = true, .look = {.text = ui::colour::maroon, .bold = true}};
    columns.emplace_back("Total de plata", 100, &Row::DEPLATA, toPay);
    columns.push_back(
        GridColumn<Row>("ACHITA", 90, &Row::ACHITAT, paid).typedAsNumber(-6, 0, setAmount<Row>));
    return ui::grid(name, std::move(columns));
}

Grid<TaxDue>* taxGrid()
{
    return gridOf<TaxDue>("SMDBGrid2", {
                                           {"Denumire impozit", 300, &TaxDue::GRUPA},
                                           {"Ramasite", 85, &TaxDue::RAM1},
                                           {"Curent\nValoare initiala", 110, &TaxDue::SUMA},
                                           {"Curent\nBonificatie", 90, &TaxDue::RED1},
                                           {"Curent\nRest de plata", 100, &TaxDue::CUR1},
                                           {"Majorari", 75, &TaxDue::MAJOR1},
                                       });
}

Grid<FeeDue>* feeGrid()
{
    return gridOf<FeeDue>("SMDBGrid1", {
                                           {"Din data", 80, &FeeDue::DINDATA},
                                           {"Denumire creanta", 220, &FeeDue::GRUPA},
                                           numberColumn<FeeDue>(),
                                           {"Explicatii", 175, &FeeDue::DOCJUS},
                                           {"Ramasita", 80, &FeeDue::REST1},
                                           {"Curent", 80, &FeeDue::CUR1},
                                           {"Reducere", 75, &FeeDue::REDUC},
                                       });
}

Grid<DebitDue>* debitGrid()
{
    // Here the name of the levy can be typed over, so amounts may return a GRUPA other than the
    // one set.
    const auto rename = [](DebitDue& debit, const QString& levy) { debit.GRUPA = levy.trimmed(); };
    return gridOf<DebitDue>(
        "SMDBGrid3",
        {
            {"Din data", 80, &DebitDue::DINDATA},
            GridColumn<DebitDue>("Denumire impozit", 200, &DebitDue::GRUPA).typedAsText(60, rename),
            numberColumn<DebitDue>(),
            {"Explicatii", 110, &DebitDue::DOCJUS},
            {"Categoria", 80, &DebitDue::CATEG},
            {"Valoare", 65, &DebitDue::SUMAINI},
            {"Rest de plata", 100, &DebitDue::SUMAC},
            {"Majorari", 75, &DebitDue::MAJOR},
        });
}

// The label is named after the grid, as in SMDBGrid2Title, so the grid must have its name by now.
QLayout* titled(const QString& title, GridView* grid)
{
    QBoxLayout* layout = ui::column(
        {ui::styled(ui::label(grid->objectName() + "Title", title), {.text = ui::colour::navy, .bold = true}),
         ui::grow(grid)});
    layout->setSpacing(2);
    return layout;
}

} // namespace

template <class Row>
void DueGrids::connectGrid(Grid<Row>* grid, const ui::Handler& typed)
{
    grid->onEdit(typed);
    // Double click is left out of the triggers because it fills in the amount below instead of
    // opening the cell.
    grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The handler is captured by value, as the reference may not outlive the constructor.
    ui::on(grid, &QAbstractItemView::doubleClicked, [=] {
        Row row = *grid->current();
        // A double click switches between paying in full and nothing. With 120 due, an amount of 0
        // or 50 becomes 120, and 120 becomes 0.
        setAmount(row, row.ACHITAT == row.DEPLATA ? 0 : row.DEPLATA);
        grid->setRow(grid->position(), row);
        typed();
    });
}

DueGrids::DueGrids(const ui::Handler& typed)
    : SMDBGrid2(taxGrid()), SMDBGrid1(feeGrid()), SMDBGrid3(debitGrid())
{
    // There are never more than four taxes.
    SMDBGrid2->setFixedHeight(SMDBGrid2->horizontalHeader()->sizeHint().height() +
                              4 * SMDBGrid2->verticalHeader()->defaultSectionSize() + 6);
    ui::fill(this, ui::column({titled(" IMPOZITE", SMDBGrid2), ui::grow(titled(" TAXE / AMENZI", SMDBGrid1)),
                               ui::grow(titled(" DEBITE IN TIMPUL ANULUI", SMDBGrid3))}));
    connectGrid(SMDBGrid2, typed);
    connectGrid(SMDBGrid1, typed);
    connectGrid(SMDBGrid3, typed);
}

void DueGrids::setAmounts(const AmountsDue& due)
{
    SMDBGrid2->setRows(due.Ti);
    SMDBGrid1->setRows(due.Tt);
    SMDBGrid3->setRows(due.Td);
    // A grid without rows is disabled, and focusFirst relies on this to pass over it.
    for (GridView* grid : all())
        grid->setEnabled(grid->count() > 0);
}

AmountsDue DueGrids::amounts() const
{
    return {SMDBGrid2->rows(), SMDBGrid1->rows(), SMDBGrid3->rows()};
}

// Reaches all three grids, so the caller need not know which one has a cell open.
void DueGrids::commitEdit()
{
    std::ranges::for_each(all(), &GridView::commitEdit);
}

void DueGrids::cancelEdit()
{
    std::ranges::for_each(all(), &GridView::cancelEdit);
}

void DueGrids::focusFirst()
{
    // Kept in a variable because the iterator found below points into it. The order is that of the
    // screen, from the taxes down. With all grids disabled, the focus stays where it was.
    const auto grids = all();
    if (const auto first = std::ranges::find_if(grids, &GridView::isEnabled); first != grids.end())
        (*first)->setFocus();
}

} // namespace zumiro
