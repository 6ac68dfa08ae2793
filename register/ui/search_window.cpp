/*
 * Lets the user find a taxpayer by narrowing a list that is loaded once and then searched in
 * memory. A change in a search field calls Filtrare, which asks list_ for the matching entries and
 * gives them to the grid. TableSort orders list_ and filters again, and CautareROL uses it to fill
 * the grid each time the window opens. The grid works with pointers to entries, so the list has to
 * outlive its rows.
 */
#include "register/ui/search_window.h"

#include "core/rules/texts.h"
#include "register/store/search.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace zumiro {
namespace {

// Makes a column reader from a pointer to a member. The entries hold views of text, so toString
// makes the copy that the cell shows.
auto shown(QStringView SearchEntry::*text)
{
    return [text](const SearchEntry* entry) { return (entry->*text).toString(); };
}

// The columns must keep the order of the SearchOrder values, because a click on a title casts the
// column number straight to SearchOrder.
Grid<const SearchEntry*>* taxpayerGrid()
{
    return ui::grid<const SearchEntry*>(
        "SMDBGrid1", {
                         {"Localitatea", 130, shown(&SearchEntry::SATUL)},
                         {"ROL", 60, shown(&SearchEntry::ROL), {.align = Qt::AlignRight}},
                         {"Numele si prenumele", 230, shown(&SearchEntry::NUMEP), {.look = {.bold = true}}},
                         {"CNP", 120, shown(&SearchEntry::CNP)},
                         {"Strada", 140, shown(&SearchEntry::STRADA)},
                         {"Adresa", 100, shown(&SearchEntry::ADRESA)},
                         {"Forma juridica", 80, shown(&SearchEntry::TIP)},
                         {"Restanta", 80, &SearchEntry::TDATOR, {.look = {.text = ui::colour::maroon}}},
                     });
}

/// The first item of a list stands for any.
QString chosenIn(const QComboBox* list)
{
    // Index 0, such as "* indiferent *", and no selection at all both give an empty string, which
    // sets no condition.
    return list->currentIndex() > 0 ? list->currentText() : QString();
}

bool typesLetter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // The test for empty text has to come before front, because keys such as the arrows carry no
    // text.
    return !shortcut && !key->text().isEmpty() && key->text().front().isLetter();
}

} // namespace

TAvansatSearch::TAvansatSearch(Desktop& desktop)
    : Dialog(desktop, "Incasari", {1040, 680}), SMDBGrid1(taxpayerGrid())
{
    ROL->clear();
    layOut();
    connectControls();
}

void TAvansatSearch::layOut()
{
    setHeading("Alegere ROL", Icon::Search);
    QGridLayout* fields = ui::table({
        {ui::grow(ui::above("Localitate", Satul), 2), ui::grow(ui::above("Nume si prenume", NumeP), 3),
         ui::above("CNP", CNP), ui::above("ROL", ROL)},
        {ui::above("Strada", Strada), ui::above("Adresa", Adresa), ui::above("Forma jurid.", TIP)},
        {KeepSearch, AdresaExacta},
    });
    setBody(ui::column({ui::group("Cautare dupa", fields), ui::grow(SMDBGrid1)}));
    FaraDebB = addButton("FaraDebB", "Incasari fara debit", Icon::Money, [this] { FaraDebBClick(); });
    addButton("Button1", "Istoric chitante fara debit", Icon::History, [this] { Button1Click(); });
    addConfirm("AlesBut", "&Am ales ROL-ul");
}

void TAvansatSearch::connectControls()
{
    // KeepSearch is absent here because it does not affect which entries match. It only takes part
    // in the Enter handling below.
    ui::onChange({Satul, NumeP, CNP, ROL, Strada, Adresa, TIP, AdresaExacta}, [this] { Filtrare(); });
    for (QWidget* field : std::initializer_list<QWidget*>{Satul, NumeP, CNP, ROL, Strada, Adresa, TIP,
                                                          AdresaExacta, KeepSearch}) {
        ui::onEnter(field, [this] {
            if (SMDBGrid1->count() > 0)
                confirm();
        });
    }
    ROL->installEventFilter(this);

    ui::onEnter(SMDBGrid1, [this] { confirm(); });
    SMDBGrid1->onActivate([this] { confirm(); });
    SMDBGrid1->steerFrom({NumeP, CNP, ROL, Adresa});
    SMDBGrid1->onTitleClick([this](int column) { TableSort(static_cast<SearchOrder>(column)); });
}

