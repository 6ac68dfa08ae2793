/*
 * Shows two lists of what a file came to owe during the year, fees and fines above and debit
 * documents below. withButtons gives either list its three buttons from a List record, which names
 * the grid, the key member and the functions that do the work. An action is refused in a closed
 * year; otherwise it runs, both lists are read again, and the row concerned is sought by its key.
 */
#include "register/ui/window/year_debts_page.h"

#include "register/store/year_debts.h"
#include "register/ui/closed_year.h"
#include "register/ui/debits/debit_actions.h"
#include "register/ui/fees/fee_actions.h"

namespace zumiro {
namespace {

std::vector<GridColumn<Datorii>> feeColumns()
{
    return {
        {"Categoria", 200, &Datorii::DENUM},
        {"Din data", 84, &Datorii::DINDATA},
        {"Nr.", 56, &Datorii::NR},
        {"Explicatii", 180, &Datorii::DOCJUS},
        {"Curent", 76, &Datorii::SUMA, {.decimals = 2}},
        {"Restant", 76, &Datorii::REST, {.decimals = 2}},
        {"Reduc.", 64, &Datorii::REDUC, {.decimals = 2}},
    };
}

std::vector<GridColumn<Debit>> documentColumns()
{
    return {
        {"Nr.", 56, &Debit::NR},
        {"Din data", 84, &Debit::DINDATA},
        {"Grupa", 230, &Debit::GRUPA},
        {"Tip", 90, &Debit::CATEG},
        {"Suma", 76, &Debit::SUMAINI, {.decimals = 2}},
        {"Explicatii", 180, &Debit::DOCJUS},
    };
}

} // namespace

template <class Row>
ui::Item YearDebtsPage::withButtons(const List<Row>& list)
{
    // Copies `list`, because the records are locals of the constructor and are gone by the time a
    // button is pressed.
    const auto reloadAt = [this, list](std::optional<Id> key) {
        reload();
        // An empty key, as when nothing was added, equals no row's key, so nothing is found. The
        // same holds for the key of a row just deleted.
        list.grid->locate([&](const Row& row) { return row.*list.key == key; });
    };
    const auto onCurrent = [this, list, reloadAt](auto action) {
        return [=, this] {
            if (refusedInClosedYear(settings()))
                return;
            // A copy, since the reload replaces the rows of the grid while the key is still needed
            // to find the row again.
            const Row row = *list.grid->current();
            action(desktop(), row);
            reloadAt(row.*list.key);
        };
    };
    // Captures by reference, which is enough because it is called only before withButtons returns.
    const auto button = [&](const QString& verb, int index, Icon icon, ui::Handler handler) {
        return ui::button(verb + list.buttonStem, list.captions[index], icon, std::move(handler));
    };

    QWidget* add = button("Add", 0, Icon::Add, [=, this] {
        if (!refusedInClosedYear(settings()))
            reloadAt(list.add(desktop(), taxpayer().IDGOS));
    });
    QWidget* change = button("Edit", 1, Icon::Edit, onCurrent(list.change));
    QWidget* remove = button("Del", 2, Icon::Delete, onCurrent(list.remove));
    list.grid->onActivate(onCurrent(list.change));
    // The handlers of both buttons dereference the current row, so the buttons are off while the
    // list is empty.
    list.grid->onCurrentChange([=] {
        change->setEnabled(list.grid->count() > 0);
        remove->setEnabled(list.grid->count() > 0);
    });
    return ui::grow(ui::row({ui::grow(list.grid), ui::column({add, change, remove, ui::stretch})}));
}

YearDebtsPage::YearDebtsPage(Desktop& desktop)
    : FilePage(desktop, "TaxeAn"),
      SMDBGrid1(ui::grid("SMDBGrid1", feeColumns())),
      SMDBGrid2(ui::grid("SMDBGrid2", documentColumns()))
{
    // The letter after & is the keyboard shortcut in Qt. Both lists stand on one page, so their
    // six letters differ: A, M, S here and G, O, T below.
    const List<Datorii> fees = {
        SMDBGrid1,    &Datorii::IDDAT, "TaxaB",     {"&Adauga", "&Modifica", "&Sterge"},
        AddTaxaClick, EditTaxaClick,   DelTaxaClick};
    const List<Debit> documents = {
        SMDBGrid2,   &Debit::IDDEB, "DebB",     {"Adau&ga", "M&odifica", "S&terge"},
        AddDebClick, EditDebClick,  DelDebClick};
    ui::fill(this, ui::column({title(" > Amenzi si taxe"), withButtons(fees),
                               title(" > Debite in timpul anului"), withButtons(documents)}));
}

void YearDebtsPage::load(const Gospodar& taxpayer)
{
    // One read supplies both lists, so they are replaced together or, if it fails, not at all.
    YearDebts debts = loadYearDebts(db(), taxpayer.IDGOS);
    SMDBGrid1->setRows(std::move(debts.fees));
    SMDBGrid2->setRows(std::move(debts.documents));
}

} // namespace zumiro
