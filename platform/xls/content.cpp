/*
 * Holds the operations on a workbook's cells, sheets and defined names that keep the indexes
 * between them right. A cell has only a kind and a payload: unpacked numbers and formulas lie in
 * lists of its sheet, texts in the workbook's strings, and resultOf() brings them together. The
 * sheet's lists only grow here, so a payload stays right while other cells change. Sheets count
 * from 1 in numberOf() and in names but from 0 in links, and insertSheet() shifts both.
 */
#include "platform/xls/content.h"

#include "platform/base/error.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zumiro::xls {
namespace {

enum PackedFlag : u32 { Hundredths = 1, Integer = 2 };

// Tries the number as it is, then times 100, and takes a form only if unpacking it gives the same
// number. For 12.5 the first try rounds to 13 and fails; the second gives 1250, packed as 1250 * 4
// + 3 = 5003.
std::optional<u32> packNumber(double number)
{
    constexpr double limit = (1 << 29) - 1;
    for (const u32 flags : {u32(Integer), u32(Integer | Hundredths)}) {
        const double scaled = flags & Hundredths ? number * 100 : number;
        // The negated test also catches NaN. Below the limit the value survives the shift by two
        // bits. A number too large as it is would be larger still times 100, so no second try is
        // needed.
        if (!(std::abs(scaled) < limit))
            break;
        const u32 packed = u32(std::int32_t(scaled + (scaled < 0 ? -0.5 : 0.5))) << 2 | flags;
        if (unpackNumber(packed) == number)
            return packed;
    }
    return {};
}

/// Such a record has a number or a name that must be unique in the workbook.
bool belongsToOneSheet(const Record& record)
{
    constexpr Id ids[] = {Id::Drawing, Id::DrawingSelection, Id::Obj, Id::TextObject, Id::Note,
                          Id::Bof,     Id::CodeName};
    return std::ranges::count(ids, record.id) > 0;
}

} // namespace

bool standsForOwnBook(const Record& record)
{
    return record.id == Id::SupBook && fieldAt<u16>(record.data, 2) == ownBookMark;
}

void requireColumn(int column)
{
    if (column > maxColumns)
        throw Error("Lista are prea multe coloane: un fisier XLS poate avea cel mult 256!");
}

double unpackNumber(u32 packed)
{
    // The two low bits are flags. The other 30 are either a signed integer, whose sign the right
    // shift keeps, or the top bits of a double whose remaining bits are 0.
    const double number =
        packed & Integer ? std::int32_t(packed) >> 2 : std::bit_cast<double>(quint64(packed & ~3u) << 32);
    return packed & Hundredths ? number / 100 : number;
}

std::vector<Cell>::iterator RowContent::from(int column)
{
    // A column after the last cell, as when a row is filled from left to right, needs no search.
    // Nor does a row without gaps, where column n is at index n - 1. The search below relies on
    // the column order.
    if (cells.empty() || cells.back().column() < column)
        return cells.end();
    if (column >= 1 && column <= std::ssize(cells) && cells[column - 1].column() == column)
        return cells.begin() + column - 1;
    return std::ranges::lower_bound(cells, column, {}, &Cell::column);
}

int SheetContent::rowCount() const
{
    // Rows at the end with only a height or a style don't count, so `rows` can be longer than
    // this.
    int count = rows.size();
    while (count > 0 && rows[count - 1].cells.empty())
        --count;
    return count;
}

int SheetContent::columnCount() const
{
    int count = 0;
    // The last cell of a row has its highest column, because cells are in column order. Blank
    // cells count too.
    for (const RowContent& row : rows)
        count = std::max(count, row.cells.empty() ? 0 : row.cells.back().column());
    return count;
}

RowContent& SheetContent::row(int number)
{
    // Growing may move all rows, so references to rows taken earlier may no longer hold. A number
    // below 1 makes at() throw.
    if (number > std::ssize(rows))
        rows.resize(number);
    return rows.at(number - 1);
}

const Cell* SheetContent::find(Position position) const
{
    if (position.row < 1 || position.row > std::ssize(rows))
        return nullptr;
    const std::vector<Cell>& cells = rows[position.row - 1].cells;
    const auto found = std::ranges::lower_bound(cells, position.column, {}, &Cell::column);
    return found != cells.end() && found->column() == position.column ? &*found : nullptr;
}

