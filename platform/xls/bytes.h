#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>

namespace zumiro::xls {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;

/// Throws the Error of a file that is no sound workbook.
[[noreturn]] void damaged();

/// Reads little-endian fields. Reading past the end means a damaged file.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : rest_(bytes) {}

    qsizetype left() const { return rest_.size(); }

    QByteArrayView take(qsizetype count)
    {
        if (count < 0 || count > rest_.size())
            damaged();
        const QByteArrayView taken = rest_.first(count);
        rest_ = rest_.sliced(count);
        return taken;
    }
    template <class Field>
    Field read()
    {
        return qFromLittleEndian<Field>(take(sizeof(Field)).data());
    }

    /// So many characters of one or two bytes each.
    QString characters(qsizetype count, bool wide);
    /// So many characters after the byte that tells their width.
    QString text(qsizetype count)
    {
        return count == 0 && left() == 0 ? QString() : characters(count, read<u8>() & 1);
    }

private:
    QByteArrayView rest_;
};

template <class Field>
Field fieldAt(QByteArrayView bytes, qsizetype offset)
{
    ByteReader reader(bytes);
    reader.take(offset);
    return reader.read<Field>();
}

template <class Field>
void patch(QByteArray& bytes, qsizetype offset, Field value)
{
    if (offset + qsizetype(sizeof value) > bytes.size())
        damaged();
    qToLittleEndian(value, bytes.data() + offset);
}

/// Appends the fields, each as wide as its type.
template <class... Fields>
void put(QByteArray& out, Fields... fields)
{
    char buffer[(sizeof(Fields) + ...)];
    char* next = buffer;
    ((qToLittleEndian(fields, next), next += sizeof(Fields)), ...);
    out.append(buffer, sizeof buffer);
}

template <class... Fields>
QByteArray pack(Fields... fields)
{
    QByteArray out;
    put(out, fields...);
    return out;
}

bool needsWideCharacters(QStringView text);
void putCharacters(QByteArray& out, QStringView text, bool wide);

/// The length in a field of the given type, the byte that tells the width, and the characters.
template <class Length>
QByteArray packText(QStringView text)
{
    const bool wide = needsWideCharacters(text);
    QByteArray out = pack(Length(text.size()), u8(wide));
    putCharacters(out, text, wide);
    return out;
}

} // namespace zumiro::xls
