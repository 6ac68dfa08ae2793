/*
 * Parses and builds the header of a dBase table: a fixed part, then one descriptor for each
 * column, laid out as the version byte says. Header::create assembles the bytes and passes them
 * through Header::parse, so a new table gets the same checks and offsets as one from disk. Columns
 * are decoded once, while the record count, stamp, index flag and date live in the raw bytes,
 * where the setters change them.
 */
#include "platform/dbase/header.h"

#include "platform/base/error.h"

#include <QRandomGenerator>
#include <QtEndian>

namespace zumiro::dbase {
namespace {

enum Offset {
    versionAt = 0,
    lastUpdateAt = 1,
    recordCountAt = 4,
    headerLengthAt = 8,
    recordLengthAt = 10,
    encryptedAt = 15,
    stampAt = 16,
    indexFlagAt = 28,
    languageAt = 29,
};

constexpr char endOfFields = 0x0D;
constexpr char windows1250Language = char(0xC8);

/// Where a level keeps the parts of a field's descriptor.
struct DescriptorLayout {
    int first, size, nameLength, typeAt, lengthAt, decimalsAt;
};
constexpr DescriptorLayout classic = {32, 32, 11, 11, 16, 17};
// The second column of a level 7 table starts at 68 + 48 = 116, with its length at 116 + 33 = 149.
constexpr DescriptorLayout level7 = {68, 48, 32, 32, 33, 34};

/// A reserved byte of the classic descriptor, where our tables note a number's digits.
constexpr int digitsAt = 24;

[[noreturn]] void failUnsupported(const QString& table)
{
    throw DamagedTable(
        QString("Tabela %1 nu este intr-un format acceptat (dBase III, IV, 5 sau 7)!").arg(table));
}

const DescriptorLayout& layoutOfVersion(const QString& table, unsigned char version)
{
    switch (version) {
    case 0x03:
    case 0x05:
    case 0x83:
    case 0x8B: return classic;
    case 0x04:
    case 0x8C: return level7;
    default: failUnsupported(table);
    }
}

const CodePage& codePageOfLanguage(unsigned char language)
{
    constexpr std::string_view dos852 = "\x1F\x22\x23\x40\x64\x87";
    // A byte outside this list, zero included, selects Windows-1250.
    return dos852.find(char(language)) != dos852.npos ? CodePage::dos852() : CodePage::windows1250();
}

bool hasSoundLength(const Field& field)
{
    // The codec in Field handles 8 or 4 bytes for these types whatever the length says, so another
    // length would involve a neighbour's bytes.
    switch (field.type) {
    case 'D':
    case 'O':
    case '@': return field.length == 8;
    case 'I':
    case '+': return field.length == 4;
    default: return field.length > 0;
    }
}

Field parseDescriptor(const char* descriptor, const DescriptorLayout& layout)
{
    // The name ends at its first zero byte. Without uchar, a length of 200 would become -56 where
    // char is signed.
    Field field = {
        .name = QString::fromLatin1(descriptor, qstrnlen(descriptor, layout.nameLength)).trimmed(),
        .type = descriptor[layout.typeAt],
        .length = uchar(descriptor[layout.lengthAt]),
        .decimals = uchar(descriptor[layout.decimalsAt]),
    };
    const int digits = uchar(descriptor[digitsAt]);
    // The reserved byte counts only if it explains the length, as 5 digits with 2 decimals explain
    // 7 bytes. Otherwise digits stays 0 and the length alone limits a number.
    if (&layout == &classic && Field::number({}, digits, field.decimals).length == field.length)
        field.digits = digits;
    return field;
}

} // namespace

void failDamaged(const QString& table)
{
    throw DamagedTable(QString("Tabela %1 este deteriorata!").arg(table));
}

Header Header::create(const QString& table, const std::vector<Field>& fields)
{
    QByteArray bytes(fixedLength, '\0');
    int recordLength = 1;
    for (const Field& field : fields) {
        // Cut to 10 characters, so that a zero byte closes the name within its 11.
        QByteArray descriptor =
            field.name.toLatin1().left(classic.nameLength - 1).leftJustified(classic.size, '\0');
        descriptor[classic.typeAt] = field.type;
        descriptor[classic.lengthAt] = char(field.length);
        descriptor[classic.decimalsAt] = char(field.decimals);
        descriptor[digitsAt] = char(field.digits);
        bytes += descriptor;
        recordLength += field.length;
    }
    bytes += endOfFields;
    bytes[versionAt] = 0x03;
    bytes[languageAt] = windows1250Language;
    // Two columns give 32 + 2 * 32 + 1 = 97 bytes, the closing mark included.
    qToLittleEndian(quint16(bytes.size()), bytes.data() + headerLengthAt);
    qToLittleEndian(quint16(recordLength), bytes.data() + recordLengthAt);

    Header header = parse(table, bytes);
    header.renewStamp();
    return header;
}

int Header::announcedLength(const QByteArray& fixedPart)
{
    return fixedPart.size() < fixedLength
               ? 0
               : qFromLittleEndian<quint16>(fixedPart.constData() + headerLengthAt);
}

Header Header::parse(const QString& table, QByteArray bytes)
{
    if (bytes.size() < fixedLength)
        failDamaged(table);
    const DescriptorLayout& layout = layoutOfVersion(table, bytes.at(versionAt));
    if (bytes.at(encryptedAt) == 1)
        failUnsupported(table);
    const int length = announcedLength(bytes);
    if (length < layout.first || length > bytes.size())
        failDamaged(table);

    Header header;
    // offsetOf takes the size of these bytes as the start of record 0, so whatever follows the
    // header is cut off.
    header.bytes_ = bytes.first(length);
    header.recordLength_ = qFromLittleEndian<quint16>(bytes.constData() + recordLengthAt);
    int offset = 1; // after the deletion mark
    for (int at = layout.first; at + layout.size <= length && bytes.at(at) != endOfFields;
         at += layout.size) {
        Field field = parseDescriptor(bytes.constData() + at, layout);
        field.table = table;
        field.codePage = &codePageOfLanguage(bytes.at(languageAt));
        // Columns of 10 and 7 bytes get offsets 1 and 11, and offset ends at 18.
        field.offset = std::exchange(offset, offset + field.length);
        if (!hasSoundLength(field))
            failDamaged(table);
        header.fields_.push_back(std::move(field));
    }
    // Columns may not reach into the next record, but a record longer than its columns is
    // accepted.
    if (header.fields_.empty() || offset > header.recordLength_)
        failDamaged(table);
    return header;
}

RecordNo Header::recordCount() const
{
    return qFromLittleEndian<RecordNo>(bytes_.constData() + recordCountAt);
}

void Header::setRecordCount(RecordNo count)
{
    qToLittleEndian(count, bytes_.data() + recordCountAt);
}

void Header::setLastUpdate(QDate date)
{
    // The year is kept as one byte counted from 1900, so 2027 is stored as 127.
    bytes_[lastUpdateAt] = char(date.year() - 1900);
    bytes_[lastUpdateAt + 1] = char(date.month());
    bytes_[lastUpdateAt + 2] = char(date.day());
}

bool Header::hasIndex() const
{
    return bytes_.at(indexFlagAt) != 0;
}

void Header::setHasIndex(bool has)
{
    bytes_[indexFlagAt] = has ? 1 : 0;
}

std::uint64_t Header::stamp() const
{
    return qFromLittleEndian<quint64>(bytes_.constData() + stampAt);
}

void Header::renewStamp()
{
    qToLittleEndian(QRandomGenerator::system()->generate64(), bytes_.data() + stampAt);
}

} // namespace zumiro::dbase
