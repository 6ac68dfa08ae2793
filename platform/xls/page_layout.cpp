/*
 * Builds the page records of a sheet and estimates how tall its rows have to be for their text. A
 * new sheet starts with default page records, which a page setup later replaces in place. Row
 * heights come from guessed character widths, column widths and font sizes: first each row by its
 * own cells, then the merged areas, which build on the heights found before. For a sheet printed
 * to a fixed number of pages across, that number can be raised so that the print does not become
 * too small.
 */
#include "platform/xls/page_layout.h"

#include <QStringTokenizer>

#include <algorithm>
#include <cmath>

namespace zumiro::xls {
namespace {

// Byte offsets into the data of the Setup record, in the layout that pageRecords packs.
enum SetupOffset { PagesWide = 6, PagesTall = 8, Orientation = 10 };
constexpr u16 a4 = 9, portrait = 0x02, fitToPages = 0x100;
constexpr double lineSpacing = 1.28;
constexpr double capitalWidth = 1.25;

// A twip is a twentieth of a point, so 12.8 points give 256. The clamp also bounds the heights
// that the fitting adds up.
u16 twipsOf(double rowHeight)
{
    constexpr double tallest = 409;
    return u16(std::lround(std::clamp(rowHeight, 1.0, tallest) * 20));
}

/// In characters of the default font.
double widthOf(const SheetContent& sheet, Span columns)
{
    // Widths are stored in 1/256 of a character; a column without one counts as 9 characters.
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
        width += character.isUpper()    ? capitalWidth
                 : character.isDigit()  ? 1
                 : character.isLetter() ? 0.92
                                        : 0.6;
    return width;
}

int linesOf(const QString& text, double room)
{
    constexpr double blank = 0.5;
    // No character is counted wider than a capital, so a text that fits even as capitals needs no
    // measuring: 20 characters take at most 25.
    if (text.size() * capitalWidth < room && !text.contains('\n'))
        return 1;
    int lines = 0;
    for (const QStringView paragraph : qTokenize(text, u'\n')) {
        double used = 0;
        ++lines;
        for (const QStringView word : qTokenize(paragraph, u' ')) {
            const double width = widthOf(word);
            // The first word of a line stays there even if it is too wide, or an empty line would
            // be counted before it.
            if (used > 0 && used + width > room) {
                ++lines;
                used = 0;
            }
            // A word wider than the room is broken: width 25 in a room of 10 adds 2 lines and
            // leaves 5 used on the last. This divides by the room, which heightOf keeps at 1 or
            // more.
            lines += int(width / room);
            used += std::fmod(width, room) + blank;
        }
    }
    return lines;
}

class RowFitter {
public:
    // The merges are copied because they get sorted for the binary search, while the sheet's own
    // keep their order.
    RowFitter(const BookContent& book, SheetContent& sheet)
        : book_(book), sheet_(sheet), merges_(sheet.merges)
    {
        std::ranges::sort(merges_, {}, cornerOf);
    }

    /// Merges over several rows come last, since their rows may by then be tall enough.
    void fit()
    {
        for (std::size_t index = 0; index < sheet_.rows.size(); ++index) {
            fetchCellsAhead(sheet_.rows, index);
            fetchWrappedTextsAhead(index);
            fit(index + 1, sheet_.rows[index]);
        }
        // Merges within one row go first, as they can still raise rows that the taller merges
        // count on.
        for (const bool tall : {false, true}) {
            for (const Area& merge : merges_) {
                if (tall == (merge.rows.size() > 1))
                    fit(merge);
            }
        }
    }

private:
    static constexpr double usualHeight = 10 * lineSpacing;

    struct Look {
        double fontSize = 0;
        bool wraps = false;
    };

    static Position cornerOf(const Area& area) { return {area.rows.first, area.columns.first}; }

    /// The characters of each text lie apart from the others', and waiting for them one row after another
    /// would be most of the fitting of a long list. The cells of the row ahead have already been asked for.
    void fetchWrappedTextsAhead(std::size_t index)
    {
        constexpr std::size_t ahead = 4;
        if (index + ahead >= sheet_.rows.size())
            return;
        for (const Cell& cell : sheet_.rows[index + ahead].cells) {
            if (isWrappedText(cell))
                __builtin_prefetch(book_.strings[cell.payload].constData());
        }
    }

