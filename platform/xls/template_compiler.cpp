/*
 * Turns the lines of a text template into an .xls workbook. compileTemplate gives each line to the
 * SheetCompiler of the latest "sheet" line, which writes cells to the workbook at once but
 * collects page setup, merges and heading rows. finish() hands these over after the last line,
 * because a later line can still change them. A row line passes from addRow, which works out its
 * styles and missing cells, to addCell, which writes a value, a formula or a merge.
 */
#include "platform/xls/template_compiler.h"

#include "platform/base/error.h"
#include "platform/xls/area.h"
#include "platform/xls/workbook.h"

#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace zumiro::xls {
namespace {

QStringList wordsOf(const QString& text)
{
    return text.split(' ', Qt::SkipEmptyParts);
}

double numberOf(const QString& word)
{
    bool valid = false;
    const double number = word.toDouble(&valid);
    if (!valid || number < 0)
        throw Error("Numar gresit: " + word + "!");
    return number;
}

/// Writes one sheet from its lines.
class SheetCompiler {
public:
    explicit SheetCompiler(Sheet sheet) : sheet_(sheet) {}

    void compileLine(const QString& line)
    {
        const QString word = line.section(' ', 0, 0), rest = line.section(' ', 1).trimmed();
        if (line.contains('|'))
            addRow(line.split('|'));
        else if (word == u"columns")
            addColumns(wordsOf(rest));
        else if (word == u"page")
            setPage(wordsOf(rest));
        else if (word == u"margins")
            setMargins(wordsOf(rest));
        else if (word == u"header" || word == u"footer")
            (word == u"header" ? page_.header : page_.footer) = rest;
        else if (word == u"repeat")
            repeated_ = rest == u"none" ? Span()
                                        : Span{int(numberOf(rest.section(' ', 0, 0))),
                                               int(numberOf(rest.section(' ', -1)))};
        else if (word == u"break")
            sheet_.breakPageBefore(row_ + 1);
        else
            throw Error("Comanda necunoscuta: " + word + "!");
    }

    void finish()
    {
        for (const auto& [corner, end] : merges_)
            sheet_.merge(corner.row, corner.column, end.row, end.column);
        // An explicit "repeat" wins over the heading run. "repeat none" leaves a Span that starts
        // at 0, so no rows are set, whereas without the command repeated_ is empty and headings_
        // counts.
        if (const Span rows = repeated_.value_or(headings_); rows.first > 0)
            sheet_.setHeadingRows(rows.first, rows.last);
        sheet_.setPage(page_);
    }

private:
    /// Each is [count*]width[:style]...
    void addColumns(const QStringList& columns)
    {
        // As an example, "3*8.5:right:bold" adds three columns of width 8.5 with the style words
        // "right bold". The style goes in first, because the size of columnStyles_ is then the new
        // column's number.
        for (const QString& column : columns) {
            const QString size = column.section(':', 0, 0);
            for (int count = size.contains('*') ? numberOf(size.section('*', 0, 0)) : 1; count > 0; --count) {
                columnStyles_.append(column.section(':', 1).replace(':', ' '));
                sheet_.setWidths(columnStyles_.size(), {numberOf(size.section('*', -1))});
            }
        }
    }

    void setPage(const QStringList& words)
    {
        for (const QString& word : words) {
            if (word == u"landscape" || word == u"portrait")
                page_.landscape = word == u"landscape";
            else
                page_.scale = numberOf(QString(word).remove('%'));
        }
    }

    void setMargins(const QStringList& inches)
    {
        page_.margins = {numberOf(inches.value(0)), numberOf(inches.value(1)), numberOf(inches.value(2)),
                         numberOf(inches.value(3))};
    }

