#pragma once

#include "platform/base/value.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zumiro::xls {

struct BookContent;
struct SheetContent;

/// Words of the style vocabulary, such as "cell money bold"; see docs/workbooks.md.
using StyleWords = std::string_view;

struct PageSetup {
    /// In inches.
    struct Margins {
        double left = 0.6;
        double right = 0.4;
        double top = 0.5;
        double bottom = 0.6;
    };

    bool landscape = false;
    /// A percentage, or 0 to shrink the columns to the width of the A4 page.
    int scale = 0;
    Margins margins;
    QString header;
    QString footer = QStringLiteral("&R&8pag. &P/&N");
};

/// As formulas name it: "A" for 1, "AB" for 28.
QString columnName(int column);

/// A handle on one sheet, valid as long as its workbook. Rows and columns count from 1.
/// There may be any number of rows; a column beyond the 256th is an Error.
class Sheet {
public:
    Sheet(BookContent& book, SheetContent& content) : book_(&book), content_(&content) {}

    QString name() const;
    void setName(const QString& name);
    /// The last row and the last column that hold a cell, be it only a formatted blank.
    int rowCount() const;
    int columnCount() const;

    /// A formula gives its result, and a number shown as a date gives the date.
    Value value(int row, int column) const;
    /// Visits the text cells row by row until told to stop. The visitor may set the visited cell.
    enum class Visit { Next, Stop };
    void visitTexts(int fromRow,
                    const std::function<Visit(int row, int column, const QString&)>& visit) const;

    /// The cell keeps its look. Text stays text even after "="; empty text and no date are blanks.
    void set(int row, int column, const Value& value);
    void set(int row, int column, const Value& value, StyleWords style);
    void setRow(int row, int firstColumn, const std::vector<Value>& values, StyleWords style);
    /// Such as "SUM(F9:F20)" or "INT(L9+0.5)", without the "=". The cell keeps its look.
    void setFormula(int row, int column, const QString& formula);
    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn);

    /// In characters.
    void setWidths(int firstColumn, const std::vector<double>& widths);
    void setHeight(int row, double points);
    void setPage(const PageSetup& page);
    /// The rows printed on every page. They and all above them also begin each further sheet.
    void setHeadingRows(int first, int last);
    void breakPageBefore(int row);

    // Formats, merges, breaks, pictures and references follow these edits, and a range that ends with
    // the repeated block takes in its copies. Each is one pass over the sheet, whatever the count.

    /// Makes the block stand so many times in its place; 0 deletes it.
    void repeatRows(int first, int last, int times);
    void repeatColumns(int first, int last, int times);
    /// Inserts copies of the block before `at`, which is not inside it.
    void copyRows(int first, int last, int at, int copies);
    void copyColumns(int first, int last, int at, int copies);
    void deleteRows(int first, int last);
    void deleteColumns(int first, int last);

    /// Turns the sheet into so many copies of itself, each beginning a page. While `fill` runs, the
    /// sheet holds only the fresh copy that is to be filled.
    void repeatAsPages(int count, const std::function<void(int index)>& fill);

private:
    BookContent* book_;
    SheetContent* content_;
};

} // namespace zumiro::xls