    /// A fixed height is only ever raised, and only for wrapped text.
    void fit(int number, RowContent& row)
    {
        // A row without cells keeps the height it has.
        if (row.cells.empty())
            return;
        const bool fixed = row.flags & RowContent::fixedHeight;
        // A row that is not fixed starts from the usual height, not from its stored one, so it can
        // also shrink.
        double height = fixed ? heightOf(number) : usualHeight;
        for (const Cell& cell : row.cells) {
            const bool wrapped = isWrappedText(cell);
            if (fixed && !wrapped)
                continue;
            const double needed = wrapped ? heightOf(cell, {cell.column(), cell.column()})
                                          : lookOf(cell.style).fontSize * lineSpacing;
            // A cell that begins a merge is left to the merge's own fit, since its text has more
            // than this column's width. The search runs only for cells that would raise the row.
            if (needed > height &&
                !std::ranges::binary_search(merges_, Position{number, cell.column()}, {}, cornerOf))
                height = needed;
        }
        // A stored 0 stands for the usual height, so a row that needs no more and had none stays
        // at 0.
        if (height > usualHeight || row.height != 0)
            row.height = twipsOf(height);
    }

    /// No program fits a row to a merged cell, so this height has to be fixed.
    void fit(const Area& merge)
    {
        constexpr int tallestMerge = 50;
        const Cell* cell = sheet_.find(cornerOf(merge));
        if (!cell || cell->kind == Cell::Kind::Blank || merge.rows.size() > tallestMerge)
            return;
        // What the rows lack goes to the last one. Five lines at 10 points need 64; two rows of
        // 12.8 leave 38.4 missing, so the last becomes 12.8 + 38.4 + 2 = 53.2.
        double missing = heightOf(*cell, merge.columns);
        for (int row = merge.rows.first; row <= merge.rows.last; ++row)
            missing -= heightOf(row);
        if (missing > 1)
            fixHeight(sheet_.row(merge.rows.last), heightOf(merge.rows.last) + missing + 2);
    }

    double heightOf(int number)
    {
        const u16 height = sheet_.row(number).height;
        return height == 0 ? usualHeight : height / 20.0;
    }

    double heightOf(const Cell& cell, Span columns)
    {
        const Look look = lookOf(cell.style);
        if (!isWrappedText(cell))
            return look.fontSize * lineSpacing;
        // Column widths count characters at 10 points, so a font of 20 points halves the room.
        const double room = std::max((widthOf(sheet_, columns) - cellPadding) * 10 / look.fontSize, 1.0);
        return linesOf(book_.strings[cell.payload], room) * look.fontSize * lineSpacing;
    }

    bool isWrappedText(const Cell& cell) { return cell.kind == Cell::Kind::Text && lookOf(cell.style).wraps; }

    Look lookOf(StyleIndex style)
    {
        if (style >= looks_.size())
            looks_.resize(style + 1);
        // Size 0 marks a style not looked up yet. Raising real sizes to at least 1 keeps that mark
        // distinct, and heightOf divides by the size.
        if (looks_[style].fontSize == 0)
            looks_[style] = {std::max(book_.styles.fontSize(style), 1.0), book_.styles.wraps(style)};
        return looks_[style];
    }

    const BookContent& book_;
    SheetContent& sheet_;
    std::vector<Area> merges_;
    std::vector<Look> looks_;
};

// Scale 0 asks for fitting to pages: the flag goes into WsBool, and Setup gets 100 with one page
// across and 0 down, which leaves the length open. The order matters, as applyPageSetup inserts by
// it.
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
    // The opening record has to come first; applyPageSetup counts on it at index 0.
    sheet.head.insert(sheet.head.begin(), bofRecord(Substream::Worksheet));
    sheet.head.push_back({Id::DefColWidth, pack(u16(8))});
    sheet.tail = {{Id::Window2, pack(usualView, u32(0), u32(gridColour), quint64(0))}};
    return sheet;
}

void applyPageSetup(SheetContent& sheet, const PageSetup& page)
{
    // Missing records go in right behind the one handled before, which keeps the order of
    // pageRecords. Place 1 lies behind the opening record, so the head must not be empty.
    std::size_t place = 1;
    for (const Record& record : pageRecords(page)) {
        if (Record* old = findRecord(sheet.head, record.id))
            *old = record;
        else
            sheet.head.insert(sheet.head.begin() + place, record);
        place = placeAfter(sheet.head, {record.id});
    }
}

// The flag makes a later fitting treat the height as a minimum.
void fixHeight(RowContent& row, double points)
{
    row.height = twipsOf(points);
    row.flags |= RowContent::fixedHeight;
}

void fitRowHeights(const BookContent& book, SheetContent& sheet)
{
    RowFitter(book, sheet).fit();
}

// Acts only where the sheet is fitted to a given number of pages across and any number down.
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
    // At the smallest scale the sheet has to fit across the pages: 396 characters are 30 inches,
    // and 30 * 0.45 / 7.3 = 1.85 makes 2 portrait pages. The number is never lowered.
    patch(setup->data, PagesWide, std::max(pagesWide, u16(std::ceil(inches * smallestScale / page))));
}

} // namespace zumiro::xls
