#pragma once

// What Workbook and Sheet hold. Only this folder includes it.

#include "platform/xls/compound_file.h"
#include "platform/xls/formula.h"
#include "platform/xls/string_table.h"
#include "platform/xls/style_table.h"

#include <memory>
#include <span>

namespace zumiro::xls {

/// Eight bytes, because the register of a town has tens of millions.
struct Cell {
    /// What the payload is: nothing; a number in the file's packed form; an index into the sheet's
    /// numbers, the workbook's strings or the sheet's formulas; 0 or 1; a CellError.
    enum class Kind : u8 { Blank, Packed, Number, Text, Formula, Boolean, Error };

    u8 columnIndex = 0;
    Kind kind = Kind::Blank;
    StyleIndex style = defaultStyle;
    u32 payload = 0;

    int column() const { return columnIndex + 1; }
};

struct RowContent {
    static constexpr u16 fixedHeight = 0x40, hasStyle = 0x80;

    /// In column order.
    std::vector<Cell> cells;
    /// In twentieths of a point; 0 for a row about which the file says nothing.
    u16 height = 0;
    u16 flags = 0;
    StyleIndex style = defaultStyle;
    bool breakBefore = false;

    /// The first cell in this column or after it.
    std::vector<Cell>::iterator from(int column);
};

/// Asks for the cells of a row that a pass over the sheet reaches soon. Each row's cells lie apart from
/// the others, and waiting for them row after row would be most of the time of a pass over a long sheet.
inline void fetchCellsAhead(std::span<const RowContent> rows, std::size_t index)
{
    constexpr std::size_t ahead = 8;
    if (index + ahead < rows.size())
        __builtin_prefetch(rows[index + ahead].cells.data());
}

struct ColumnContent {
    /// In 256ths of a character; none for a column about which the file says nothing.
    std::optional<u16> width;
    StyleIndex style = defaultStyle;
    u16 flags = 0;
    bool breakBefore = false;
};

struct SheetContent {
    QString name;
    /// Its visibility and its kind, as the list of sheets has them.
    u16 listing = 0;
    /// A chart or macro sheet has everything in `head`.
    bool hasCells = true;
    /// The records before and after the cells that are not held below.
    Records head;
    Records tail;

    std::vector<RowContent> rows;
    std::vector<ColumnContent> columns = std::vector<ColumnContent>(maxColumns);
    std::vector<Area> merges;
    std::vector<double> numbers;
    std::vector<Formula> formulas;
    /// The Array and Table records, by their first cell.
    std::map<Position, Record> arrays;

    int rowCount() const;
    int columnCount() const;
    RowContent& row(int number);
    const Cell* find(Position position) const;
    /// A new cell takes the look of its row or column.
    Cell& cell(Position position);

    void setNumber(Cell& cell, double number);
    void setFormula(Cell& cell, Formula formula);
    /// The cell of this or another sheet, with a formula or a number of its own here.
    Cell adopt(Cell cell, const SheetContent& from);
    /// A sheet of the same set-up and columns, without rows, pictures or comments.
    SheetContent emptyCopy() const;

    template <class Visitor>
    void visitFormulas(Visitor visit)
    {
        for (std::size_t row = 0; row < rows.size() && !formulas.empty(); ++row) {
            for (Cell& cell : rows[row].cells) {
                if (cell.kind == Cell::Kind::Formula)
                    visit(Position{int(row) + 1, cell.column()}, cell, formulas[cell.payload]);
            }
        }
    }
};

/// A run of sheets, of this workbook or another, to which references point.
struct Link {
    u16 book = 0;
    u16 firstSheet = 0;
    u16 lastSheet = 0;
};

struct DefinedName {
    static constexpr u16 builtIn = 0x20;
    static constexpr char16_t printArea = 6, printTitles = 7;

    u16 flags = 0;
    u8 shortcut = 0;
    /// The number of the sheet in which it holds; 0 for all.
    u16 sheet = 0;
    /// The lengths of four help texts, which follow the formula's code.
    u32 helpLengths = 0;
    QString name;
    Formula formula;

    bool is(char16_t code) const { return flags & builtIn && name == QChar(code); }
    bool isForPrinting() const { return is(printArea) || is(printTitles); }
};

struct BookContent {
    CompoundFile container;
    /// The records before the sheets. One of those held below stands here only to mark their place.
    Records globals;
    StringTable strings;
    StyleTable styles;
    std::vector<std::unique_ptr<SheetContent>> sheets;
    std::vector<Link> links;
    std::vector<DefinedName> names;
    /// Which of the SupBook records stands for this workbook; their count when none does yet.
    u16 ownBook = 0;
    /// The day number of the workbook's day 0.
    int dateOffset = 0;
    u32 calculations = 0;

    int numberOf(const SheetContent& sheet) const;
    /// It becomes the sheet of this number, under its name made valid and unique.
    SheetContent& insertSheet(int number, SheetContent sheet);
    void rename(SheetContent& sheet, const QString& wanted);
    /// Null when the reference points into another workbook or into several sheets.
    SheetContent* target(const Reference& reference, SheetContent* own) const;

    std::optional<Span> headingRows(const SheetContent& sheet) const;
    void setHeadingRows(const SheetContent& sheet, Span rows);
    /// Forgets the sheet's print area and heading rows.
    void dropPrintNames(const SheetContent& sheet);

    Result resultOf(const SheetContent& sheet, const Cell& cell) const;
    /// Leaves in the cell, in place of its formula, the last result.
    void freeze(SheetContent& sheet, Cell& cell);
};

/// What a SupBook record holds after the count of sheets when it stands for its own workbook.
constexpr u16 ownBookMark = 0x0401;
bool standsForOwnBook(const Record& record);

/// Throws Error for a column beyond the format's last.
void requireColumn(int column);
double unpackNumber(u32 packed);

} // namespace zumiro::xls
