/*
 * Lists a taxpayer's buildings with the tax of each, and handles adding, editing, deleting,
 * buying, selling and printing the calculation sheet. load() turns each stored building into a
 * Line that also carries the kind of taxpayer and the calculated tax, so the columns only read
 * finished values. Handlers that change data first refuse a closed year, then act and reload the
 * grid, and those that still have a building to show select it through reloadAt.
 */
#include "register/ui/window/buildings_page.h"

#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "core/ui/kit/column_bands.h"
#include "platform/base/dates.h"
#include "register/documents/calculation_sheets.h"
#include "register/rules/buildings.h"
#include "register/ui/buildings/building_dialog.h"
#include "register/ui/buildings/transfer_dialogs.h"
#include "register/ui/closed_year.h"

namespace zumiro {
namespace {

/// A dash stands where a value does not apply.
QString dashUnless(bool applies, const QString& text)
{
    // The text is built before the call even when a dash is returned, so callers must pass an
    // expression that works for values that do not apply.
    return applies ? text : "-";
}

} // namespace

std::vector<GridColumn<BuildingsPage::Line>> BuildingsPage::columns()
{
    const CellFormat centred = {.align = Qt::AlignHCenter};
    const CellFormat amount = {.decimals = 2};
    const auto evaluated = [](const Line& line) {
        // Shows an evaluation date only from 31 December six years before the fiscal year: with
        // AnFiscal at 2027, 31.12.2021 still appears and 30.12.2021 becomes a dash.
        return dashUnless(line.DATAEVAL >= QDate(AnFiscal - 6, 12, 31), dateText(line.DATAEVAL));
    };
    // Line extends Pag2, which lets plain columns point straight at Pag2 members. The order
    // matters beyond the display, because the constructor groups these columns by position.
    return {
        {"ID", 50, &Pag2::IDMANUAL},
        {"Adresa", 140, &Pag2::ADRESA},
        {"Data\nintrarii", 84, &Pag2::DATAIN},
        {"Data\niesirii", 84,
         [](const Line& l) { return dashUnless(hasLeftRecords(l), dateText(l.DATAOUT)); }, centred},
        {"Mixta", 30, &Pag2::MIXTA, centred},
        {"Tip", 30, &Pag2::TIPC, centred},
        {"Destinatie", 110, destinationText},
        {"Suprafata\ndesfasurata (mp)", 60, &Pag2::SUPRAFD, amount},
        {"Anul\nterminarii", 50,
         [](const Line& l) { return dashUnless(l.naturalPerson, QString::number(l.ANUL)); }, centred},
        {"Material", 60, [](const Line& l) { return dashUnless(l.naturalPerson, materialText(l)); }},
        {"Cu\nutil.", 34, &Pag2::CUUTIL, centred},
        {"La\nbloc", 34, &Pag2::APT8, centred},
        {"Zona", 30, &Pag2::ZONA, centred},
        {"Rang", 30, &Pag2::RANG, centred},
        {"Valoare\n(P.J.)", 90, &Pag2::VALOAREJR, amount},
        {"Data\nevaluarii", 84, evaluated, centred},
        {"Valoare", 90, &Pag2::VALOAREN, amount},
        {"Activ.\nagr.", 34, &Pag2::ACTAGR, centred},
        {"Valoare\nimpozabila", 96, [](const Line& l) { return l.tax.VALIMPOZ; }, amount},
        {"Impozit", 76, [](const Line& l) { return l.tax.IMPOZIT; }, {.decimals = 2, .look = {.bold = true}}},
    };
}

BuildingsPage::BuildingsPage(Desktop& desktop) : FilePage(desktop, "Pag2")
{
    CladCumpB->setToolTip("Adauga o cladire vanduta de alt ROL.");
    CladVanzB->setToolTip("Vinde cladirea selectata.");
    // The bands give first and last column counted from 0: 2 to 3 are the entry and exit dates, 15
    // to 17 run from the evaluation date to the agricultural mark. Inserting a column in columns()
    // shifts these numbers.
    QWidget* list = ui::withBands(
        SMDBGrid4,
        {{"Evidenta", 2, 3}, {"Clasificare", 4, 6}, {"Rezidentiala", 7, 14}, {"Nerezidentiala", 15, 17}});
    ui::fill(this, ui::column({
                       ui::row({title("Cladiri"), ui::stretch, taxLabel_}),
                       ui::grow(list),
                       ui::row({CladAdd, CladEdit, CladDel, CladCumpB, CladVanzB, ui::stretch, CladFisa}),
                   }));
    SMDBGrid4->setRowLook(
        [](const Line& line) { return hasLeftRecords(line) ? ui::Look{ui::colour::muted} : ui::Look(); });
    SMDBGrid4->onCurrentChange([this] { C1AfterOpen(); });
    SMDBGrid4->onActivate([this] { CladEditClick(); });
}

void BuildingsPage::load(const Gospodar& taxpayer)
{
    const bool person = isNaturalPerson(taxpayer);
    std::vector<Line> lines;
    // The tax is calculated once per building at this point, so a change in the rates shows only
    // after another load.
    for (const Pag2& building : loadBuildings(db(), taxpayer.IDGOS))
        lines.push_back({building, person, CalcImpozitCladire(building, person, settings())});
    SMDBGrid4->setRows(std::move(lines));
}

// Matches on IDCLAD alone, so the argument may hold outdated values; the grid shows what was
// loaded again.
void BuildingsPage::reloadAt(const Pag2& building)
{
    reload();
    SMDBGrid4->locate([&](const Line& line) { return line.IDCLAD == building.IDCLAD; });
}

void BuildingsPage::C1AfterOpen()
{
    const Line* line = SMDBGrid4->current();
    for (QPushButton* button : {CladEdit, CladDel, CladFisa})
        button->setEnabled(line != nullptr);
    // A building that has already left the records cannot be sold, though it can still be edited,
    // deleted or printed.
    CladVanzB->setEnabled(line && !hasLeftRecords(*line));
    taxLabel_->setText(line ? "Impozitul cladirii selectate: " + FormatSuma(line->tax.IMPOZIT) + " lei"
                            : QString());
}

void BuildingsPage::CladAddClick()
{
    if (refusedInClosedYear(settings()))
        return;
    // The empty second argument opens the dialog for a new building, where CladEditClick passes
    // the selected one.
    const auto added = desktop().window<TCladAddF>().ShowCladire(taxpayer(), {});
    if (!added)
        return;
    reloadAt(*added);
    // A building entered in an earlier year calls for a new assessment: with AnFiscal at 2027, a
    // DATAIN in 2026 brings the warning and one in 2027 does not.
    if (added->DATAIN.year() < AnFiscal)
        showWarning("Adaugare Cladire", "Trebuie sa Adaugati ROL-ul la plata!");
}

void BuildingsPage::CladEditClick()
{
    if (refusedInClosedYear(settings()))
        return;
    const Pag2 building = selected();
    // If the dialog gives nothing back, value_or falls back on the copy taken before, so the same
    // building stays selected after the reload.
    reloadAt(desktop().window<TCladAddF>().ShowCladire(taxpayer(), building).value_or(building));
}

void BuildingsPage::CladDelClick()
{
    if (refusedInClosedYear(settings()))
        return;
    if (!askBeforeHarm("Stergere cladire", "Doriti sa stergeti cladirea selectata?"))
        return;
    // guarded() tells whether the deletion went through. The list is reloaded either way, but the
    // success message depends on it.
    const bool deleted = ui::guarded([this] { deleteBuilding(db(), selected()); });
    reload();
    // Selects the last remaining row, as the deleted building can no longer be located.
    SMDBGrid4->setPosition(SMDBGrid4->count() - 1);
    if (deleted)
        showInfo("Stergere cladire", "Cladirea a fost stearsa.\nVa trebui sa Adaugati ROL la plata.");
}

void BuildingsPage::CladFisaClick()
{
    // The sheet is passed as a function, so it is written inside openCalculationSheet and not
    // before the call. No closed year check is made, since printing changes no building.
    openCalculationSheet([this] { return writeBuildingSheet(session(), taxpayer(), selected()); });
}

void BuildingsPage::CladCumpBClick()
{
    if (refusedInClosedYear(settings()))
        return;
    const auto sold = desktop().window<TCladCumpF>().AlegeCladireVanduta();
    if (!sold)
        return;
    // boughtBuilding makes a building for this taxpayer out of the sold one, and addBuilding
    // returns the stored row, whose IDCLAD lets reloadAt select it.
    reloadAt(addBuilding(db(), boughtBuilding(*sold, taxpayer().IDGOS)));
    showInfo("Cumparare Cladire", "\nCladirea a fost adaugata cu succes!");
}

void BuildingsPage::CladVanzBClick()
{
    if (refusedInClosedYear(settings()))
        return;
    const Pag2 building = selected();
    const auto sold = desktop().window<TCladVanzF>().ShowVanzare(building);
    // The list is reloaded even when no sale was made; the original building then stays selected
    // and no message follows.
    reloadAt(sold.value_or(building));
    if (sold)
        showInfo("Vanzare cladire", "\nCladirea a fost marcata ca fiind vanduta.");
}

} // namespace zumiro
