/*
 * Loads the town's statements, narrows and sorts the taxpayers, then writes a statement for each
 * into one sheet. Only the list of taxpayers is filtered here; the rest of the town's data is left
 * as loaded, and town.of takes each statement from it.
 */
#include "enforcement/documents/roll_register.h"

#include "collections/documents/statement/statement_forms.h"
#include "collections/store/statement/statements.h"
#include "core/documents/xls_fillers.h"

namespace zumiro {
namespace {

xls::Workbook PregatesteFoaieROL()
{
    xls::Workbook XLS1;
    XLS1.sheet(1).setPage({.margins = {0.6, 0.4, 0.3, 0.4}, .footer = {}});
    XLS1.sheet(1).setWidths(1, {12, 12, 13, 11, 12, 13, 10, 10, 10, 10});
    return XLS1;
}

} // namespace

TownStatements loadRollRegister(dbase::Database& db, TaxpayerFilter filter)
{
    // Here a range counts only when it has an upper bound.
    if (filter.rolls.ROL1 < 1)
        filter.rolls = {};
    TownStatements town = loadTownStatements(db);
    // A taxpayer without a roll number is dropped even when the filter admits him.
    std::erase_if(town.taxpayers, [&](const Gospodar& taxpayer) {
        return taxpayer.ROL.isEmpty() || !filter.admits(taxpayer);
    });
    sortByLocalityAndRoll(town.taxpayers);
    return town;
}

QString exportRollRegister(const Folders& folders, const TownStatements& town, Progress& progress)
{
    xls::Workbook XLS1 = PregatesteFoaieROL();
    int row = 1;
    // The statements follow the order of town.taxpayers, so the sorting has to come before.
    for (const Gospodar& taxpayer : town.taxpayers) {
        FisaRol(town.of(taxpayer), XLS1.sheet(1), row);
        ++row; // two empty rows between statements
        progress.step();
    }
    return showWorkbook(folders, "ROL", std::move(XLS1));
}

} // namespace zumiro
