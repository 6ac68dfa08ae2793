/*
 * Splits a BIFF8 stream into records and writes records back. A record is a two-byte id, a
 * two-byte size and its data. RecordReader takes the Bof when constructed, and next() then gives
 * the records in turn, gathering continuations and nested substreams, headers included, into the
 * sequel. putRecord can therefore append a sequel as it stands, while pieces() strips those
 * headers again.
 */
#include "platform/xls/records.h"

#include <algorithm>

namespace zumiro::xls {
namespace {

constexpr u16 biff8 = 0x0600;

Record readOne(ByteReader& reader)
{
    const Id id = Id(reader.read<u16>());
    return {id, reader.take(reader.read<u16>()).toByteArray()};
}

} // namespace

std::vector<QByteArrayView> Record::pieces() const
{
    std::vector<QByteArrayView> pieces{data};
    // The sequel still holds each record's id and size, so both are read off before the data is
    // taken.
    for (ByteReader reader(sequel); reader.left() > 0;) {
        reader.read<u16>();
        pieces.push_back(reader.take(reader.read<u16>()));
    }
    return pieces;
}

QByteArray Record::joined() const
{
    QByteArray whole;
    for (const QByteArrayView piece : pieces())
        whole.append(piece);
    return whole;
}

RecordReader::RecordReader(QByteArrayView stream, qsizetype offset) : stream_(stream), reader_(stream)
{
    reader_.take(offset);
    bof_ = readOne(reader_);
    if (bof_.id != Id::Bof)
        damaged();
    if (substream() == Substream::Globals && fieldAt<u16>(bof_.data, 0) != biff8)
        damaged();
}

Id RecordReader::skip()
{
    const Id id = Id(reader_.read<u16>());
    reader_.take(reader_.read<u16>());
    return id;
}

Record RecordReader::next()
{
    Record record = readOne(reader_);
    const qsizetype start = offset();
    // A Bof starts at depth 1 and nested Bof and Eof records move it by one, so the loop ends just
    // past the matching Eof.
    for (int depth = record.id == Id::Bof; depth > 0;) {
        const Id id = skip();
        depth += (id == Id::Bof) - (id == Id::Eof);
    }
    // The id is only peeked at, so a record of another kind stays for the next call.
    while (record.id != Id::Eof && reader_.left() >= recordHeaderSize &&
           Id(fieldAt<u16>(stream_, offset())) == Id::Continue)
        skip();
    if (offset() > start)
        record.sequel = stream_.sliced(start, offset() - start).toByteArray();
    return record;
}

Record bofRecord(Substream substream)
{
    // The build and the year are those of the format's first release, which all readers know.
    return {Id::Bof, pack(biff8, u16(substream), u16(0x0DBB), u16(1996), u32(0), u32(6))};
}

Record* findRecord(Records& records, Id id)
{
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

std::size_t placeAfter(const Records& records, std::initializer_list<Id> ids)
{
    std::size_t place = records.size();
    while (place > 0 && std::ranges::count(ids, records[place - 1].id) == 0)
        --place;
    return place;
}

void putRecord(QByteArray& out, Id id, QByteArrayView data)
{
    // The body runs once even for empty data, which still needs its header. 10000 bytes become a
    // record of 8224 and a Continue of 1776.
    do {
        const qsizetype size = std::min(data.size(), maxRecordSize);
        put(out, u16(id), u16(size));
        out.append(data.first(size));
        data = data.sliced(size);
        id = Id::Continue;
    } while (!data.empty());
}

void putRecord(QByteArray& out, const Record& record)
{
    putRecord(out, record.id, record.data);
    out.append(record.sequel);
}

} // namespace zumiro::xls
