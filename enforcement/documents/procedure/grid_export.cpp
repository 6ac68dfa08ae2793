#include "enforcement/documents/procedure/grid_export.h"

#include "core/documents/rtf_template.h"
#include "enforcement/documents/spreadsheet_text.h"
#include "platform/base/code_page.h"
#include "platform/xls/workbook.h"

#include <numeric>

namespace zumiro {

namespace {

/// What the text programs of the users' computers expect.
QByteArray encoded(const QString& text)
{
    return CodePage::windows1250().encode(text);
}

bool isNumber(const Value& cell)
{
    return std::holds_alternative<Fixed>(cell);
}

QString inQuotes(const QString& text)
{
    return '"' + QString(text).replace('"', "\"\"") + '"';
}

/// Each row as `before`, what `cellText(cell, row, column)` makes of its cells, and `after`.
template <class CellText>
QString rowsOf(const ExportedGrid& grid, const QString& before, const QString& between, const QString& after,
               CellText cellText)
{
    QString text;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        QStringList cells;
        for (std::size_t column = 0; column < grid[row].size(); ++column)
            cells << cellText(grid[row][column], row, column);
        text += before + cells.join(between) + after + "\r\n";
    }
    return text;
}

/// In characters.
std::vector<qsizetype> columnWidths(const ExportedGrid& grid)
{
    std::vector<qsizetype> widths(grid.front().size());
    for (const auto& row : grid) {
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], toText(row[column]).size());
    }
    return widths;
}

/// A spreadsheet opening a page folds the blanks, tabs and line breaks that a cell begins with, so it
/// would run `\t=1+1` as it runs `=1+1`. The text format that LibreOffice itself writes on such a cell
/// keeps it text, as it stands, where the formats without typed cells need an apostrophe.
QString htmlCell(const char* tag, const Value& cell)
{
    const QString text = toText(cell);
    const bool keptAsText = !isNumber(cell) && takenForFormula(text.trimmed());
    return QString("<%1%2>%3</%1>").arg(tag, keptAsText ? R"( sdnum="1033;0;@")" : "", text.toHtmlEscaped());
}

QByteArray html(const ExportedGrid& grid)
{
    const QString rows =
        rowsOf(grid, "<tr>", {}, "</tr>", [](const Value& cell, std::size_t row, std::size_t) {
            return htmlCell(row == 0 ? "th" : "td", cell);
        });
    return "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>Export Grila</title></head><body>\r\n"
           "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\r\n" +
           rows.toUtf8() + "</table></body></html>\r\n";
}

QByteArray workbook(const ExportedGrid& grid)
{
    xls::Workbook book;
    xls::Sheet sheet = book.sheet(1);
    sheet.setPage({.landscape = true});
    sheet.setWidths(1, std::vector<double>(grid.front().size(), 20));
    int row = 0;
    for (const auto& cells : grid) {
        ++row;
        sheet.setRow(row, 1, cells, row == 1 ? "heading" : "cell");
    }
    sheet.setHeadingRows(1, 1);
    return book.save();
}

/// A table across a landscape A4 page.
QByteArray rtf(const ExportedGrid& grid)
{
    constexpr qsizetype pageWidth = 15'700; // twips
    constexpr qsizetype padding = 3;        // characters
    const std::vector<qsizetype> widths = columnWidths(grid);
    const qsizetype all = std::accumulate(widths.begin(), widths.end(), padding * std::ssize(widths));
    QString rowStart = R"(\trowd\trgaph40)";
    qsizetype edge = 0;
    for (const qsizetype width : widths) {
        edge += width + padding;
        rowStart += QString(R"(\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs\cellx%1)")
                        .arg(edge * pageWidth / all);
    }
    const QString rows =
        rowsOf(grid, rowStart, {}, "\\row", [](const Value& cell, std::size_t row, std::size_t) {
            return QString(R"(\pard\plain\intbl\fs12%1 %2\cell)")
                .arg(row == 0         ? "\\b"
                     : isNumber(cell) ? "\\qr"
                                      : "",
                     rtfEscaped(toText(cell)));
        });
    return R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;}})"
           R"(\landscape\paperw16838\paperh11906\margl567\margr567\margt567\margb567)"
           "\r\n" +
           rows.toLatin1() + "\\pard\\par}\r\n";
}