Cell& SheetContent::cell(Position position)
{
    requireColumn(position.column);
    RowContent& line = row(position.row);
    const auto place = line.from(position.column);
    if (place != line.cells.end() && place->column() == position.column)
        return *place;
    const StyleIndex columnStyle = columns.at(position.column - 1).style;
    // The insertion can move other cells of the row, so references to them may no longer hold. A
    // row's own style goes before the column's.
    return *line.cells.insert(place, {.columnIndex = u8(position.column - 1),
                                      .style = line.flags & RowContent::hasStyle ? line.style : columnStyle});
}

void SheetContent::setNumber(Cell& cell, double number)
{
    const auto packed = packNumber(number);
    cell.kind = packed ? Cell::Kind::Packed : Cell::Kind::Number;
    // The size before push_back is the index that the number will get. A number that the cell had
    // earlier stays in the list, so no other index changes.
    cell.payload = packed.value_or(numbers.size());
    if (!packed)
        numbers.push_back(number);
}

void SheetContent::setFormula(Cell& cell, Formula formula)
{
    cell.kind = Cell::Kind::Formula;
    cell.payload = formulas.size();
    formulas.push_back(std::move(formula));
}

Cell SheetContent::adopt(Cell cell, const SheetContent& from)
{
    // The payload still points into `from` until a setter gives the cell a place here. Texts keep
    // their index into the workbook's strings, so both sheets must belong to one workbook. `from`
    // may be this sheet, as the formula is copied before the list grows.
    if (cell.kind == Cell::Kind::Formula)
        setFormula(cell, from.formulas[cell.payload]);
    else if (cell.kind == Cell::Kind::Number)
        setNumber(cell, from.numbers[cell.payload]);
    return cell;
}

SheetContent SheetContent::emptyCopy() const
{
    SheetContent copy{.name = name, .head = head, .tail = tail, .columns = columns};
    std::erase_if(copy.tail, belongsToOneSheet);
    return copy;
}

int BookContent::numberOf(const SheetContent& sheet) const
{
    // A sheet that isn't in the list gets the count of sheets plus 1.
    return std::ranges::find(sheets, &sheet, &std::unique_ptr<SheetContent>::get) - sheets.begin() + 1;
}

SheetContent& BookContent::insertSheet(int number, SheetContent sheet)
{
    // Must run before the insertion, while sheets.size() is the old count; indexes past it, which
    // stand for no sheet, stay as they are. A new sheet number 2 among three turns index 1 into 2
    // and 2 into 3, and leaves 0.
    const auto makeWay = [&](u16& index) { index += index >= number - 1 && index < sheets.size(); };
    for (Link& link : links) {
        if (link.book == ownBook) {
            makeWay(link.firstSheet);
            makeWay(link.lastSheet);
        }
    }
    for (DefinedName& name : names)
        name.sheet += name.sheet >= number;
    SheetContent& added =
        **sheets.insert(sheets.begin() + number - 1, std::make_unique<SheetContent>(std::move(sheet)));
    rename(added, added.name);
    return added;
}

void BookContent::rename(SheetContent& sheet, const QString& wanted)
{
    constexpr int longestName = 31;
    // A copy, because `wanted` may be sheet.name itself, as it is in insertSheet().
    QString stem = wanted.isEmpty() ? "Foaie" : wanted;
    for (const QChar forbidden : QStringView(u"[]:*?/\\"))
        stem.replace(forbidden, '-');
    const auto clashes = [&](const auto& other) {
        return other.get() != &sheet && other->name.compare(sheet.name, Qt::CaseInsensitive) == 0;
    };
    sheet.name = stem.left(longestName);
    // The stem is cut to make room for the suffix: a name of 31 characters keeps 27 before " (2)".
    // `clashes` reads the new sheet.name in each turn and ignores case.
    for (int copy = 2; std::ranges::any_of(sheets, clashes); ++copy) {
        const QString suffix = QString(" (%1)").arg(copy);
        sheet.name = stem.left(longestName - suffix.size()) + suffix;
    }
}

