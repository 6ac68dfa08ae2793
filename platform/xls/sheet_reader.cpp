/*
 * Turns the records of one sheet into a SheetContent. readSheet feeds SheetReader one record after
 * another until Eof: rows, columns, cells, merges and breaks are unpacked, while records that it
 * does not interpret are kept whole in the sheet's head or tail, to be written back around the
 * cells. String, SharedFormula, Array and Table records belong to the formula read before them, so
 * the order of the records matters. Shared formulas are replaced at the end, once their
 * definitions are known.
 */
#include "platform/xls/reader.h"

#include <algorithm>

namespace zumiro::xls {
namespace {

// Decodes the 8 bytes of a formula's stored result. Where the last two hold notANumberMark, byte 0
// tells the kind and byte 2 the value; otherwise the eight are one double. A text comes back empty
// here, and the String record after the formula fills it in.
Result readResult(QByteArrayView bytes)
{
    if (fieldAt<u16>(bytes, 6) != notANumberMark)
        return fieldAt<double>(bytes, 0);
    switch (ResultKind(bytes[0])) {
    case ResultKind::Boolean: return bytes[2] != 0;
    case ResultKind::Error: return CellError(bytes[2]);
    default: return QString();
    }
}

class SheetReader {
public:
    SheetReader(BookContent& book, SheetContent& sheet) : book_(book), sheet_(sheet) {}

    void read(Record record)
    {
        ByteReader data(record.data);
        switch (record.id) {
        case Id::Index:
        case Id::DbCell: return;
        // The extent itself is dropped, because the writer works out its own, but the record still
        // ends the head.
        case Id::Dimensions: pastHead_ = true; return;
        case Id::Row: return readRow(data);
        case Id::ColInfo: return readColumns(data);
        case Id::MergedCells: return readMerges(data);
        case Id::RowBreaks:
        case Id::ColumnBreaks: return readBreaks(record.id, data);
        case Id::MulRk:
        case Id::MulBlank: return readRun(record.id, data);
        case Id::Blank:
        case Id::Rk:
        case Id::Number:
        case Id::LabelSst:
        case Id::Label:
        case Id::RString:
        case Id::BoolErr:
        case Id::Formula: return readCell(record.id, data);
        case Id::String:
            // The text goes to the formula added last; before the first formula it is ignored.
            if (!sheet_.formulas.empty())
                sheet_.formulas.back().result = readStringRecord(record);
            return;
        // Filed under the position of the latest formula, which is where unshareFormulas() looks
        // for it.
        case Id::SharedFormula: shared_[lastFormula_] = record.data; return;
        case Id::Array:
        case Id::Table: sheet_.arrays[lastFormula_] = std::move(record); return;
        // Window2 itself belongs to the tail, even in a sheet that had neither Dimensions nor
        // cells.
        case Id::Window2: pastHead_ = true; [[fallthrough]];
        default: (pastHead_ ? sheet_.tail : sheet_.head).push_back(std::move(record));
        }
    }

    /// Gives each cell of a shared formula one of its own, which can then move by itself.
    void unshareFormulas()
    {
        sheet_.visitFormulas([&](Position position, Cell& cell, Formula& formula) {
            const auto anchor = formula.anchor();
            // Without an anchor the formula already stands alone; anchored at an Array or Table
            // record, it has to stay tied to that.
            if (!anchor || sheet_.arrays.contains(*anchor))
                return;
            const auto shared = shared_.find(*anchor);
            if (shared == shared_.end())
                return book_.freeze(sheet_, cell);
            ByteReader data(shared->second);
            // The definition starts with 8 bytes that are not needed here, then gives the size of
            // its tokens and the tokens.
            data.take(8);
            const u16 tokensSize = data.read<u16>();
            Formula own = Formula::decode(data.take(data.left()), tokensSize, position);
            // The definition carries no result, so the cell's own must be saved before its formula
            // is replaced.
            own.result = formula.result;
            formula = std::move(own);
        });
    }

private:
    // Braces evaluate their parts from left to right, so the first number is read first; the
    // arguments of a plain call would not promise that. The file counts from 0 and a Span from 1:
    // 0 and 4 become 1 to 5.
    static Span readSpan(ByteReader& data) { return {data.read<u16>() + 1, data.read<u16>() + 1}; }
    static Position readPosition(ByteReader& data) { return {data.read<u16>() + 1, data.read<u16>() + 1}; }

