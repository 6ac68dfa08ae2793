/*
 * Turns values into cells and cells back into values, and passes names, page set-up and formulas
 * on to the contents behind the handle. The setters that take a value go through store(), which
 * picks the kind of cell, puts texts in the book's shared strings and moves dates by the book's
 * offset. value() undoes this, after calculating a formula cell. Sheet keeps only two pointers, so
 * copies of a handle edit the same sheet.
 */
#include "platform/xls/sheet.h"

#include "platform/base/dates.h"
#include "platform/xls/calculator.h"
#include "platform/xls/page_layout.h"

namespace zumiro::xls {
namespace {

void store(BookContent& book, SheetContent& sheet, Cell& cell, const Value& value)
{
    if (const auto* number = std::get_if<Fixed>(&value)) {
        sheet.setNumber(cell, number->toDouble());
    } else if (const auto* text = std::get_if<QString>(&value); text && !text->isEmpty()) {
        cell.kind = Cell::Kind::Text;
        cell.payload = book.strings.add(*text);
    } else if (const auto* date = std::get_if<QDate>(&value); date && date->isValid()) {
        sheet.setNumber(cell, dayNumber(*date) - book.dateOffset);
        // A date is stored as a plain number, and only the style tells value() to turn it back
        // into a date.
        cell.style = book.styles.forDate(cell.style);
    } else {
        cell.kind = Cell::Kind::Blank;
    }
}

} // namespace

QString columnName(int column)
{
    // Letters run from 1 to 26 with no zero, hence the column - 1. For 53, 52 / 26 gives column 2,
    // "B", and 52 % 26 gives "A", so the name is "BA".
    return column < 1 ? QString() : columnName((column - 1) / 26) + QChar('A' + (column - 1) % 26);
}

QString Sheet::name() const
{
    return content_->name;
}

void Sheet::setName(const QString& name)
{
    book_->rename(*content_, name);
}

int Sheet::rowCount() const
{
    return content_->rowCount();
}

int Sheet::columnCount() const
{
    return content_->columnCount();
}

Value Sheet::value(int row, int column) const
{
    const Cell* cell = content_->find({row, column});
    if (!cell)
        return {};
    // This must come before resultOf, which is given only the cell and reads what has been
    // calculated.
    if (cell->kind == Cell::Kind::Formula)
        calculate(*book_, *content_, content_->formulas[cell->payload]);
    const Result result = book_->resultOf(*content_, *cell);
    if (const auto* text = std::get_if<QString>(&result))
        return *text;
    if (const auto* truth = std::get_if<bool>(&result))
        return Fixed(int(*truth));
    if (result == Result())
        return {};
    const auto* number = std::get_if<double>(&result);
    const auto exact = number ? Fixed::fromDouble(*number) : std::nullopt;
    // Reached by a result that is no number, text, truth or blank, and by a number that
    // Fixed::fromDouble turns down.
    if (!exact)
        return QString("#EROARE");
    if (book_->styles.showsDate(cell->style))
        return fromDayNumber(exact->whole() + book_->dateOffset);
    return *exact;
}

void Sheet::visitTexts(int fromRow, const std::function<Visit(int, int, const QString&)>& visit) const
{
    for (int row = std::max(fromRow, 1); row <= std::ssize(content_->rows); ++row) {
        for (const Cell& cell : content_->rows[row - 1].cells) {
            if (cell.kind == Cell::Kind::Text &&
                visit(row, cell.column(), book_->strings[cell.payload]) == Visit::Stop)
                return;
        }
    }
}

void Sheet::set(int row, int column, const Value& value)
{
    store(*book_, *content_, content_->cell({row, column}), value);
}

void Sheet::set(int row, int column, const Value& value, StyleWords style)
{
    Cell& cell = content_->cell({row, column});
    // The style goes in before the value, because store() may replace it with its date variant.
    cell.style = book_->styles.indexOf(style);
    store(*book_, *content_, cell, value);
}

void Sheet::setRow(int row, int firstColumn, const std::vector<Value>& values, StyleWords style)
{
    std::vector<Cell>& cells = content_->row(row).cells;
    // At most one cell is added for each value, so the vector does not move its cells again during
    // the loop.
    cells.reserve(cells.size() + values.size());
    const StyleIndex look = book_->styles.indexOf(style);
    for (int column = firstColumn; const Value& value : values) {
        Cell& cell = content_->cell({row, column++});
        cell.style = look;
        store(*book_, *content_, cell, value);
    }
}

void Sheet::setFormula(int row, int column, const QString& formula)
{
    content_->setFormula(content_->cell({row, column}), Formula::parse(formula));
}

void Sheet::merge(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    // The border of a merged cell is drawn from those of the cells under it.
    const StyleIndex style = content_->cell({firstRow, firstColumn}).style;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column)
            content_->cell({row, column}).style = style;
    }
    // A single cell is not recorded as a merge.
    if (lastRow > firstRow || lastColumn > firstColumn)
        content_->merges.push_back({{firstRow, lastRow}, {firstColumn, lastColumn}});
}

void Sheet::setWidths(int firstColumn, const std::vector<double>& widths)
{
    // Checked before the loop, so that a list that is too long changes no width at all.
    requireColumn(firstColumn + widths.size() - 1);
    // Widths are kept in 1/256 of a character: 10 becomes 10.71 * 256 = 2741, cut to a whole
    // number.
    for (int column = firstColumn; const double width : widths)
        content_->columns.at(column++ - 1).width = u16((width + cellPadding) * 256);
}

void Sheet::setHeight(int row, double points)
{
    fixHeight(content_->row(row), points);
}

void Sheet::setPage(const PageSetup& page)
{
    applyPageSetup(*content_, page);
}

void Sheet::setHeadingRows(int first, int last)
{
    book_->setHeadingRows(*content_, {first, last});
}

void Sheet::breakPageBefore(int row)
{
    // Row 1 has no page before it, so it gets no break.
    content_->row(row).breakBefore = row > 1;
}

} // namespace zumiro::xls
