/*
 * Writes a SheetContent back as the records of one sheet. SheetWriter puts the kept head and tail
 * records around those it builds anew: breaks, columns, rows with their cells, and merges. A sheet
 * without cells is just its kept records and an Eof. Positions count from 0 in the file, and
 * neighbouring columns or cells that are alike share a record where the format allows it. Texts go
 * out under their numbers among the used strings, not under their indexes in the string table.
 */
#include "platform/xls/writer.h"

#include <algorithm>
#include <span>

namespace zumiro::xls {
namespace {

template <class Line>
void putBreaks(QByteArray& out, Id id, std::span<const Line> lines, int lengthAcross)
{
    QByteArray breaks;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (lines[index].breakBefore)
            put(breaks, u16(index), u16(0), u16(lengthAcross - 1));
    }
    if (!breaks.isEmpty())
        putRecord(out, id, pack(u16(breaks.size() / 6)) + breaks);
}

// Puts 8 bytes, the mirror of readResult(): either a double, or a kind, a value and
// notANumberMark. Empty text has a kind of its own, because putFormula() adds no String record for
// it.
void putResult(QByteArray& out, const Result& result)
{
    const auto marked = [&](ResultKind kind, u8 value) { put(out, u16(kind), u32(value), notANumberMark); };
    if (const auto* text = std::get_if<QString>(&result))
        return marked(text->isEmpty() ? ResultKind::EmptyText : ResultKind::Text, 0);
    if (const auto* truth = std::get_if<bool>(&result))
        return marked(ResultKind::Boolean, *truth);
    if (const auto* error = std::get_if<CellError>(&result))
        return marked(ResultKind::Error, u8(*error));
    // A default Result goes out as 0.0; what else gets here is a double.
    put(out, result == Result() ? 0.0 : std::get<double>(result));
}

class SheetWriter {
public:
    SheetWriter(QByteArray& out, const SheetContent& sheet, const UsedStrings& strings)
        : out_(out),
          sheet_(sheet),
          strings_(strings),
          rows_(sheet.rows.data(), std::min<std::size_t>(sheet.rows.size(), maxRows))
    {
    }

    void write(bool selected)
    {
        const std::span head(sheet_.head), tail(sheet_.tail);
        if (!sheet_.hasCells) {
            putKept(head, selected);
        } else {
            // The format fixes where breaks and merges stand among the kept records, so head and
            // tail are each written in two parts around them.
            const std::size_t breaksPlace = placeAfter(sheet_.head, {Id::Bof, Id::WsBool});
            const std::size_t mergesPlace =
                placeAfter(sheet_.tail, {Id::Window2, Id::PageLayoutView, Id::Zoom, Id::Pane, Id::Selection});
            putKept(head.first(breaksPlace), selected);
            putBreaks(out_, Id::RowBreaks, rows_, maxColumns);
            putBreaks(out_, Id::ColumnBreaks, std::span(sheet_.columns), maxRows);
            putKept(head.subspan(breaksPlace), selected);
            putColumns();
            putRows();
            putKept(tail.first(mergesPlace), selected);
            putMerges();
            putKept(tail.subspan(mergesPlace), selected);
        }
        putRecord(out_, Id::Eof);
    }

private:
    void putKept(std::span<const Record> records, bool selected)
    {
        constexpr u16 selectedAndShown = 0x0600;
        // Taken by value, since the patch below must not reach the sheet's own record.
        for (Record record : records) {
            // Both bits are cleared and then set again for the selected sheet alone, whatever the
            // record said when it was read: 0x06B6 becomes 0x00B6 for another sheet.
            if (record.id == Id::Window2)
                patch(record.data, 0,
                      u16((fieldAt<u16>(record.data, 0) & ~selectedAndShown) | selected * selectedAndShown));
            putRecord(out_, record);
        }
    }

    void putColumns()
    {
        const auto& columns = sheet_.columns;
        const auto look = [&](int index) {
            return std::tie(columns[index].width, columns[index].style, columns[index].flags);
        };
        // Each turn covers the longest run of columns that look alike. If 0 to 2 match and 3
        // differs, one record spans 0 to 2, and ++last starts the next run at 3.
        for (int first = 0, last = 0; first < maxColumns; first = ++last) {
            while (last + 1 < maxColumns && look(last + 1) == look(first))
                ++last;
            // A run without a width has nothing to state and gets no record.
            if (const auto [width, style, flags] = look(first); width)
                putFields(out_, Id::ColInfo, u16(first), u16(last), *width, style, flags, u16(0));
        }
    }

    /// The format has rows in blocks: the descriptions of up to 32, then their cells.
    void putRows()
    {
        constexpr std::size_t blockSize = 32;
        constexpr u16 alwaysSet = 0x100;
        putFields(out_, Id::Dimensions, u32(0), u32(sheet_.rowCount()), u16(0), u16(sheet_.columnCount()),
                  u16(0));
        for (std::size_t start = 0; start < rows_.size(); start += blockSize) {
            const std::size_t end = std::min(start + blockSize, rows_.size());
            for (std::size_t index = start; index < end; ++index) {
                const RowContent& row = rows_[index];
                fetchCellsAhead(rows_, index);
                // A row with neither height nor flags needs no description; its cells are still
                // written below.
                if (row.height != 0 || row.flags != 0) {
                    // column() counts from 1, so for the last cell it is also the 0-based number
                    // of the column after it. This relies on the cells being in order of column.
                    putFields(out_, Id::Row, u16(index), u16(0),
                              u16(row.cells.empty() ? 0 : row.cells.back().column()), row.height, u32(0),
                              u16(row.flags | alwaysSet), row.style);
                }
            }
            for (std::size_t index = start; index < end; ++index) {
                // putCells() takes at least one cell, so the span shrinks until it is empty.
                for (std::span cells(rows_[index].cells); !cells.empty();)
                    cells = cells.subspan(putCells(index, cells));
            }
        }
    }

