/*
 * Lets the user pick one borderou and a period. AlegeBorderou totals all the entries, fills the
 * grid and runs the dialog; a double choice is impossible, as the answer is the grid's current row
 * together with the two dates.
 */
#include "enforcement/ui/borderou_chooser.h"

#include "enforcement/store/rolls/roll_sources.h"
#include "platform/os/clock.h"

namespace zumiro {

namespace {

std::vector<GridColumn<BorderouTotal>> columns()
{
    const CellFormat centred{.blankZero = true, .align = Qt::AlignCenter};
    const auto type = [](const BorderouTotal& row) {
        return QString(row.TIP == BorderouType::BD ? "BD" : "BS");
    };
    return {{"TIP", 60, type, centred},
            {"Numar borderou", 130, [](const BorderouTotal& row) { return Fixed(row.NR); }, centred},
            {"Valoare totala", 130, &BorderouTotal::SUMA}};
}

} // namespace

TBordSelect::TBordSelect(Desktop& desktop)
    : Dialog(desktop, "Borderouri", {480, 500}), SMDBGrid1(ui::grid<BorderouTotal>("SMDBGrid1", columns()))
{
    setHeading("Alegeti Borderoul dorit", Icon::List);
    setBody(ui::column({SMDBGrid1, ui::row({"Perioada de afisat", DeLa, "-", PanaLa, ui::stretch})}));
    addConfirm("MemoBut", "Am ales");
    addCancel();
    SMDBGrid1->onActivate([this] { confirm(); });
    // Set once, when the dialog is built: from 1 January of this year to today. AlegeBorderou does
    // not touch the dates.
    DeLa->setDate({os::today().year(), 1, 1});
    PanaLa->setDate(os::today());
}

std::optional<BorderouChoice> TBordSelect::AlegeBorderou()
{
    const std::vector<BorderouTotal> borderouri = borderouTotals(loadBorderouEntries(db()));
    // A single total with number 0 counts as having no borderou at all.
    if (borderouri.size() == 1 && borderouri.front().NR == 0) {
        showError("Alegere Borderou", "Nu aveti nici un Borderou introdus!");
        return {};
    }
    // The last row is made current: of four rows, the one at index 3.
    SMDBGrid1->setRows(borderouri, int(borderouri.size()) - 1);
    DeLa->setFocus();
    if (!run())
        return {};
    // check() has refused a confirmation without a current row, so there is one to read here.
    const BorderouTotal& chosen = *SMDBGrid1->current();
    return BorderouChoice{chosen.TIP, chosen.NR, {DeLa->date(), PanaLa->date()}};
}

bool TBordSelect::check()
{
    ui::require(SMDBGrid1->current() != nullptr, SMDBGrid1, "Nu aveti ce alege!");
    return true;
}

} // namespace zumiro
