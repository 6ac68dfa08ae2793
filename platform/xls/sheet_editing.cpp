/*
 * Inserts, copies and deletes blocks of rows or columns, and turns a sheet into a series of filled
 * pages. An edit is described by a Shift, and followEverywhere() applies it to formulas, names,
 * merges and drawings while the cells still stand in their old places. Only then are rows or cells
 * moved. Copying adds where the block stands after the move, and the copies are made from there,
 * their relative references moved along. Places count from 1, while the vectors of rows and
 * columns count from 0.
 */
#include "platform/xls/content.h"
#include "platform/xls/sheet.h"

#include <algorithm>
#include <stdexcept>

namespace zumiro::xls {
namespace {

/// So many rows or columns inserted before `at` or, when negative, deleted from it on.
struct Shift {
    Axis axis;
    int at;
    int count;
    /// The block just before `at`, when what is inserted are its copies.
    std::optional<Span> repeated;

    /// A span that grows takes in the copies of the block with which it ends.
    /// False when nothing is left of it.
    bool apply(Span& span, bool grows) const
    {
        // For a deletion the first place that moves is the one after the deleted block: at 5 with
        // count -3, that is 8. Then 3 to 6 becomes 3 to 4, 6 to 9 becomes 5 to 6, and 5 to 7 ends
        // up as 5 to 4, which is empty.
        const auto moved = [&](int place) { return place >= at - std::min(count, 0); };
        // With rows 5 to 6 repeated twice more, at is 7 and count is 4, so a range over 3 to 6
        // becomes 3 to 10, although its last row stands before the insertion.
        const bool extended = grows && repeated && span.contains(*repeated);
        span.first = moved(span.first) ? span.first + count : std::min(span.first, at);
        span.last = moved(span.last) || extended ? span.last + count : std::min(span.last, at - 1);
        return span.size() > 0;
    }
};

bool isWhole(Span span, Axis axis)
{
    // A reference to whole columns has no last row to move, and one to whole rows spans all
    // columns, so edits along that axis leave them alone.
    return axis == Axis::Rows ? span.last == endlessRow : span == Span{1, maxColumns};
}

Reference::Relative relativeAlong(const Reference& reference, Axis axis)
{
    return axis == Axis::Rows ? reference.relativeRows : reference.relativeColumns;
}

void follow(Reference& reference, const Shift& shift, bool grows)
{
    Span& span = reference.area.along(shift.axis);
    // A reference once marked deleted stays so. One to a single cell follows its cell but does not
    // grow into a range.
    if (!reference.deleted && !isWhole(span, shift.axis))
        reference.deleted = !shift.apply(span, grows && reference.isRange);
}

void followInFormulas(BookContent& book, SheetContent& edited, const Shift& shift)
{
    // Formulas on other sheets may refer to the edited one, so the whole book is visited.
    for (const auto& sheet : book.sheets) {
        const bool own = sheet.get() == &edited;
        sheet->visitFormulas([&](Position position, Cell& cell, Formula& formula) {
            // An array formula is tied to its place in a record that we do not interpret.
            if (own && formula.anchor())
                return book.freeze(edited, cell);
            // A formula inside the repeated block keeps its ranges as they are, so that each copy
            // sums its own block and not all of them.
            const bool inBlock =
                own && shift.repeated && shift.repeated->contains(position.along(shift.axis));
            for (Reference& reference : formula.references) {
                if (book.target(reference, sheet.get()) == &edited)
                    follow(reference, shift, !inBlock);
            }
        });
    }
    edited.arrays.clear();
    for (DefinedName& name : book.names) {
        for (Reference& reference : name.formula.references) {
            // A relative reference in a name is counted from the cell that uses the name, so it
            // has no fixed place to follow. Print titles move but do not take in copies, or the
            // repeated heading would grow on every page.
            if (book.target(reference, nullptr) == &edited && !relativeAlong(reference, shift.axis).first)
                follow(reference, shift, !name.is(DefinedName::printTitles));
        }
    }
}

/// A drawing is a tree of records, among them each shape's corners. A shape moves with the first.
void followInDrawing(QByteArray& drawing, const Shift& shift)
{
    constexpr u16 containerMark = 0xF, anchorType = 0xF010;
    constexpr qsizetype headerSize = 8, anchorSize = 18, toSecondCorner = 8;
    // The condition leaves room for a header and an anchor, so the fields read below lie inside
    // the data.
    for (qsizetype offset = 0; offset + headerSize + anchorSize <= drawing.size();) {
        const bool isContainer = (fieldAt<u16>(drawing, offset) & containerMark) == containerMark;
        if (fieldAt<u16>(drawing, offset + 2) == anchorType) {
            const qsizetype field = offset + headerSize + (shift.axis == Axis::Rows ? 6 : 2);
            // The drawing counts rows and columns from 0, and Shift counts from 1.
            const int place = fieldAt<u16>(drawing, field) + 1;
            Span span{place, place};
            shift.apply(span, false);
            const int limit = shift.axis == Axis::Rows ? maxRows : maxColumns;
            // Both corners move by the distance of the first, so the shape keeps its extent in
            // rows and columns. When its first row is deleted, the shape goes to the place of the
            // deletion: with rows 5 to 7 deleted, one that begins in row 6 moves up by one.
            for (const qsizetype corner : {field, field + toSecondCorner})
                patch(drawing, corner,
                      u16(std::clamp(fieldAt<u16>(drawing, corner) + span.first - place, 0, limit - 1)));
        }
        // Only the header of a container is passed over, so that the next step lands on its first
        // child. Other records are skipped whole.
        offset += headerSize + (isContainer ? 0 : fieldAt<u32>(drawing, offset + 4));
    }
}

void followEverywhere(BookContent& book, SheetContent& sheet, const Shift& shift)
{
    followInFormulas(book, sheet, shift);
    std::vector<Area> merges;
    for (Area merge : sheet.merges) {
        Span& span = merge.along(shift.axis);
        // A merge exactly as long as the block does not grow, because copyMerges() gives each copy
        // a merge of its own.
        const bool alive = shift.apply(span, span != shift.repeated);
        merge.columns.last = std::min(merge.columns.last, maxColumns);
        // A deletion can leave a single cell of a merge, which is then no merge any more.
        if (alive && merge.columns.size() > 0 && (merge.rows.size() > 1 || merge.columns.size() > 1))
            merges.push_back(merge);
    }
    sheet.merges = std::move(merges);
    for (Record& record : sheet.tail) {
        if (record.id == Id::Drawing)
            followInDrawing(record.data, shift);
    }
}

/// Rows or columns that are copied, and where their copies go.
struct Copying {
    Shift shift;
    /// Where the block stands once room is made.
    Span source;
    int copies;

