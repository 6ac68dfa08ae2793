/*
 * Finds the records that bear a key, and turns the index into bytes and back. append() links each
 * record to the last one with the same key, find() follows those links backwards, and truncate()
 * undoes them from the end. load() rebuilds the links through append(), since save() writes just a
 * heading and the keys.
 */
#include "platform/dbase/key_index.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace zumiro::dbase {
namespace {

constexpr qsizetype keySize = sizeof(std::int64_t);

QByteArray firstLine(const QString& column, std::uint64_t stamp, QByteArrayView keys)
{
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(keys.data()), keys.size());
    return QString("Zumiro index %1 %2 %3\n").arg(column.toUpper()).arg(stamp).arg(checksum).toLatin1();
}

} // namespace

void KeyIndex::append(Fixed key)
{
    RecordNo& last = last_.try_emplace(key.raw(), none).first->second;
    // size() is this record's own number as long as keys_ has not grown. After the keys 7, 9, 7,
    // previous_ holds none, none, 0, and last_ gives 2 for 7.
    previous_.push_back(std::exchange(last, size()));
    keys_.push_back(key.raw());
}

void KeyIndex::truncate(RecordNo size)
{
    while (keys_.size() > size) {
        // The record at the back is the last of its key, so the one before it takes over; none
        // makes find() return nothing.
        last_.find(keys_.back())->second = previous_.back();
        keys_.pop_back();
        previous_.pop_back();
    }
}

std::vector<RecordNo> KeyIndex::find(Fixed key) const
{
    std::vector<RecordNo> records;
    const auto last = last_.find(key.raw());
    for (RecordNo at = last == last_.end() ? none : last->second; at != none; at = previous_[at])
        records.push_back(at);
    std::ranges::reverse(records);
    return records;
}

QByteArray KeyIndex::save(const QString& column, std::uint64_t stamp) const
{
    QByteArray keys(size() * keySize, Qt::Uninitialized);
    for (RecordNo i = 0; i < size(); ++i)
        qToLittleEndian<qint64>(keys_[i], keys.data() + i * keySize);
    return firstLine(column, stamp, keys) + keys;
}

KeyIndex KeyIndex::load(const QByteArray& file, const QString& column, std::uint64_t stamp)
{
    const qsizetype keysAt = file.indexOf('\n') + 1;
    const QByteArrayView keys = QByteArrayView(file).sliced(keysAt);
    KeyIndex index;
    // Without a newline keysAt is 0, and the empty heading does not match.
    if (file.first(keysAt) == firstLine(column, stamp, keys)) {
        for (qsizetype at = 0; at + keySize <= keys.size(); at += keySize)
            index.append(Fixed::fromRaw(qFromLittleEndian<qint64>(keys.data() + at)));
    }
    return index;
}

} // namespace zumiro::dbase