    /// Writes one record and tells how many of the cells it took.
    std::size_t putCells(u16 row, std::span<const Cell> cells)
    {
        const Cell& first = cells.front();
        const bool packed = first.kind == Cell::Kind::Packed;
        std::size_t count = 1;
        // Just packed numbers and blanks have a record for several cells, and a gap in the columns
        // ends the run, since only the first and last column are stored.
        while ((packed || first.kind == Cell::Kind::Blank) && count < cells.size() &&
               cells[count].kind == first.kind && cells[count].columnIndex == first.columnIndex + count)
            ++count;
        if (count == 1) {
            putCell(row, first);
            return count;
        }
        const int cellSize = packed ? 6 : 2;
        // A packed cell takes 2 bytes of style and 4 of value, a blank just the style. With 6 more
        // for the row and the two columns, three packed cells make a record of 6 + 18 = 24 bytes.
        const qsizetype size = count * cellSize;
        put(out_, u16(packed ? Id::MulRk : Id::MulBlank), u16(6 + size), row, u16(first.columnIndex));
        out_.resize(out_.size() + size);
        // Found after the resize, which may move the buffer. The put() that follows the loop may
        // move it again, so the pointer must not be used beyond the loop.
        char* next = out_.data() + out_.size() - size;
        for (const Cell& cell : cells.first(count)) {
            qToLittleEndian(cell.style, next);
            if (packed)
                qToLittleEndian(cell.payload, next + 2);
            next += cellSize;
        }
        put(out_, u16(cells[count - 1].columnIndex));
        return count;
    }

    void putCell(u16 row, const Cell& cell)
    {
        const auto record = [&](Id id, auto... content) {
            putFields(out_, id, row, u16(cell.columnIndex), cell.style, content...);
        };
        switch (cell.kind) {
        case Cell::Kind::Blank: return record(Id::Blank);
        case Cell::Kind::Packed: return record(Id::Rk, cell.payload);
        case Cell::Kind::Number: return record(Id::Number, sheet_.numbers[cell.payload]);
        case Cell::Kind::Text: return record(Id::LabelSst, strings_.numberOf(cell.payload));
        case Cell::Kind::Boolean:
        case Cell::Kind::Error:
            // The value precedes the error flag, the order in which readContent() takes them.
            return record(Id::BoolErr, u8(cell.payload), u8(cell.kind == Cell::Kind::Error));
        case Cell::Kind::Formula: return putFormula(row, cell, sheet_.formulas[cell.payload]);
        }
    }

    void putFormula(u16 row, const Cell& cell, const Formula& formula)
    {
        constexpr u16 calculateOnLoad = 0x03;
        // A String record spends 3 bytes on length and flags and up to 2 on a character, so a text
        // cut to this length fits one record even when wide.
        constexpr qsizetype longestResult = (maxRecordSize - 3) / 2;
        formula_.resize(0);
        put(formula_, row, u16(cell.columnIndex), cell.style);
        putResult(formula_, formula.result);
        // A result that was not computed here is marked for calculation when the file is opened.
        put(formula_, u16(formula.computed ? 0 : calculateOnLoad), u32(0), formula.tokensSize);
        formula.appendEncoded(formula_);
        putRecord(out_, Id::Formula, formula_);
        // Array and Table records name no formula cell to the reader, which files them under the
        // formula just read; so they must follow it at once. The keys count from 1, while row
        // counts from 0.
        if (const auto array = sheet_.arrays.find({row + 1, cell.column()}); array != sheet_.arrays.end())
            putRecord(out_, array->second);
        if (const auto* text = std::get_if<QString>(&formula.result); text && !text->isEmpty())
            putRecord(out_, Id::String, packText<u16>(text->left(longestResult)));
    }

    void putMerges()
    {
        constexpr std::size_t mostInRecord = 1026;
        // Merges beyond a full record go on in another: 2000 make one of 1026, with 2 + 8 * 1026 =
        // 8210 bytes, and one of 974. The reader gathers them into one list again.
        for (std::span merges(sheet_.merges); !merges.empty();) {
            const std::size_t count = std::min(merges.size(), mostInRecord);
            put(out_, u16(Id::MergedCells), u16(2 + 8 * count), u16(count));
            for (const auto& [rows, columns] : merges.first(count))
                put(out_, u16(rows.first - 1), u16(rows.last - 1), u16(columns.first - 1),
                    u16(columns.last - 1));
            merges = merges.subspan(count);
        }
    }

    QByteArray& out_;
    const SheetContent& sheet_;
    const UsedStrings& strings_;
    std::span<const RowContent> rows_;
    /// The data of one Formula record after another.
    QByteArray formula_;
};

} // namespace

void putSheet(QByteArray& out, const SheetContent& sheet, bool selected, const UsedStrings& strings)
{
    SheetWriter(out, sheet, strings).write(selected);
}

} // namespace zumiro::xls
