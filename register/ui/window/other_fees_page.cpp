/*
 * Builds the page of yearly fee quantities, with one line for each element of row_.LIN: a name, a
 * field bound to that element, and the unit. Loading, saving and undoing come from RowPage and
 * TypedPage.
 */
#include "register/ui/window/other_fees_page.h"

#include "register/rules/property.h"

namespace zumiro {

OtherFeesPage::OtherFeesPage(Desktop& desktop) : RowPage(desktop, 5)
{
    std::vector<std::vector<ui::Item>> lines = {{ui::stretch, columnTitle({}, "Cantitate")}};
    for (std::size_t i = 0; i < row_.LIN.size(); ++i) {
        lines.push_back({ui::sized(ui::label(QString("AlteLab%1").arg(i + 1), otherFeeLineNames[i]), 180),
                         field(QString("Alte%1").arg(i + 1), 999.9_fx, row_.LIN[i]), "buc"});
    }
    setContent("Alte taxe", ui::group("Taxe anuale", ui::table(lines)));
}

} // namespace zumiro
