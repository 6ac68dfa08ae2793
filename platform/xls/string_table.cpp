/*
 * Reads and writes the table of cell texts, which may run over from its first record into
 * continuations. PieceReader and PieceWriter hide those seams from StringTable, including the
 * width flag that restarts a text cut in two. Texts keep the index under which they were stored;
 * add() finds earlier additions through a hash table of slots, while texts that came from a file
 * are just appended. read() therefore has to run before add(), or the file's indexes would no
 * longer fit.
 */
#include "platform/xls/string_table.h"

namespace zumiro::xls {
namespace {

enum TextFlag : u8 { Wide = 1, Phonetic = 4, Rich = 8 };
constexpr qsizetype runSize = 4;
constexpr qsizetype longestText = 32'767;

/// Reads across a record's continuations, each of which restates the width of a text that it resumes.
class PieceReader {
public:
    // pieces_ must stay declared before piece_, which is made from it. The pieces are views, so
    // the record has to outlive the reader.
    explicit PieceReader(const Record& record) : pieces_(record.pieces()), piece_(pieces_[0]) {}

    bool atEnd() const { return piece_.left() == 0 && next_ == pieces_.size(); }

    ByteReader& piece()
    {
        // A loop, because a continuation may be empty.
        while (piece_.left() == 0) {
            if (next_ == pieces_.size())
                damaged();
            piece_ = ByteReader(pieces_[next_++]);
        }
        return piece_;
    }

    QByteArray take(qsizetype count)
    {
        QByteArray bytes;
        while (bytes.size() < count) {
            ByteReader& reader = piece();
            bytes.append(reader.take(std::min(count - bytes.size(), reader.left())));
        }
        return bytes;
    }

    QString characters(qsizetype count, bool wide)
    {
        QString text;
        while (true) {
            // Uses piece_ and not piece(), which would step into the next continuation and take
            // its width flag for a character. Of 10 wide characters with 8 bytes left, 4 are read
            // here; if the next flag says narrow, the other 6 take a byte each.
            text += piece_.characters(std::min(count - text.size(), piece_.left() / (wide ? 2 : 1)), wide);
            if (text.size() == count)
                return text;
            wide = piece().read<u8>() & Wide;
        }
    }

private:
    std::vector<QByteArrayView> pieces_;
    std::size_t next_ = 1;
    ByteReader piece_;
};

class PieceWriter {
public:
    explicit PieceWriter(QByteArray& out) : out_(out) {}

    // Starts a new record unless the bytes fit the current one, so what the caller then appends is
    // never split. The size must not exceed maxRecordSize.
    QByteArray& withRoomFor(qsizetype size)
    {
        if (piece_.size() + size > maxRecordSize)
            flush();
        return piece_;
    }

    void putText(QStringView text, bool wide)
    {
        while (true) {
            qsizetype count = std::min(text.size(), (maxRecordSize - piece_.size()) / (wide ? 2 : 1));
            // A surrogate pair is not cut: its first half waits for the next record too.
            if (count < text.size() && count > 0 && text[count].isLowSurrogate())
                --count;
            putCharacters(piece_, text.first(count), wide);
            text = text.sliced(count);
            // Checked before the flush, so that a text which just fits leaves no continuation with
            // a lone flag.
            if (text.empty())
                return;
            flush();
            put(piece_, u8(wide));
        }
    }

