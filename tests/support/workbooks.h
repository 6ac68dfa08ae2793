#pragma once

#include "platform/xls/workbook.h"

#include <QStringList>

namespace zumiro::test {

xls::Workbook openWorkbook(const QString& path);

/// A line for each row, row 1 first, such as "1|POP ION||31.03.2027|12.5". Formulas give their
/// results, and the blanks that end a row are left out.
QStringList sheetRows(xls::Sheet sheet);
QStringList sheetRows(const QString& path, int sheet = 1);

/// The cells of all sheets that still hold a marker ("[ROL]", "#SUMA", "%NRCRT") or a formula's error.
QStringList leftoverCells(const QString& path);

} // namespace zumiro::test