/// A tab or a line break in a cell would start another cell or another row.
QString onOneLine(QString text)
{
    for (QChar& character : text)
        character = character == '\t' || character == '\r' || character == '\n' ? QChar(' ') : character;
    return text;
}

/// The format has neither quotes nor separators, so a spreadsheet reading it may take a whole line
/// for one cell, or split it at the blanks that align it and drop those that begin a cell. A text that
/// it would run either way is kept text, as in the other text formats, by an apostrophe that stays
/// with its sign.
QString alignedCellText(const QString& text)
{
    const QString line = onOneLine(text);
    qsizetype start = 0;
    while (start < line.size() && line[start].isSpace())
        ++start;
    return takenForFormula(line.mid(start)) ? QString(line).insert(start, '\'') : line;
}

QByteArray alignedText(const ExportedGrid& grid)
{
    ExportedGrid shown = grid;
    for (auto& row : shown) {
        for (Value& cell : row) {
            if (!isNumber(cell))
                cell = alignedCellText(toText(cell));
        }
    }
    const std::vector<qsizetype> widths = columnWidths(shown);
    return encoded(rowsOf(shown, {}, "  ", {}, [&](const Value& cell, std::size_t, std::size_t column) {
        const QString text = toText(cell);
        return isNumber(cell) ? text.rightJustified(widths[column]) : text.leftJustified(widths[column]);
    }));
}

QByteArray commaSeparated(const ExportedGrid& grid)
{
    return encoded(rowsOf(grid, {}, ",", {}, [](const Value& cell, std::size_t, std::size_t) {
        return isNumber(cell) ? toText(cell) : inQuotes(asSpreadsheetText(toText(cell)));
    }));
}

QByteArray dif(const ExportedGrid& grid)
{
    const QString header =
        QString("TABLE\r\n0,1\r\n\"\"\r\nVECTORS\r\n0,%1\r\n\"\"\r\nTUPLES\r\n0,%2\r\n\"\"\r\n"
                "DATA\r\n0,0\r\n\"\"\r\n")
            .arg(grid.front().size())
            .arg(grid.size());
    const QString rows =
        rowsOf(grid, "-1,0\r\nBOT\r\n", "\r\n", {}, [](const Value& cell, std::size_t, std::size_t) {
            return isNumber(cell) ? "0," + toText(cell) + "\r\nV" : "1,0\r\n" + inQuotes(toText(cell));
        });
    return encoded(header + rows + "-1,0\r\nEOD\r\n");
}

QByteArray sylk(const ExportedGrid& grid)
{
    const QString cells =
        rowsOf(grid, {}, "\r\n", {}, [](const Value& cell, std::size_t row, std::size_t column) {
            const QString text = toText(cell).replace(';', ";;");
            return QString("C;Y%1;X%2;K").arg(row + 1).arg(column + 1) +
                   (isNumber(cell) ? text : '"' + text + '"');
        });
    return encoded("ID;PZumiro\r\n" + cells + "E\r\n");
}

constexpr GridFormat formats[] = {
    {"HTML", ".html", html},
    {"Excel", ".xls", workbook},
    {"Word", ".doc", rtf},
    {"Text", ".txt", alignedText},
    {"Text separat prin virgula", ".csv", commaSeparated},
    {"Text separat prin TAB", ".txt", [](const ExportedGrid& grid) { return encoded(tabSeparated(grid)); }},
    {"RTF", ".rtf", rtf},
    {"DIF", ".dif", dif},
    {"SYLK", ".slk", sylk},
};

} // namespace

std::span<const GridFormat> gridFormats()
{
    return formats;
}

/// The format has no quoting, so a tab or a line break in a cell becomes a blank.
QString tabSeparated(const ExportedGrid& grid)
{
    return rowsOf(grid, {}, "\t", {}, [](const Value& cell, std::size_t, std::size_t) {
        return onOneLine(isNumber(cell) ? toText(cell) : asSpreadsheetText(toText(cell)));
    });
}

} // namespace zumiro
