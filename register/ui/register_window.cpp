/*
 * Shows the taxpayer list and the pages of one taxpayer's file in a stack, steered by a navigation
 * list beside it. A click goes through ListView1SelectItem, which has settleChanges deal with
 * unsaved edits before showPage loads the page and brings it forward. The navigation list has a
 * heading without a page, so its rows and the page numbers differ by one below that heading. The
 * assessment and fee buttons also settle changes first, and show a page again when they are done.
 */
#include "register/ui/register_window.h"

#include "core/ui/rights.h"
#include "register/ui/closed_year.h"
#include "register/ui/fees/fee_actions.h"
#include "register/ui/window/arrears_page.h"
#include "register/ui/window/assessment_actions.h"
#include "register/ui/window/buildings_page.h"
#include "register/ui/window/land_pages.h"
#include "register/ui/window/list_page.h"
#include "register/ui/window/other_fees_page.h"
#include "register/ui/window/vehicles_page.h"
#include "register/ui/window/year_debts_page.h"

#include <QListWidget>
#include <QStackedWidget>

namespace zumiro {
namespace {

/// The one item of the navigation list that has no page.
constexpr int headingItem = 1;

} // namespace

// Members are built in the order of their declaration, so the three labels exist before the list
// page receives the callback that writes to them.
TGospodarii::TGospodarii(Desktop& desktop)
    : Dialog(desktop, "Gospodarii", {1240, 680}),
      ListView1(ui::named(new QListWidget, "ListView1")),
      PageControl1(ui::named(new QStackedWidget, "PageControl1")),
      IdentificareP(new TaxpayerListPage(desktop, [this] { showCurrentFile(); }))
{
    setHeading("Gospodarii", Icon::Users);
    for (QLabel* label : {SatLab, NumeLab, ui::label({}, "ROL:"), RolLab}) {
        label->setIndent(label == RolLab ? 0 : 16);
        addToHeading(label);
    }
    addPages();
    setBody(ui::row({ListView1, ui::grow(PageControl1)}));
    addButtons();
    skipOnEnter(ListView1);
    // Connected last, when the pages that the handler switches between are in place.
    ui::on(ListView1, &QListWidget::itemSelectionChanged, [this] { ListView1SelectItem(); });
}

void TGospodarii::addPages()
{
    // The order here fixes the page numbers. The entry without a page must stay at headingItem,
    // the first page must be the list, and the others must be FilePage objects, because showPage
    // casts them without a check. "cladiri", for example, is row 3 of the list and page 2 of the
    // stack.
    const struct {
        const char* caption;
        Icon icon;
        QWidget* page;
    } items[] = {
        {"Identificare gospodarie", Icon::Users, IdentificareP},
        {"   Categorii de taxe", Icon::None, nullptr},
        {"   - teren extravilan", Icon::Land, new ExtravilanPage(desktop())},
        {"   - cladiri", Icon::House, new BuildingsPage(desktop())},
        {"   - teren intravilan", Icon::Land, new IntravilanPage(desktop())},
        {"   - mijloace de transport", Icon::Car, new VehiclesPage(desktop())},
        {"   - alte taxe", Icon::Money, new OtherFeesPage(desktop())},
        {"   - Restante", Icon::History, new ArrearsPage(desktop())},
        {"Taxe si impozite in timpul anului", Icon::Calendar, new YearDebtsPage(desktop())},
    };
    for (const auto& [caption, icon, page] : items) {
        auto* item = new QListWidgetItem(ui::icon(icon), caption, ListView1);
        item->setSizeHint({fontMetrics().horizontalAdvance(caption) + 36, 34});
        if (page)
            PageControl1->addWidget(page);
    }
    QFont bold = font();
    bold.setBold(true);
    ListView1->item(headingItem)->setFont(bold);
    ListView1->item(headingItem)->setForeground(ui::colour::navy);
    // Without flags the heading cannot be selected, so ListView1SelectItem never has to find a
    // page for it.
    ListView1->item(headingItem)->setFlags(Qt::NoItemFlags);

    // The icons would be lost on the usual dark selection.
    QPalette pale = ListView1->palette();
    pale.setColor(QPalette::Highlight, ui::colour::paleBlue.darker(108));
    pale.setColor(QPalette::HighlightedText, ui::colour::navy);
    ListView1->setPalette(pale);
    ListView1->setIconSize({20, 20});
    // Measured after the loop, since the widest entry decides the width.
    ListView1->setFixedWidth(ListView1->sizeHintForColumn(0) + 6);
}

void TGospodarii::addButtons()
{
    addToButtonRow(
        ui::mainButton("AddROLPlataB", "Adauga ROL-ul la plata", Icon::Ok, [this] { AddLaPlata(); }));
    addButton("AddAllPlataB", "Adauga toate &Localitatile la plata", Icon::Users, [this] { AddAllPlata(); });
    addButton("Button1", "Adauga la Alte taxe o cantitate fi&xa", Icon::Table,
              [this] { forLocality(AddAllTaxa2Click); });
    addButton("Button2", "Adauga o taxa la toata lo&calitatea", Icon::Money,
              [this] { forLocality(AddTaxaToti); });
}

void TGospodarii::ShowGospodarii()
{
    if (refusedAtThisLevel(session(), Restricted::Registru))
        return;
    PageControl1->setCurrentIndex(0);
    // If a row was selected, this calls ListView1SelectItem, which returns at once on an empty
    // selection.
    ListView1->selectionModel()->clear();
    IdentificareP->open();
    IdentificareP->setFocus();
    run();
    // Runs once the window has closed, as the counterpart of the open above.
    IdentificareP->release();
}

// In a blocked year edits are dropped without a question. Otherwise the window stays open when the
// user backs out of the question or the page fails to save.
void TGospodarii::reject()
{
    if (settings().AnBlocat && shownPage())
        shownPage()->dropChanges();
    if (settleChanges())
        Dialog::reject();
}

void TGospodarii::showCurrentFile()
{
    const Gospodar* taxpayer = IdentificareP->current();
    SatLab->setText(taxpayer ? taxpayer->SATUL : QString());
    NumeLab->setText(taxpayer ? taxpayer->NUMEP : QString());
    RolLab->setText(taxpayer ? taxpayer->ROL : QString());
}

void TGospodarii::ListView1SelectItem()
{
    if (ListView1->selectedItems().isEmpty())
        return;
    const int item = ListView1->row(ListView1->selectedItems().first());
    const int page = item < headingItem ? item : item - 1;
    // The tests run from left to right, so the user is asked about unsaved changes only when the
    // page would really change and there is a taxpayer to show.
    if (page != PageControl1->currentIndex() && IdentificareP->current() && settleChanges())
        ui::guarded([&] { showPage(page); });
    // Puts the highlight back on the page in view when the switch was refused.
    selectItemOfPage();
}

// Any page above 0 needs a current taxpayer, whose file it loads. Calling this with the page
// already in view loads it afresh, which the button actions rely on.
void TGospodarii::showPage(int page)
{
    if (page > 0)
        static_cast<FilePage*>(PageControl1->widget(page))->IncarcaPagina(*IdentificareP->current());
    PageControl1->setCurrentIndex(page);
    selectItemOfPage();
}

void TGospodarii::selectItemOfPage()
{
    // Without the blocker, setting the row would call ListView1SelectItem again. Page 2 selects
    // row 3, and page 0 selects row 0.
    const QSignalBlocker quietly(ListView1);
    const int page = PageControl1->currentIndex();
    ListView1->setCurrentRow(page < headingItem ? page : page + 1, QItemSelectionModel::ClearAndSelect);
}

FilePage* TGospodarii::shownPage() const
{
    return dynamic_cast<FilePage*>(PageControl1->currentWidget());
}

bool TGospodarii::settleChanges()
{
    FilePage* page = shownPage();
    if (!page || !page->hasUnsavedChanges())
        return true;
    switch (Mesaj("Date nememorate",
                  "Ati facut modificari in pagina si nu le-ati memorat!\nDoriti sa le memorati?",
                  TipMesaj::Atentie, ButoaneMesaj::DaNu)) {
    // A save that fails counts as unsettled, so callers must stop on false just as they do when
    // the question is dismissed.
    case Raspuns::Da: return page->SalveazaPagina();
    case Raspuns::Nu: page->dropChanges(); return true;
    default: return false;
    }
}

void TGospodarii::AddLaPlata()
{
    const Gospodar* taxpayer = IdentificareP->current();
    if (!taxpayer) {
        showError(assessmentTitle, "\nAlegeti mai intai un ROL!");
        return;
    }
    // Edits are settled before the assessment because the page is loaded again at the end.
    if (!settleChanges())
        return;
    if (taxpayer->ROL.isEmpty()) {
        // The list comes forward first, since the message points at its roll filter.
        showPage(0);
        ArataProblema(" nu are Numar de ROL! Apasati Modifica si puneti-i!", IdentificareP->rollFilter());
        return;
    }
    assessOneFile(session(), *taxpayer);
    showPage(PageControl1->currentIndex());
}

void TGospodarii::AddAllPlata()
{
    if (!settleChanges() || !assessEveryFile(session(), IdentificareP->localityFilter()->currentText()))
        return;
    // The list must be in view before goToFirst moves to another taxpayer, or a page would go on
    // showing the file of the previous one.
    showPage(0);
    IdentificareP->goToFirst();
}

/// The action may change the file whose page is shown.
void TGospodarii::forLocality(void (*action)(Desktop&, QComboBox*))
{
    // A closed year is refused before the question about unsaved changes, so nobody is asked to
    // save for an action that cannot run.
    if (refusedInClosedYear(settings()) || !settleChanges())
        return;
    if (IdentificareP->localityFilter()->currentIndex() <= 0) {
        showPage(0); // where the action will point at the filter
    }
    action(desktop(), IdentificareP->localityFilter());
    showPage(PageControl1->currentIndex());
}

} // namespace zumiro
