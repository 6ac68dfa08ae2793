/*
 * Reads a table file and gathers the changes to it in memory, without writing the file itself.
 * Stored records come from the file, overlaid by replaced_, and new ones from appended_;
 * readRecords() joins the three, and cursors read through it. Look-ups by a key column use indexes
 * that outlive the Table and are matched to it by the header's stamp. describeChanges() finally
 * hands the changes over as patches and closes the file, so the records cannot be used after it.
 */
#include "platform/dbase/table.h"

#include "platform/base/error.h"
#include "platform/os/clock.h"

#include <algorithm>
#include <cstring>

namespace zumiro::dbase {
namespace {

constexpr char deletedMark = '*';
constexpr char endOfFile = 0x1A;
constexpr int scanBytes = 256 * 1024;
constexpr int aheadBytes = 64 * 1024;
constexpr int patchBytes = 60 * 1024;

Header readHeader(const QString& name, const os::File& file)
{
    // One read serves all but the widest tables.
    QByteArray bytes = file.read(0, 2048);
    if (const int length = Header::announcedLength(bytes); length > bytes.size())
        bytes = file.read(0, length);
    Header header = Header::parse(name, bytes);
    // The last byte of the last record must exist, or the file was cut short. If 3 records of 20
    // bytes start at byte 97, they end at 157 and byte 156 is asked for.
    if (file.read(header.offsetOf(header.recordCount()) - 1, 1).isEmpty())
        failDamaged(name);
    return header;
}

// Building an index and checking a saved one both take keys from here, so a rubbish key counts as
// 0 in both.
Fixed keyOf(const Field& key, const char* record)
{
    // A deleted record keeps its key, since the deletion may yet be abandoned; but it may be rubbish.
    if (*record == deletedMark && key.type == 'N')
        return Fixed::parse(key.bytes(record)).value_or(0);
    return key.readNumber(record);
}

bool holds(const Field& field, const char* record, const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return field.readText(record) == *text;
    if (const auto* number = std::get_if<Fixed>(&value))
        return field.readNumber(record) == *number;
    return field.read(record) == value;
}

} // namespace

// The end is fixed here, so records appended later are not visited.
Table::Cursor::Cursor(const Table& table, RecordNo first)
    : table_(&table), position_(first), end_(table.recordCount())
{
}

bool Table::Cursor::advance()
{
    if (position_ >= end_)
        return false;
    // position_ counts through chosen_ if there is one, else through the table. The numbers must
    // ascend, since just the upper end of the buffer is tested.
    number_ = chosen_ ? (*chosen_)[position_] : position_;
    if (number_ >= bufferEnd_) {
        // Neighbours are fetched in one read: over a network the round trip is what costs.
        const RecordNo most = std::min<RecordNo>(end_ - position_, scanBytes / table_->recordLength());
        RecordNo count = chosen_ ? 1 : most;
        // Of the chosen records 4, 5, 6, 9, the first read takes 4 to 6 and the second takes 9.
        while (count < most && (*chosen_)[position_ + count] == number_ + count)
            ++count;
        // The buffer is a copy: a later replace() does not show in it, and the next fetch
        // overwrites what record_ points to.
        table_->readRecords(number_, count, buffer_);
        bufferFirst_ = number_;
        bufferEnd_ = number_ + count;
    }
    record_ = buffer_.constData() + qsizetype(number_ - bufferFirst_) * table_->recordLength();
    ++position_;
    return true;
}

bool Table::Cursor::next()
{
    while (advance()) {
        // The mark is tested first, since a deleted record may hold rubbish instead of a number.
        // advance() does not skip such records, because index() and pack() need to see them.
        if (*record_ != deletedMark && (!filtered_ || holds(*filtered_, record_, wanted_)))
            return true;
    }
    return false;
}

Table::Table(QString name, const QString& path, TableIndexes& indexes)
    : name_(std::move(name)),
      file_(std::in_place, path, os::File::Mode::Read),
      header_(readHeader(name_, *file_)),
      indexes_(indexes),
      storedCount_(header_.recordCount())
{
    // A fresh value drops the indexes of all columns together with the old stamp.
    if (indexes_.stamp != header_.stamp())
        indexes_ = {.stamp = header_.stamp()};
}

Table::Table(QString name, const std::vector<Field>& fields, TableIndexes& indexes)
    : name_(std::move(name)),
      header_(Header::create(name_, fields)),
      indexes_(indexes),
      isChanged_(true),
      tailChanged_(true)
{
    // With both change flags set, even a table without records gets its full header and end mark
    // from describeChanges().
    indexes_ = {.stamp = header_.stamp()};
}

Table::~Table()
{
    // The rows appended by a transaction that did not commit must leave the indexes too.
    if (isChanged_) {
        // Cutting too much would cost time but not correctness, since index() reads the records
        // past the index's end again.
        for (auto& [column, index] : indexes_.byColumn)
            index.truncate(storedCount_);
    }
}

const Field* Table::findField(const QString& name) const
{
    const auto found = std::ranges::find_if(fields(), [&](const Field& field) {
        return field.name.size() == name.size() && field.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == fields().end() ? nullptr : &*found;
}

const Field& Table::field(const QString& name) const
{
    if (const Field* found = findField(name))
        return *found;
    throw Error(QString("Tabela %1 nu are coloana %2!").arg(name_, name));
}

/// A job that takes the taxpayers in turn asks for one small piece after another, and is served from
/// larger reads. The file cannot change meanwhile, since the folder is locked.
void Table::readStored(std::int64_t offset, std::span<char> bytes) const
{
    const std::int64_t end = offset + std::ssize(bytes);
    const auto isAhead = [&] { return offset >= aheadOffset_ && end <= aheadOffset_ + ahead_.size(); };
    // Reading ahead starts when a small read begins where the last one ended. After 200 bytes at
    // 1000, a read at 1200 fetches 64 KB, and one at 1400 comes from memory. The exchange stands
    // first so that readEnd_ is updated on each call.
    if (std::exchange(readEnd_, end) == offset && bytes.size() < aheadBytes / 4 && !isAhead()) {
        ahead_ = file_->read(offset, aheadBytes);
        aheadOffset_ = offset;
    }
    // Asked again because the larger read may have come back short near the end of the file.
    if (isAhead())
        std::memcpy(bytes.data(), ahead_.constData() + (offset - aheadOffset_), bytes.size());
    else if (file_->read(offset, bytes) != bytes.size())
        failDamaged(name_);
}

void Table::readRecords(RecordNo first, RecordNo count, QByteArray& buffer) const
{
    const qsizetype length = recordLength();
    buffer.resize(count * length);
    char* const out = buffer.data();

    // With 100 stored records, a request for 5 from 98 takes 2 from the file and 3 from the start
    // of appended_. The range must end within recordCount().
    const RecordNo stored = first < storedCount_ ? std::min(count, storedCount_ - first) : 0;
    if (stored > 0) {
        readStored(header_.offsetOf(first), std::span(out, stored * length));
        for (auto it = replaced_.lower_bound(first); it != replaced_.end() && it->first < first + stored;
             ++it)
            std::memcpy(out + (it->first - first) * length, it->second.constData(), length);
    }
    if (stored < count) {
        std::memcpy(out + stored * length, appended_.constData() + (first + stored - storedCount_) * length,
                    (count - stored) * length);
    }
}

Table::Cursor Table::find(const Field& field, const Value& value)
{
    Cursor cursor = scan();
    // The cursor keeps a pointer, so the field must outlive it.
    cursor.filtered_ = &field;
    cursor.wanted_ = value;
    if (const auto* key = std::get_if<Fixed>(&value); key && field.isKey()) {
        cursor.chosen_ = index(field).find(*key);
        cursor.end_ = RecordNo(cursor.chosen_->size());
    }
    return cursor;
}

KeyIndex& Table::index(const Field& key)
{
    KeyIndex& index = indexes_.byColumn[key.name];
    if (index.size() == 0 || index.size() > recordCount())
        index = savedIndex(key);
    // Only the records past the index's end are read. advance() includes deleted ones, which keeps
    // a key's position equal to its record number.
    for (Cursor cursor(*this, index.size()); cursor.advance();)
        index.append(keyOf(key, cursor.record()));
    return index;
}

KeyIndex Table::savedIndex(const Field& key) const
{
    if (!header_.hasIndex() || storedCount_ == 0 || !os::exists(indexFileOf(file_->path())))
        return {};
    KeyIndex index = KeyIndex::load(os::readFile(indexFileOf(file_->path())), key.name, header_.stamp());
    // An index shorter than the table is welcome, as index() adds the rest.
    if (index.size() == 0 || index.size() > storedCount_)
        return {};

    // An older copy of the table, put back by hand, has the same stamp but other rows at the end.
    QByteArray last;
    readRecords(index.size() - 1, 1, last);
    return keyOf(key, last.constData()) == index.lastKey() ? std::move(index) : KeyIndex();
}

void Table::invalidateIndexes()
{
    // The stamp is renewed first, so that indexes_ takes the new one and saved files no longer
    // match. References obtained from index() end here.
    header_.renewStamp();
    indexes_ = {.stamp = header_.stamp()};
}

QByteArray Table::blankRecord() const
{
    // The leading space marks the record as not deleted, and spaces also stand for empty text and
    // numbers.
    QByteArray record(recordLength(), ' ');
    for (const Field& field : fields()) {
        if (field.type != 'C' && field.type != 'N')
            field.write(record.data(), {});
    }
    return record;
}

void Table::append(QByteArrayView records)
{
    appended_.append(records);
    // The bytes must make up whole records, or later ones would be read from the wrong place.
    header_.setRecordCount(recordCount() + RecordNo(records.size() / recordLength()));
    isChanged_ = tailChanged_ = true;
}

void Table::replace(const Cursor& at, const QByteArray& record)
{
    // Other changes leave the indexes valid, since they hold nothing but keys and positions.
    const auto changesKey = [&](const Field& field) {
        return field.type != 'C' && field.bytes(at.record()) != field.bytes(record.constData()) &&
               field.isKey();
    };
    if (std::ranges::any_of(fields(), changesKey))
        invalidateIndexes();

    if (at.number() < storedCount_)
        replaced_[at.number()] = record;
    else
        std::ranges::copy(record, appended_.data() + qsizetype(at.number() - storedCount_) * recordLength());
    isChanged_ = true;
}

void Table::remove(const Cursor& at)
{
    QByteArray record(at.record(), recordLength());
    record[0] = deletedMark;
    // The keys are unchanged, so replace() keeps the indexes. The record still counts in
    // recordCount() until pack().
    replace(at, record);
}

void Table::pack()
{
    // The records before the first gap stay where they are.
    Cursor cursor = scan();
    do {
        if (!cursor.advance())
            return;
    } while (*cursor.record() != deletedMark);
    const RecordNo firstGap = cursor.number();

    // With 10 stored and 4 appended records and the first gap at 12, 10 stay and `moved` starts
    // with 10 and 11. With the gap at 6, 6 stay and it starts empty.
    const RecordNo staying = std::min(firstGap, storedCount_);
    QByteArray moved = appended_.first(qsizetype(firstGap - staying) * recordLength());
    moved.reserve(qsizetype(recordCount() - staying) * recordLength());
    while (cursor.next())
        moved.append(cursor.record(), recordLength());

    // These members may change only now, because the cursor was still reading through them.
    storedCount_ = staying;
    replaced_.erase(replaced_.lower_bound(staying), replaced_.end());
    appended_ = std::move(moved);
    header_.setRecordCount(storedCount_ + RecordNo(appended_.size() / recordLength()));
    invalidateIndexes();
    isChanged_ = tailChanged_ = true;
}

QByteArray Table::saveIndex(const Field& key)
{
    // This must come before index(), whose result it would discard.
    if (header_.stamp() == 0)
        invalidateIndexes(); // another program's table: its stamp tells it from no other
    const QByteArray file = index(key).save(key.name, header_.stamp());
    header_.setHasIndex(true);
    isChanged_ = true;
    return file;
}

void Table::clearIndexFlag()
{
    // The old flag must be looked at before it is cleared; a table without it is not marked as
    // changed.
    isChanged_ = isChanged_ || header_.hasIndex();
    header_.setHasIndex(false);
}

void Table::describeChanges(FileChange& change)
{
    header_.setLastUpdate(os::today());
    // The header goes first, so patches.back() below has something to refer to. An existing file
    // needs just the fixed part, as its columns stay the same.
    change.patches.push_back({0, file_ ? header_.bytes().first(Header::fixedLength) : header_.bytes()});

    // Neighbours are joined into moderate pieces, which reuse the memory of the records given up.
    for (; !replaced_.empty(); replaced_.erase(replaced_.begin())) {
        const auto& [number, record] = *replaced_.begin();
        FileChange::Patch& last = change.patches.back();
        // Changed records 5, 6 and 9 give two patches, one for 5 and 6 and one for 9.
        if (last.offset + last.bytes.size() == header_.offsetOf(number) &&
            last.bytes.size() + record.size() < patchBytes)
            last.bytes += record;
        else
            change.patches.push_back({header_.offsetOf(number), record});
    }
    if (tailChanged_) {
        appended_ += endOfFile;
        change.patches.push_back({header_.offsetOf(storedCount_), std::move(appended_)});
        // The one extra byte is the end mark. After pack() this size may be smaller than the old
        // one.
        change.size = header_.offsetOf(recordCount()) + 1;
    }
    file_.reset(); // Windows does not let an open file be removed, as a rollback may have to
}

} // namespace zumiro::dbase
