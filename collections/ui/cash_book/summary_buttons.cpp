/*
 * Runs the receipt summaries that the cash register window offers. A button's handler settles
 * whose receipts are meant, asks for the period through askScope and passes both to showSummary,
 * which does nothing when no period was chosen. What differs between the handlers is mainly the
 * operator rule: the user's own name or the chosen one, everybody, or the mixed rule of the
 * payments list. The service note and the compensations go their own way, the first for its period
 * dialog, the second because an empty result needs a message.
 */
#include "collections/documents/cash_book/summaries.h"
#include "collections/ui/cash_book/register_window.h"
#include "collections/ui/period_dialogs.h"

namespace zumiro {

namespace {

constexpr bool offeringTransfers = true, cashOnly = false;
const QString everyOperator;

} // namespace

QWidget* TFRegCasa::summaryButtons()
{
    // A new summary takes one row here and a handler without arguments. bind_front copies the
    // member pointer, so the buttons do not depend on this local table.
    const struct {
        const char* name;
        const char* caption;
        void (TFRegCasa::*click)();
    } buttons[] = {
        {"BorderouNume", "Incasari - Denumire Cont", &TFRegCasa::BorderouNume},
        {"GrupNrCont", "Chitante - Numar Cont", &TFRegCasa::GrupNrCont},
        {"GrNrChit", "Chitante - Incasator", &TFRegCasa::GrNrChitClick},
        {"ContIncasTot", "Conturi - Incasatori total", &TFRegCasa::ContIncasTot},
        {"ContTot", "Conturi - Totaluri", &TFRegCasa::ContTot},
        {"ListaP", "Lista plati", &TFRegCasa::ListaP},
        {"IncRamB", "Incasari Ramasite", &TFRegCasa::IncRamB},
        {"Button1", "Nota de serviciu", &TFRegCasa::Button1Click},
    };
    std::vector<ui::Item> items;
    for (const auto& button : buttons)
        items.emplace_back(
            ui::button(button.name, button.caption, Icon::None, std::bind_front(button.click, this)));
    items.push_back(ui::stretch);
    return ui::group("  Centralizatoare  ", ui::column(items));
}

QString TFRegCasa::ownOrChosenOperator() const
{
    // Anyone but a supervisor gets their own name, whatever the Casier list shows.
    return isSupervisor() ? chosenOperator() : session().UtilizatorCurent.NUME;
}

// Empty when the period dialog gives no period, and callers must then stop.
std::optional<SummaryScope> TFRegCasa::askScope(const QString& INCANUME, bool offerTransfers)
{
    const auto period = desktop().window<TFAlegePerioada>().AlegePerioada(offerTransfers);
    if (!period)
        return {};
    return SummaryScope{*period, INCANUME, period->ViramInclusiv};
}

void TFRegCasa::showSummary(Summary summary, const std::optional<SummaryScope>& scope,
                            const QString& progress)
{
    if (!scope)
        return;
    // The scope was asked for while the arguments were evaluated, so the counter starts only after
    // the period dialog has closed, and it lives until the summary is done.
    const TContor contor(progress);
    summary(session(), *scope);
}

void TFRegCasa::BorderouNume()
{
    showSummary(showCollectionsByLevy, askScope(ownOrChosenOperator(), offeringTransfers),
                "Creez Centralizatorul...");
}

void TFRegCasa::GrupNrCont()
{
    showSummary(showReceiptsByAccount, askScope(ownOrChosenOperator(), offeringTransfers),
                "Creez Centralizatorul...");
}

void TFRegCasa::GrNrChitClick()
{
    showSummary(showIssuedReceipts, askScope(ownOrChosenOperator(), cashOnly), "Caut chitantele...");
}

void TFRegCasa::ContIncasTot()
{
    // Set before askScope opens the same dialog, so the period starts as the single day shown in
    // the register.
    desktop().window<TFAlegePerioada>().setPeriod({Data0->date(), Data0->date()});
    showSummary(showCollectorTotals, askScope(everyOperator, cashOnly), "Pregatesc centralizatorul ...");
}

void TFRegCasa::ContTot()
{
    showSummary(showBudgetAccountTotals, askScope(everyOperator, offeringTransfers),
                "Pregatesc centralizatorul ...");
}

void TFRegCasa::ListaP()
{
    // A cashier may list the payments of the whole office, but not single out a colleague's.
    const TUtilizator& user = session().UtilizatorCurent;
    // For a cashier, no choice stays no choice and gives the whole office, while any chosen name
    // is replaced by the cashier's own. Other users get exactly what they chose.
    const QString INCANUME = user.EsteCasier() && !chosenOperator().isEmpty() ? user.NUME : chosenOperator();
    showSummary(showCashPayments, askScope(INCANUME, cashOnly), "Generez lista...");
}

void TFRegCasa::IncRamB()
{
    showSummary(showArrearsCollected, askScope(everyOperator, cashOnly), "Generez lista...");
}

void TFRegCasa::Button1Click()
{
    // The note is for one operator, so this is checked before the period is asked for.
    ui::require(!chosenOperator().isEmpty(), Casier, "Alegeti un operator!");
    if (const auto period = desktop().window<TSelPerPF>().CerePerioadaTip(false))
        showServiceNote(session(), {*period, chosenOperator()});
}

void TFRegCasa::CentralizatorNC()
{
    const auto scope = askScope(ownOrChosenOperator(), cashOnly);
    if (!scope)
        return;
    TContor contor("Creez Centralizatorul...");
    const bool found = !showCompensations(session(), *scope).isEmpty();
    // Put away here, as the counter would otherwise last until the end of the function, behind the
    // message.
    contor.AscundeContor();
    if (!found)
        showError("Centralizator N.C.", "Nu aveti nicio Nota Contabila!");
}

} // namespace zumiro
