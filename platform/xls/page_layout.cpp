#include "platform/xls/page_layout.h"

#include <QStringTokenizer>

#include <algorithm>
#include <cmath>

namespace zumiro::xls {
namespace {

enum SetupOffset { PagesWide = 6, PagesTall = 8, Orientation = 10 };
constexpr u16 a4 = 9, portrait = 0x02, fitToPages = 0x100;
constexpr double lineSpacing = 1.28;

/// In characters of the default font.
double widthOf(const SheetContent& sheet, Span columns)
{
    constexpr u16 defaultWidth = 9 * 256;
    double width = 0;
    for (int column = columns.first; column <= columns.last; ++column)
        width += sheet.columns[column - 1].width.value_or(defaultWidth) / 256.0;
    return width;
}

/// In widths of a digit, and rather too much than too little.
double widthOf(QStringView word)
{
    double width = 0;
    for (const QChar character : word)
        width += character.isUpper() ? 1.25 : character.isLetterOrNumber() ? 0.95 : 0.6;
    return width;
}

int linesOf(const QString& text, double room)
{
    constexpr double blank = 0.5;
    int lines = 0;
    for (const QStringView paragraph : qTokenize(text, u'\n')) {
        double used = 0;
        ++lines;
        for (const QStringView word : qTokenize(paragraph, u' ')) {
            const double width = widthOf(word);
            if (used > 0 && used + width > room) {
                ++lines;
                used = 0;
            }
            lines += int(width / room);
            used += std::fmod(width, room) + blank;
        }
    }
    return lines;
}

class RowFitter {
public:
    RowFitter(const BookContent& book, SheetContent& sheet)
        : book_(book), sheet_(sheet), merges_(sheet.merges)
    {
        std::ranges::sort(merges_, {}, cornerOf);
    }

    /// Merges over several rows come last, since their rows may by then be tall enough.
    void fit()
    {
        for (const bool tall : {false, true}) {
            for (const Area& merge : merges_) {
                if (tall == (merge.rows.size() > 1))
                    fit(merge);
            }
        }
    }

private:
    static Position cornerOf(const Area& area) { return {area.rows.first, area.columns.first}; }

    void fit(const Area& merge)
    {
        constexpr int tallestMerge = 50;
        const Cell* cell = sheet_.find(cornerOf(merge));
        if (!cell || !isWrappedText(*cell) || merge.rows.size() > tallestMerge)
            return;
        double missing = heightOf(*cell, merge.columns);
        for (int row = merge.rows.first; row <= merge.rows.last && missing > 0; ++row)
            missing -= heightOf(row);
        if (missing > 0)
            fixHeight(sheet_.row(merge.rows.last), heightOf(merge.rows.last) + missing + 2);
    }

    bool isWrappedText(const Cell& cell) const
    {
        return cell.kind == Cell::Kind::Text && book_.styles.wraps(cell.style);
    }

    double heightOf(const Cell& cell, Span columns) const
    {
        const double size = std::max(book_.styles.fontSize(cell.style), 1.0);
        const double room = std::max((widthOf(sheet_, columns) - cellPadding) * 10 / size, 1.0);
        return (isWrappedText(cell) ? linesOf(book_.strings[cell.payload], room) : 1) * size * lineSpacing;
    }

    double heightOf(int number)
    {
        const RowContent& row = sheet_.row(number);
        if (row.flags & RowContent::fixedHeight)
            return row.height / 20.0;
        double height = 10 * lineSpacing;
        for (const Cell& cell : row.cells) {
            if (cell.kind == Cell::Kind::Text &&
                !std::ranges::binary_search(merges_, Position{number, cell.column()}, {}, cornerOf))
                height = std::max(height, heightOf(cell, {cell.column(), cell.column()}));
        }
        return height;
    }

    const BookContent& book_;
    SheetContent& sheet_;
    std::vector<Area> merges_;
};

Records pageRecords(const PageSetup& page)
{
    constexpr u16 usualOptions = 0x04C1, dotsPerInch = 600;
    const auto text = [](const QString& line) { return line.isEmpty() ? QByteArray() : packText<u16>(line); };
    return {
        {Id::WsBool, pack(u16(usualOptions | (page.scale == 0 ? fitToPages : 0)))},
        {Id::Header, text(page.header)},
        {Id::Footer, text(page.footer)},
        {Id::HCenter, pack(u16(1))},
        {Id::LeftMargin, pack(page.margins.left)},
        {Id::RightMargin, pack(page.margins.right)},
        {Id::TopMargin, pack(page.margins.top)},
        {Id::BottomMargin, pack(page.margins.bottom)},
        {Id::Setup, pack(a4, u16(page.scale == 0 ? 100 : page.scale), u16(1), u16(1), u16(0),
                         u16(page.landscape ? 0 : portrait), dotsPerInch, dotsPerInch, page.margins.top / 2,
                         page.margins.bottom / 2, u16(1))},
    };
}

} // namespace

SheetContent newSheet(const QString& name)
{
    constexpr u16 usualView = 0x00B6, gridColour = 64;
    SheetContent sheet{.name = name, .head = pageRecords({})};
    sheet.head.insert(sheet.head.begin(), bofRecord(Substream::Worksheet));
    sheet.head.push_back({Id::DefColWidth, pack(u16(8))});
    sheet.tail = {{Id::Window2, pack(usualView, u32(0), u32(gridColour), quint64(0))}};
    return sheet;
}

void applyPageSetup(SheetContent& sheet, const PageSetup& page)
{
    std::size_t place = 1;
    for (const Record& record : pageRecords(page)) {
        if (Record* old = findRecord(sheet.head, record.id))
            *old = record;
        else
            sheet.head.insert(sheet.head.begin() + place, record);
        place = placeAfter(sheet.head, {record.id});
    }
}

void fixHeight(RowContent& row, double points)
{
    constexpr double tallest = 409;
    row.height = u16(std::clamp(points, 1.0, tallest) * 20);
    row.flags |= RowContent::fixedHeight;
}

void fitMergedTexts(const BookContent& book, SheetContent& sheet)
{
    RowFitter(book, sheet).fit();
}

void keepPrintLegible(SheetContent& sheet)
{
    constexpr double smallestScale = 0.45, charactersPerInch = 13.2, portraitInches = 7.3,
                     landscapeInches = 10.7;
    const Record* options = findRecord(sheet.head, Id::WsBool);
    Record* setup = findRecord(sheet.head, Id::Setup);
    if (!options || !setup || !(fieldAt<u16>(options->data, 0) & fitToPages))
        return;
    const u16 pagesWide = fieldAt<u16>(setup->data, PagesWide);
    if (pagesWide == 0 || fieldAt<u16>(setup->data, PagesTall) != 0)
        return;
    const double page = fieldAt<u16>(setup->data, Orientation) & portrait ? portraitInches : landscapeInches;
    const double inches = widthOf(sheet, {1, sheet.columnCount()}) / charactersPerInch;
    patch(setup->data, PagesWide, std::max(pagesWide, u16(std::ceil(inches * smallestScale / page))));
}

} // namespace zumiro::xls