    void addRow(QStringList cells)
    {
        ++row_;
        QStringList style = wordsOf(cells.takeFirst());
        // filter() gives a copy, so words can leave style during the loop. They must leave it,
        // since what remains becomes the style words of the cells.
        for (const QString& word : style.filter("height=")) {
            sheet_.setHeight(row_, numberOf(word.section('=', 1)));
            style.removeAll(word);
        }
        const auto is = [&](const char* word) { return style.contains(word); };
        if (is("heading") && (headings_.first == 0 || headings_.last == row_ - 1))
            headings_ = {headings_.first == 0 ? row_ : headings_.first, row_};
        // Cell rows 5 to 7 give the span 5 to 7, which "=SUM" in row 8 adds up; a cell row 10 then
        // starts a new span. Without row_ > 1, row 1 would seem to follow the initial 0 and keep 0
        // as its first row.
        if (is("cell"))
            details_ = {details_.last == row_ - 1 && row_ > 1 ? details_.first : row_, row_};

        const bool takesColumnStyles = is("cell") || is("total");
        const bool spans = is("title") || is("subtitle") || is("paragraph");
        // Such rows are filled up to the declared columns. After "<<" or in a title the added
        // cells are "<", so the last text stretches over the remaining columns; otherwise they are
        // empty cells that carry the style.
        if (const bool ends = cells.last().trimmed() == u"<<";
            ends || spans || takesColumnStyles || is("heading")) {
            if (ends)
                cells.last() = "<";
            while (cells.size() < columnStyles_.size())
                cells.append(ends || spans ? "<" : "");
        }
        for (int column = 1; column <= cells.size(); ++column) {
            const QString text = cells[column - 1].trimmed();
            if (text == u"#DBF" && column > columnStyles_.size())
                sheet_.set(row_, column, text);
            else
                addCell(column, text,
                        style.join(' ') + ' ' + (takesColumnStyles ? columnStyles_.value(column - 1) : ""));
        }
    }

    void addCell(int column, QString text, QString style)
    {
        if (text == u"<" || text == u"^")
            return join({row_, column},
                        text == u"<" ? Position{row_, column - 1} : Position{row_ - 1, column});
        if (const qsizetype end = text.indexOf('}'); text.startsWith('{') && end > 0) {
            style += ' ' + text.sliced(1, end - 1);
            text = text.sliced(end + 1).trimmed();
        }
        sheet_.set(row_, column, valueOf(text), style.toStdString());
        if (text == u"=SUM") {
            const QString letters = columnName(column);
            sheet_.setFormula(row_, column,
                              QString("SUM(%1%2:%1%3)").arg(letters).arg(details_.first).arg(details_.last));
        } else if (text.startsWith('=')) {
            // In row 7, "=B@*C@" becomes the formula B7*C7.
            sheet_.setFormula(row_, column, text.sliced(1).replace('@', QString::number(row_)));
        }
    }

    static Value valueOf(QString text)
    {
        // Only plain numbers of at most nine digits and four decimals become a Fixed; "007" and
        // "1,5" stay text. A leading apostrophe keeps "'12" a text and is itself dropped.
        static const QRegularExpression number(R"(^-?(0|[1-9]\d{0,8})(\.\d{1,4})?$)");
        if (number.match(text).hasMatch())
            return *Fixed::parse(text);
        return text.sliced(text.startsWith('\'')).replace("\\n", "\n");
    }

    void join(Position cell, Position neighbour)
    {
        if (neighbour.row < 1 || neighbour.column < 1)
            throw Error("Celula nu are cu ce sa se uneasca!");
        // A neighbour that belongs to no merge yet becomes its own corner, and one that does
        // passes its corner on. With "<" in B3 and C3 both get the corner A3 and the end grows to
        // C3; a "^" in A4 then stretches it to C4.
        const Position corner = corners_[cell] = corners_.try_emplace(neighbour, neighbour).first->second;
        Position& end = merges_[corner];
        end = {std::max(end.row, cell.row), std::max(end.column, cell.column)};
    }

    Sheet sheet_;
    PageSetup page_;
    QStringList columnStyles_;
    int row_ = 0;
    /// The first run of heading rows and the latest run of cell rows.
    Span headings_;
    Span details_;
    std::optional<Span> repeated_;
    /// The first corner of the merge to which a cell belongs, and the last corner of each merge.
    std::map<Position, Position> corners_;
    std::map<Position, Position> merges_;
};

} // namespace

QByteArray compileTemplate(const QByteArray& source)
{
    Workbook book;
    std::vector<SheetCompiler> sheets;
    const QStringList lines = QString::fromUtf8(source).split('\n');
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith(u"//"))
            continue;
        try {
            if (line.startsWith(u"sheet ")) {
                // A new workbook already has one sheet, so the first "sheet" line only names it.
                Sheet sheet = sheets.empty() ? book.sheet(1) : book.addSheet({});
                sheet.setName(line.section(' ', 1).trimmed());
                sheets.emplace_back(sheet);
            } else if (sheets.empty()) {
                throw Error("Modelul trebuie sa inceapa cu numele foii!");
            } else {
                sheets.back().compileLine(line);
            }
        } catch (const Error& error) {
            throw Error(QString("Model XLS, linia %1: %2").arg(number).arg(error.message()));
        }
    }
    for (SheetCompiler& sheet : sheets)
        sheet.finish();
    return book.save();
}

} // namespace zumiro::xls