    void readRow(ByteReader& data)
    {
        RowContent& row = sheet_.row(data.read<u16>() + 1);
        data.take(4);
        row.height = data.read<u16>();
        data.take(4);
        row.flags = data.read<u16>();
        row.style = data.read<u16>() & 0xFFF;
    }

    void readColumns(ByteReader& data)
    {
        const Span span = readSpan(data);
        const u16 width = data.read<u16>(), style = data.read<u16>(), flags = data.read<u16>();
        for (int number = span.first; number <= std::min(span.last, maxColumns); ++number) {
            ColumnContent& column = sheet_.columns[number - 1];
            // A ColumnBreaks record may have come earlier, so the break it set is carried over.
            column = {width, style, flags, column.breakBefore};
        }
    }

    void readMerges(ByteReader& data)
    {
        for (u16 count = data.read<u16>(); count > 0; --count) {
            const Area merge{readSpan(data), readSpan(data)};
            // An empty area, or one that reaches past the last column, is left out while the
            // others are kept.
            if (merge.rows.size() > 0 && merge.columns.size() > 0 && merge.columns.last <= maxColumns)
                sheet_.merges.push_back(merge);
        }
    }

    void readBreaks(Id id, ByteReader& data)
    {
        for (u16 count = data.read<u16>(); count > 0; --count) {
            // An entry takes 6 bytes, and its first two number the line after the break from 0: 5
            // means row 6, or columns[5].
            const int index = fieldAt<u16>(data.take(6), 0);
            if (id == Id::RowBreaks)
                sheet_.row(index + 1).breakBefore = true;
            else if (index < maxColumns)
                sheet_.columns[index].breakBefore = true;
        }
    }

    Cell& startCell(Position position, ByteReader& data)
    {
        // Must precede the cast below, which would fold a larger column into a u8.
        if (position.column > maxColumns)
            damaged();
        pastHead_ = true;
        return sheet_.cell(position) = {.columnIndex = u8(position.column - 1), .style = data.read<u16>()};
    }

    void readRun(Id id, ByteReader& data)
    {
        // The run closes with the 2-byte number of its last column, so that much is left when the
        // cells are done: for three Rk cells 20, 14, 8, then 2.
        for (Position position = readPosition(data); data.left() > 2; ++position.column)
            readContent(id == Id::MulRk ? Id::Rk : Id::Blank, startCell(position, data), data);
    }

    void readCell(Id id, ByteReader& data)
    {
        const Position position = readPosition(data);
        readContent(id, startCell(position, data), data);
        if (id == Id::Formula)
            lastFormula_ = position;
    }

    void readContent(Id id, Cell& cell, ByteReader& data)
    {
        switch (id) {
        case Id::Blank: return;
        case Id::Number: return sheet_.setNumber(cell, data.read<double>());
        case Id::Formula: return sheet_.setFormula(cell, readFormula(data));
        case Id::Rk:
            cell.kind = Cell::Kind::Packed;
            cell.payload = data.read<u32>();
            return;
        case Id::BoolErr:
            // The value comes first, then the flag that tells an error from a truth value.
            cell.payload = data.read<u8>();
            cell.kind = data.read<u8>() ? Cell::Kind::Error : Cell::Kind::Boolean;
            return;
        default:
            cell.kind = Cell::Kind::Text;
            cell.payload =
                id == Id::LabelSst ? data.read<u32>() : book_.strings.add(data.text(data.read<u16>()));
            // LabelSst refers to a text by its index, so the string table has to be read before
            // the sheets.
            if (cell.payload >= book_.strings.size())
                damaged();
        }
    }

    static Formula readFormula(ByteReader& data)
    {
        const Result result = readResult(data.take(8));
        data.take(6);
        const u16 tokensSize = data.read<u16>();
        Formula formula = Formula::decode(data.take(data.left()), tokensSize);
        formula.result = result;
        return formula;
    }

    BookContent& book_;
    SheetContent& sheet_;
    bool pastHead_ = false;
    Position lastFormula_;
    std::map<Position, QByteArray> shared_;
};

} // namespace

void readSheet(BookContent& book, SheetContent& sheet, RecordReader& reader)
{
    sheet.head = {reader.bof()};
    sheet.hasCells = reader.substream() == Substream::Worksheet;
    SheetReader cells(book, sheet);
    for (Record record = reader.next(); record.id != Id::Eof; record = reader.next()) {
        if (sheet.hasCells)
            cells.read(std::move(record));
        else
            sheet.head.push_back(std::move(record));
    }
    cells.unshareFormulas();
}

} // namespace zumiro::xls