void TAvansatSearch::PregatireCautare()
{
    InchidereCautare();
    TContor contor;
    list_ = loadSearchList(db(), contor);

    // Filling the lists emits change signals, and Filtrare ignores them until this guard goes out
    // of scope.
    const QScopedValueRollback quiet(resetting_, true);
    ui::setItems(Satul, {anyLocality});
    UmpleCombo(Satul, list_.localities());
    ui::setItems(Strada, QStringList(anyLocality) + list_.streets());
    IdGosAles.reset();
}

bool TAvansatSearch::CautareROL()
{
    if (!KeepSearch->isChecked()) {
        // The guard ends with this block, before TableSort, so clearing the fields costs one
        // filtering instead of one for each field.
        const QScopedValueRollback quiet(resetting_, true);
        SatulAles.clear();
        RolAles.clear();
        for (QLineEdit* field : std::initializer_list<QLineEdit*>{NumeP, ROL, CNP, Adresa})
            field->clear();
        Strada->setCurrentIndex(0);
    }
    FaraDebB->setVisible(!settings().AnBlocat);
    TableSort(SearchOrder::Name);
    // The first row is the fallback, and the taxpayer chosen last in this cycle takes precedence.
    SMDBGrid1->setPosition(0);
    if (IdGosAles)
        locate(*IdGosAles);
    ROL->setFocus();
    if (!run())
        return false;

    // By now check has required a current row, so there is an entry behind both dereferences.
    const SearchEntry& chosen = **SMDBGrid1->current();
    // Copied out of the views, so the chosen texts remain after InchidereCautare drops the list.
    SatulAles = chosen.SATUL.toString();
    RolAles = chosen.ROL.toString();
    IdGosAles = chosen.IDGOS;
    return true;
}

void TAvansatSearch::InchidereCautare()
{
    // The rows go first because they point to entries of the list that is dropped next.
    SMDBGrid1->setRows({});
    list_ = {};
}

bool TAvansatSearch::check()
{
    ui::require(SMDBGrid1->current(), SMDBGrid1, "Nu ati ales nimic!");
    return true;
}

/// The window opens on the roll number. Whoever starts there with a letter is typing a name.
bool TAvansatSearch::eventFilter(QObject* watched, QEvent* event)
{
    // The texts are equal when the field is empty or wholly selected, that is, when the letter
    // would replace everything. With "12" typed and nothing selected, the letter stays with the
    // roll field.
    if (watched != ROL || !typesLetter(event) || ROL->text() != ROL->selectedText())
        return Dialog::eventFilter(watched, event);
    ROL->clear();
    // With the Tab reason a line edit selects its whole text, so the letter sent next replaces an
    // old name. Returning true keeps the roll field from handling the same key.
    NumeP->setFocus(Qt::TabFocusReason);
    QCoreApplication::sendEvent(NumeP, event);
    return true;
}

void TAvansatSearch::Filtrare()
{
    if (resetting_)
        return;
    SMDBGrid1->setRows(list_.find({
        .locality = chosenIn(Satul),
        .namePart = NumeP->text(),
        .codeStart = CNP->text(),
        .roll = ROL->text(),
        .street = chosenIn(Strada),
        .address = Adresa->text(),
        .exactAddress = AdresaExacta->isChecked(),
        .personType = chosenIn(TIP),
    }));
}

void TAvansatSearch::TableSort(SearchOrder order)
{
    const SearchEntry* current = SMDBGrid1->current() ? *SMDBGrid1->current() : nullptr;
    // Orders the list and not the grid, so Filtrare must follow to hand over the rows in their new
    // order.
    list_.sortBy(order);
    SMDBGrid1->horizontalHeader()->setSortIndicatorShown(true);
    SMDBGrid1->horizontalHeader()->setSortIndicator(static_cast<int>(order), Qt::AscendingOrder);
    Filtrare();
    if (current)
        locate(current->IDGOS);
}

void TAvansatSearch::locate(Id IDGOS)
{
    SMDBGrid1->locate([IDGOS](const SearchEntry* entry) { return entry->IDGOS == IDGOS; });
}

} // namespace zumiro