    Copying(Axis axis, Span block, int at, int times)
        : shift{axis, at, block.size() * times}, source(block), copies(times)
    {
        if (block.first < 1 || block.size() < 1 || at < 1 || (at > block.first && at <= block.last))
            throw std::invalid_argument("a block is copied to a place outside it");
        // Copies just before the block look the same as copies just after it, so both cases are
        // treated as the latter. That lets ranges that end with the block take in the copies.
        if (at == block.first || at == block.last + 1) {
            shift.at = block.last + 1;
            shift.repeated = block;
        }
        shift.apply(source, false);
    }

    // For rows 5 to 6 copied twice before row 3, the source has moved to 9 to 10, and the
    // distances are -6 and -4, which lead to rows 3 and 5.
    int distance(int copy) const { return shift.at + copy * source.size() - source.first; }
};

/// The cell as it is when copied so far: relative references move along.
Cell copied(SheetContent& sheet, Cell cell, Axis axis, int distance)
{
    if (cell.kind != Cell::Kind::Formula)
        return cell;
    // The copy needs a formula of its own, or moving its references would change the source too.
    // The code below counts on adopt() putting it last.
    cell = sheet.adopt(cell, sheet);
    for (Reference& reference : sheet.formulas.back().references) {
        Span& span = reference.area.along(axis);
        if (isWhole(span, axis))
            continue;
        span.first += relativeAlong(reference, axis).first ? distance : 0;
        span.last += relativeAlong(reference, axis).last ? distance : 0;
        reference.deleted |= span.first < 1 || span.last < 1;
    }
    return cell;
}

/// Formulas are large, and a long list would move them all several times while their vector grows.
void reserveFormulas(SheetContent& sheet, const Copying& copying)
{
    std::size_t needed = sheet.formulas.size();
    for (int row = copying.source.first; row <= copying.source.last; ++row)
        needed +=
            copying.copies * std::ranges::count(sheet.rows[row - 1].cells, Cell::Kind::Formula, &Cell::kind);
    // Smaller needs are left to the vector's own growth. Reserving the exact size for each of many
    // small copies would move all formulas every time.
    if (needed > 2 * sheet.formulas.capacity())
        sheet.formulas.reserve(needed);
}

void copyMerges(SheetContent& sheet, const Copying& copying)
{
    const Axis axis = copying.shift.axis;
    // Runs over a copy of the list, because emplace_back may move the merges. They have followed
    // the shift already, so they are compared with the source's new place.
    for (const Area& merge : std::vector(sheet.merges)) {
        for (int copy = 0; copy < copying.copies && copying.source.contains(merge.along(axis)); ++copy) {
            Span& span = sheet.merges.emplace_back(merge).along(axis);
            span = span.moved(copying.distance(copy));
        }
    }
}

void copyCellsOfRow(SheetContent& sheet, RowContent& row, const Copying& copying)
{
    // Formatted blanks may fall off the edge: some programs save them for every column.
    while (!row.cells.empty() && row.cells.back().column() >= copying.shift.at &&
           row.cells.back().column() + copying.shift.count > maxColumns)
        row.cells.pop_back();
    // Taken while the columns still have their old numbers. The loop below renumbers the cells
    // without moving them, so it stays the place where the copies belong.
    const auto place = row.from(copying.shift.at);
    for (auto cell = place; cell != row.cells.end(); ++cell)
        cell->columnIndex += copying.shift.count;

    // Collected apart, because inserting into the row would invalidate the iterators that walk the
    // source. They come in ascending columns, which keeps the row sorted.
    std::vector<Cell> added;
    for (int copy = 0; copy < copying.copies; ++copy) {
        for (auto cell = row.from(copying.source.first); cell != row.from(copying.source.last + 1); ++cell)
            added.emplace_back(copied(sheet, *cell, Axis::Columns, copying.distance(copy))).columnIndex +=
                copying.distance(copy);
    }
    row.cells.insert(place, added.begin(), added.end());
}

int lastFilledColumn(const SheetContent& sheet)
{
    int last = 0;
    for (const RowContent& row : sheet.rows) {
        // Walks from the right and stops at the widest column found so far. Blanks do not count,
        // since copyCellsOfRow() may drop them.
        for (auto cell = row.cells.rbegin(); cell != row.cells.rend() && cell->column() > last; ++cell)
            last = cell->kind == Cell::Kind::Blank ? last : cell->column();
    }
    return last;
}

/// Adds the page below what the sheet holds, with all its references moved along.
void appendPage(BookContent& book, SheetContent& sheet, SheetContent& page)
{
    const int distance = sheet.rows.size();
    // Ends the page at its last row with a cell, so that empty rows below do not push the next
    // page down.
    page.rows.resize(page.rowCount());
    page.visitFormulas([&](Position, Cell& cell, Formula& formula) {
        if (formula.anchor())
            return book.freeze(page, cell);
        // Absolute references move too, because the whole page does. This must precede adopt(),
        // which takes the formulas over as they are.
        for (Reference& reference : formula.references) {
            if (book.target(reference, &page) == &page && !isWhole(reference.area.rows, Axis::Rows))
                reference.area.rows = reference.area.rows.moved(distance);
        }
    });
    for (RowContent& row : page.rows) {
        for (Cell& cell : row.cells)
            cell = sheet.adopt(cell, page);
        sheet.rows.push_back(std::move(row));
    }
    for (const Area& merge : page.merges)
        sheet.merges.push_back({merge.rows.moved(distance), merge.columns});
    // The tail, drawings included, is taken from the page that arrives while the sheet is still
    // empty. Later pages add only rows and merges.
    if (distance == 0)
        sheet.tail = page.tail;
    else
        sheet.row(distance + 1).breakBefore = true;
}

} // namespace

void Sheet::repeatRows(int first, int last, int times)
{
    // The block itself counts as one of the times: 3 makes two copies, and 1 changes nothing.
    times > 0 ? copyRows(first, last, last + 1, times - 1) : deleteRows(first, last);
}

void Sheet::repeatColumns(int first, int last, int times)
{
    times > 0 ? copyColumns(first, last, last + 1, times - 1) : deleteColumns(first, last);
}

void Sheet::copyRows(int first, int last, int at, int copies)
{
    if (copies <= 0)
        return;
    const Copying copying(Axis::Rows, {first, last}, at, copies);
    // Makes the rows exist up to the block's end and the place of insertion, which the iterators
    // and indexes below rely on.
    content_->row(std::max(last, at - 1));
    followEverywhere(*book_, *content_, copying.shift);
    std::vector<RowContent>& rows = content_->rows;
    rows.insert(rows.begin() + copying.shift.at - 1, copying.shift.count, {});
    reserveFormulas(*content_, copying);
    for (int copy = 0; copy < copies; ++copy) {
        const int distance = copying.distance(copy);
        for (int source = copying.source.first; source <= copying.source.last; ++source) {
            RowContent& row = rows[source + distance - 1] = rows[source - 1];
            // A page break before the block is not repeated before its copies, but breaks inside
            // it are.
            row.breakBefore &= source > copying.source.first;
            for (Cell& cell : row.cells)
                cell = copied(*content_, cell, Axis::Rows, distance);
        }
    }
    copyMerges(*content_, copying);
}

void Sheet::copyColumns(int first, int last, int at, int copies)
{
    if (copies <= 0)
        return;
    const Copying copying(Axis::Columns, {first, last}, at, copies);
    // Refuses the edit before anything has changed if a filled cell, the block or its copies would
    // pass the last column.
    requireColumn(std::max({lastFilledColumn(*content_), last, at - 1}) + copying.shift.count);
    followEverywhere(*book_, *content_, copying.shift);
    for (RowContent& row : content_->rows)
        copyCellsOfRow(*content_, row, copying);

    std::vector<ColumnContent>& columns = content_->columns;
    // Copied out first, because the insertions below move the columns.
    std::vector<ColumnContent> block(columns.begin() + first - 1, columns.begin() + last);
    block.front().breakBefore = false;
    for (int copy = 0; copy < copies; ++copy)
        columns.insert(columns.begin() + copying.shift.at - 1, block.begin(), block.end());
    // Cuts off what was pushed past the edge, so that the vector again has one entry for each
    // possible column.
    columns.resize(maxColumns);
    copyMerges(*content_, copying);
}

void Sheet::deleteRows(int first, int last)
{
    if (last < first)
        return;
    content_->row(first);
    followEverywhere(*book_, *content_, {Axis::Rows, first, first - last - 1});
    std::vector<RowContent>& rows = content_->rows;
    // The last row asked for may lie below those the sheet holds.
    rows.erase(rows.begin() + first - 1, rows.begin() + std::min<int>(last, rows.size()));
}

void Sheet::deleteColumns(int first, int last)
{
    if (last < first)
        return;
    requireColumn(last);
    const int count = last - first + 1;
    followEverywhere(*book_, *content_, {Axis::Columns, first, -count});
    for (RowContent& row : content_->rows) {
        // The erasure returns the first cell to the right of the block, and from there on the
        // cells move left.
        for (auto cell = row.cells.erase(row.from(first), row.from(last + 1)); cell != row.cells.end();
             ++cell)
            cell->columnIndex -= count;
    }
    std::vector<ColumnContent>& columns = content_->columns;
    columns.erase(columns.begin() + first - 1, columns.begin() + last);
    columns.resize(maxColumns);
}

void Sheet::repeatAsPages(int count, const std::function<void(int)>& fill)
{
    book_->dropPrintNames(*content_);
    const SheetContent model = *content_;
    const std::vector<DefinedName> names = book_->names;
    // Starts without rows, merges or formulas. The name, head and columns are the model's, so what
    // fill does to those does not reach the result.
    SheetContent pages{.name = model.name, .head = model.head, .tail = model.tail, .columns = model.columns};
    for (int index = 0; index < count; ++index) {
        *content_ = model;
        fill(index);
        appendPage(*book_, pages, *content_);
        // Edits made by fill move names along with the rows, and the next copy starts from the
        // model again, so the names must fit it too.
        book_->names = names;
    }
    *content_ = std::move(pages);
}

} // namespace zumiro::xls
