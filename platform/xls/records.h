#pragma once

#include "platform/xls/bytes.h"

#include <vector>

namespace zumiro::xls {

/// The kinds of BIFF8 record that we look at.
enum class Id : u16 {
    Formula = 0x06,
    Eof = 0x0A,
    Header = 0x14,
    Footer = 0x15,
    ExternSheet = 0x17,
    Name = 0x18,
    ColumnBreaks = 0x1A,
    RowBreaks = 0x1B,
    Note = 0x1C,
    Selection = 0x1D,
    Date1904 = 0x22,
    ExternName = 0x23,
    LeftMargin = 0x26,
    RightMargin = 0x27,
    TopMargin = 0x28,
    BottomMargin = 0x29,
    FilePass = 0x2F,
    Font = 0x31,
    Continue = 0x3C,
    Window1 = 0x3D,
    Pane = 0x41,
    CodePage = 0x42,
    DefColWidth = 0x55,
    Xct = 0x59,
    Crn = 0x5A,
    Obj = 0x5D,
    ColInfo = 0x7D,
    WsBool = 0x81,
    HCenter = 0x83,
    BoundSheet = 0x85,
    Country = 0x8C,
    Palette = 0x92,
    Zoom = 0xA0,
    Setup = 0xA1,
    MulRk = 0xBD,
    MulBlank = 0xBE,
    RString = 0xD6,
    DbCell = 0xD7,
    Xf = 0xE0,
    MergedCells = 0xE5,
    Drawing = 0xEC,
    DrawingSelection = 0xED,
    Sst = 0xFC,
    LabelSst = 0xFD,
    ExtSst = 0xFF,
    TabIds = 0x13D,
    SupBook = 0x1AE,
    TextObject = 0x1B6,
    CodeName = 0x1BA,
    Dimensions = 0x200,
    Blank = 0x201,
    Number = 0x203,
    Label = 0x204,
    BoolErr = 0x205,
    String = 0x207,
    Row = 0x208,
    Index = 0x20B,
    Array = 0x221,
    Table = 0x236,
    Window2 = 0x23E,
    Rk = 0x27E,
    Style = 0x293,
    Format = 0x41E,
    SharedFormula = 0x4BC,
    Bof = 0x809,
    PageLayoutView = 0x88B,
};

constexpr qsizetype recordHeaderSize = 4;
constexpr qsizetype maxRecordSize = 8224;

/// What a Bof record begins.
enum class Substream : u16 { Globals = 0x05, Worksheet = 0x10 };

struct Record {
    Id id;
    QByteArray data;
    /// Whole records that belong to this one: its continuations or, after a Bof, an embedded chart.
    QByteArray sequel;

    /// The data and that of each continuation.
    std::vector<QByteArrayView> pieces() const;
    QByteArray joined() const;
};

using Records = std::vector<Record>;

/// Reads one substream, from its Bof to its Eof.
class RecordReader {
public:
    /// Reads the Bof that stands at the offset.
    RecordReader(QByteArrayView stream, qsizetype offset);

    const Record& bof() const { return bof_; }
    Substream substream() const { return Substream(fieldAt<u16>(bof_.data, 2)); }
    /// The Eof comes last.
    Record next();
    qsizetype offset() const { return stream_.size() - reader_.left(); }

private:
    Id skip();

    QByteArrayView stream_;
    ByteReader reader_;
    Record bof_;
};

Record bofRecord(Substream substream);
/// Null when there is none.
Record* findRecord(Records& records, Id id);
/// The place just after the last record of these kinds; the start when there is none.
std::size_t placeAfter(const Records& records, std::initializer_list<Id> ids);

/// Data too long for one record goes on in continuations.
void putRecord(QByteArray& out, Id id, QByteArrayView data = {});
void putRecord(QByteArray& out, const Record& record);

template <class... Fields>
void putFields(QByteArray& out, Id id, Fields... fields)
{
    put(out, u16(id), u16((sizeof(Fields) + ...)), fields...);
}

} // namespace zumiro::xls