SheetContent* BookContent::target(const Reference& reference, SheetContent* own) const
{
    if (!reference.link)
        return own;
    if (*reference.link >= links.size())
        return nullptr;
    const Link& link = links[*reference.link];
    // An index past the sheets also gives null, as does a link number past the links above.
    const bool oneOfOurs =
        link.book == ownBook && link.firstSheet == link.lastSheet && link.firstSheet < sheets.size();
    return oneOfOurs ? sheets[link.firstSheet].get() : nullptr;
}

std::optional<Span> BookContent::headingRows(const SheetContent& sheet) const
{
    for (const DefinedName& name : names) {
        if (!name.is(DefinedName::printTitles) || name.sheet != numberOf(sheet))
            continue;
        for (const Reference& reference : name.formula.references) {
            // Print titles can name columns too; such a reference runs down to endlessRow and is
            // passed over.
            if (!reference.deleted && reference.area.rows.last != endlessRow)
                return reference.area.rows;
        }
    }
    return {};
}

void BookContent::setHeadingRows(const SheetContent& sheet, Span rows)
{
    const u16 number = numberOf(sheet);
    // Rows and columns count from 0 in the code: rows 1 to 2 become 0 and 1, and the columns go
    // from 0 to 255. links.size() is the index of the link added below, so it must be read before
    // that.
    const QByteArray code = pack(u8(Token::Area3d), u16(links.size()), u16(rows.first - 1),
                                 u16(rows.last - 1), u16(0), u16(maxColumns - 1));
    links.push_back({ownBook, u16(number - 1), u16(number - 1)});
    auto name = std::ranges::find_if(names, [&](const DefinedName& other) {
        return other.is(DefinedName::printTitles) && other.sheet == number;
    });
    // A new name goes to the end, which leaves the places of the others as they were.
    if (name == names.end())
        name = names.insert(
            name, {.flags = DefinedName::builtIn, .sheet = number, .name = QChar(DefinedName::printTitles)});
    // Replaces the whole formula, so heading columns in an existing name are lost as well.
    name->formula = Formula::decode(code, code.size());
}

void BookContent::dropPrintNames(const SheetContent& sheet)
{
    const auto unwanted = [&](const DefinedName& name) {
        return name.isForPrinting() && name.sheet == numberOf(sheet);
    };
    // Formulas know the other names by their place in the list, which must then stay as it is.
    if (std::ranges::all_of(names, &DefinedName::isForPrinting))
        std::erase_if(names, unwanted);
    // Names that had to stay are emptied by marking their references deleted, which headingRows()
    // skips. After the erasure above there is nothing left to mark.
    for (DefinedName& name : names) {
        for (Reference& reference : name.formula.references)
            reference.deleted |= unwanted(name);
    }
}

Result BookContent::resultOf(const SheetContent& sheet, const Cell& cell) const
{
    switch (cell.kind) {
    case Cell::Kind::Packed: return unpackNumber(cell.payload);
    case Cell::Kind::Number: return sheet.numbers[cell.payload];
    case Cell::Kind::Text: return strings[cell.payload];
    // The stored result; nothing is calculated here.
    case Cell::Kind::Formula: return sheet.formulas[cell.payload].result;
    case Cell::Kind::Boolean: return cell.payload != 0;
    case Cell::Kind::Error: return CellError(cell.payload);
    default: return {};
    }
}

void BookContent::freeze(SheetContent& sheet, Cell& cell)
{
    // Must be taken before the cell changes, because kind and payload say where the value is. The
    // formula itself stays in sheet.formulas, so other cells' indexes hold, but visitFormulas() no
    // longer reaches it through this cell.
    const Result result = resultOf(sheet, cell);
    const auto become = [&](Cell::Kind kind, u32 payload) {
        cell = {cell.columnIndex, kind, cell.style, payload};
    };
    if (const auto* number = std::get_if<double>(&result))
        sheet.setNumber(cell, *number);
    else if (const auto* text = std::get_if<QString>(&result))
        become(Cell::Kind::Text, strings.add(*text));
    else if (const auto* truth = std::get_if<bool>(&result))
        become(Cell::Kind::Boolean, *truth);
    else if (const auto* error = std::get_if<CellError>(&result))
        become(Cell::Kind::Error, u32(*error));
    else
        become(Cell::Kind::Blank, 0);
}

} // namespace zumiro::xls
