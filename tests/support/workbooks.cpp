/*
 * Turns the sheets of a workbook file into lines of text that a test can compare, and searches
 * those lines for markers that were left unfilled.
 */
#include "tests/support/workbooks.h"

#include "platform/os/file.h"

#include <QRegularExpression>

namespace zumiro::test {

xls::Workbook openWorkbook(const QString& path)
{
    return xls::Workbook(os::readFile(path));
}

QStringList sheetRows(xls::Sheet sheet)
{
    QStringList rows;
    const int columns = sheet.columnCount();
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        QString line;
        for (int column = 1; column <= columns; ++column)
            line += toText(sheet.value(row, column)) + '|';
        // Empty cells at the end leave bare separators: "1||x|||" becomes "1||x". A blank row
        // becomes an empty line, so later rows keep their index.
        while (line.endsWith('|'))
            line.chop(1);
        rows << line;
    }
    return rows;
}

QStringList sheetRows(const QString& path, int sheet)
{
    return sheetRows(openWorkbook(path).sheet(sheet));
}

QStringList leftoverCells(const QString& path)
{
    // An error such as "#REF!" matches the second half, while "#1" does not.
    static const QRegularExpression marker(R"(\[[A-Za-z]\w*\]|^\s*[#%][A-Za-z])");
    QStringList cells;
    xls::Workbook book = openWorkbook(path);
    for (int number = 1; number <= book.sheetCount(); ++number) {
        for (const QString& row : sheetRows(book.sheet(number)))
            cells << row.split('|').filter(marker);
    }
    return cells;
}

} // namespace zumiro::test
