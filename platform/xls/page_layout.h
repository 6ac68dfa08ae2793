#pragma once

#include "platform/xls/content.h"
#include "platform/xls/sheet.h"

namespace zumiro::xls {

/// What a column's width holds besides its characters.
constexpr double cellPadding = 0.71;

/// An empty sheet with the default page set-up.
SheetContent newSheet(const QString& name);
void applyPageSetup(SheetContent& sheet, const PageSetup& page);
void fixHeight(RowContent& row, double points);

/// Makes each row tall enough for its texts, which a spreadsheet does only when a cell is edited.
void fitRowHeights(const BookContent& book, SheetContent& sheet);
/// Spreads over more pages a sheet that would be too small to read when shrunk to the page's width.
void keepPrintLegible(SheetContent& sheet);

} // namespace zumiro::xls