    void flush()
    {
        // The first record is the Sst, those after it are continuations.
        putRecord(out_, std::exchange(id_, Id::Continue), piece_);
        piece_.resize(0);
    }

private:
    QByteArray& out_;
    Id id_ = Id::Sst;
    QByteArray piece_;
};

} // namespace

void StringTable::read(const Record& sst)
{
    PieceReader reader(sst);
    const u32 count = fieldAt<u32>(reader.take(8), 4);
    // The stated count may exceed the texts present, so the end of the data also ends the loop.
    for (u32 i = 0; i < count && !reader.atEnd(); ++i) {
        const u16 length = reader.piece().read<u16>();
        const u8 flags = reader.piece().read<u8>();
        const u16 runs = flags & Rich ? reader.piece().read<u16>() : 0;
        const u32 phonetics = flags & Phonetic ? reader.piece().read<u32>() : 0;
        // Gets no slot, so add() will not return this index for an equal text, which might
        // otherwise pick up its font runs.
        texts_.push_back(reader.characters(length, flags & Wide));
        if (runs > 0)
            fontRuns_.insert(size() - 1, reader.take(runs * runSize));
        // Phonetic data is passed over and not kept.
        reader.take(phonetics);
    }
}

u32 StringTable::add(const QString& text)
{
    if (text.size() > longestText)
        return add(text.first(longestText));
    // Grows before the table is over three quarters full: 64 slots take 48 texts, and the 49th
    // doubles them. This also makes the first slots, and leaves the free one on which the search
    // below ends.
    if (4 * (added_ + 1) > 3 * slots_.size())
        grow();
    const u32 hash = u32(qHash(QStringView(text)));
    const std::size_t last = slots_.size() - 1;
    for (std::size_t at = hash & last;; at = (at + 1) & last) {
        Slot& slot = slots_[at];
        if (slot.indexAfter == 0) {
            texts_.push_back(text);
            // After the push, size() is the new index plus one, which keeps 0 for an empty slot.
            slot = {hash, size()};
            ++added_;
            return size() - 1;
        }
        if (slot.hash == hash && texts_[slot.indexAfter - 1] == text)
            return slot.indexAfter - 1;
    }
}

void StringTable::grow()
{
    constexpr std::size_t fewest = 64;
    std::vector<Slot> old(std::max(fewest, 2 * slots_.size()));
    // The larger table becomes slots_ and the old entries are placed anew. They are known to
    // differ, so a free slot is all that is sought. Doubling keeps the size a power of two, as the
    // mask needs.
    old.swap(slots_);
    const std::size_t last = slots_.size() - 1;
    for (const Slot& slot : old) {
        std::size_t at = slot.hash & last;
        while (slot.indexAfter != 0 && slots_[at].indexAfter != 0)
            at = (at + 1) & last;
        if (slot.indexAfter != 0)
            slots_[at] = slot;
    }
}

void StringTable::write(QByteArray& out, const std::vector<u32>& indexes, u32 cellCount) const
{
    // A text's header is never parted from its first character.
    constexpr qsizetype headerAndCharacter = 5 + 4;
    PieceWriter writer(out);
    put(writer.withRoomFor(8), cellCount, u32(indexes.size()));
    for (std::size_t at = 0; at < indexes.size(); ++at) {
        // Each text's characters lie apart from the others': ask for those of the texts ahead.
        constexpr std::size_t ahead = 8;
        if (at + ahead < indexes.size())
            __builtin_prefetch(texts_[indexes[at + ahead]].constData());
        const u32 index = indexes[at];
        const QString& text = texts_[index];
        const QByteArray runs = fontRuns_.value(index);
        const bool wide = needsWideCharacters(text);
        QByteArray& piece = writer.withRoomFor(headerAndCharacter);
        put(piece, u16(text.size()), u8((wide ? Wide : 0) | (runs.isEmpty() ? 0 : Rich)));
        if (!runs.isEmpty())
            put(piece, u16(runs.size() / runSize));
        writer.putText(text, wide);
        for (qsizetype at = 0; at < runs.size(); at += runSize)
            writer.withRoomFor(runSize).append(runs.sliced(at, runSize));
    }
    // Writes the last record, which is still held back.
    writer.flush();
}

QString readStringRecord(const Record& record)
{
    PieceReader reader(record);
    const u16 length = reader.piece().read<u16>();
    // An empty text ends here without its flag being read.
    return length == 0 ? QString() : reader.characters(length, reader.piece().read<u8>() & Wide);
}

} // namespace zumiro::xls
