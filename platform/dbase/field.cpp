/*
 * Reads and writes single columns of a dBase record, given a pointer to the record's first byte.
 * Field::read and Field::write choose by the column's type letter and hand the bytes to helpers
 * for text, decimal digits, binary numbers or dates. The helpers check that a number or a date
 * fits before they touch the record, so a throw leaves the column as it was. A column's offset
 * must be set from the header first.
 */
#include "platform/dbase/field.h"

#include "platform/base/error.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace zumiro::dbase {
namespace {

constexpr int dateLength = 8;
constexpr std::uint32_t signBit32 = 1U << 31;
constexpr std::uint64_t signBit64 = 1ULL << 63;

[[noreturn]] void unreadable(const Field& field)
{
    throw Error(QString("Tabela %1 contine o valoare care nu poate fi citita in coloana %2!")
                    .arg(field.table, field.name));
}

[[noreturn]] void doesNotFit(const Field& field, const Value& value)
{
    throw DoesNotFit(field.table, field.name, value);
}

/// dBase 7 keeps binary numbers big-endian and with bits flipped so that they sort as bytes.
/// All zeros is a blank.
double readBinaryReal(const char* bytes)
{
    // A set top bit marks a positive number here: 1.0, normally 3FF0..., is stored as BFF0..., and
    // -1.0 as 400FFF..., with every bit inverted.
    const auto bits = qFromBigEndian<std::uint64_t>(bytes);
    return bits == 0 ? 0 : std::bit_cast<double>((bits & signBit64) != 0 ? bits ^ signBit64 : ~bits);
}

std::optional<Fixed> readBinary(const Field& field, const char* bytes)
{
    if (field.type == 'O')
        return Fixed::fromDouble(readBinaryReal(bytes));
    const auto bits = qFromBigEndian<std::uint32_t>(bytes);
    // 5 is stored as 80000005 and a true zero as 80000000, so neither looks like a blank.
    return bits == 0 ? 0 : static_cast<std::int32_t>(bits ^ signBit32);
}

void writeBinary(const Field& field, char* bytes, Fixed number)
{
    if (field.type == 'O') {
        const auto bits = std::bit_cast<std::uint64_t>(number.toDouble());
        qToBigEndian(number < 0 ? ~bits : bits ^ signBit64, bytes);
        return;
    }
    const std::int64_t whole = number.rounded().whole();
    // -2147483648 is refused although 32 bits can hold it, because it would be stored as all
    // zeros, which reads as a blank.
    if (std::abs(whole) >= signBit32)
        doesNotFit(field, number);
    qToBigEndian(static_cast<std::uint32_t>(whole) ^ signBit32, bytes);
}

void writeDecimal(const Field& field, char* bytes, Fixed number)
{
    // Rounding must come first, or the fraction loop below could run past the end of the text.
    // Decimals beyond the fourth stay zeros.
    const Fixed rounded = number.rounded(std::min(field.decimals, 4));

    // The text is built from its end. A header gives a field at most 255 decimals.
    std::array<char, 288> buffer;
    char* const end = buffer.data() + buffer.size();
    char* text = end;
    if (field.decimals > 0) {
        text -= field.decimals;
        std::fill(text, end, '0');
        std::int64_t fraction = rounded.abs().raw() % Fixed::scale;
        for (char* digit = text; fraction != 0; fraction = fraction * 10 % Fixed::scale)
            *digit++ = char('0' + fraction * 10 / Fixed::scale);
        *--text = '.';
    }
    int wholeDigits = 0;
    for (std::int64_t whole = rounded.abs().whole(); whole != 0; whole /= 10, ++wholeDigits)
        *--text = char('0' + whole % 10);
    // This zero is not counted in wholeDigits, so 0.50 fits a column of two digits with two
    // decimals.
    if (wholeDigits == 0)
        *--text = '0';
    // The rounded number decides, so -0.001 at two decimals becomes 0.00 without a sign.
    if (rounded < 0)
        *--text = '-';

    // DECIMAL(5,2) is 7 bytes long; 1000.00 would fill them exactly, but its six digits are one
    // too many.
    if (end - text > field.length || (field.digits > 0 && wholeDigits + field.decimals > field.digits))
        doesNotFit(field, number);
    std::copy(text, end, std::fill_n(bytes, field.length - (end - text), ' '));
}

/// Nearly every stored number is blanks, digits and perhaps a point with up to four decimals. A load
/// reads millions of them, so they are spared the general parser.
std::optional<Fixed> readPlainDecimal(const char* at, const char* end)
{
    // Fourteen digits times the scale still fit in 64 bits. A longer number leaves digits unread
    // and yields nullopt.
    constexpr std::ptrdiff_t mostWholeDigits = 14;
    const auto isDigit = [&] { return at != end && *at >= '0' && *at <= '9'; };
    while (end - at >= 4 && std::memcmp(at, "    ", 4) == 0)
        at += 4;
    while (at != end && *at == ' ')
        ++at;

    const char* const wholeEnd = at + std::min(end - at, mostWholeDigits);
    std::int64_t raw = 0;
    while (at != wholeEnd && isDigit())
        raw = raw * 10 + (*at++ - '0');
    raw *= Fixed::scale;
    if (end - at > 1 && *at == '.') {
        ++at;
        for (int unit = Fixed::scale / 10; unit > 0 && isDigit(); unit /= 10)
            raw += (*at++ - '0') * unit;
    }
    // A field of blanks arrives here at its end with raw 0, so it counts as 0. A minus sign, a
    // fifth decimal or a trailing blank stops the scan early, and readNumber then turns to
    // Fixed::parse.
    return at == end ? std::optional(Fixed::fromRaw(raw)) : std::nullopt;
}

void encodeText(const Field& field, char* bytes, QStringView text)
{
    char* const end =
        std::ranges::transform(text.left(field.length), bytes, [&](QChar character) {
            return character.unicode() < 128 ? char(character.unicode()) : field.codePage->encode(character);
        }).out;
    std::fill(end, bytes + field.length, ' ');
}

void writeDate(const Field& field, char* bytes, QDate date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        doesNotFit(field, date);
    int digits = year * 10'000 + month * 100 + day;
    for (int i = dateLength - 1; i >= 0; --i, digits /= 10)
        bytes[i] = char('0' + digits % 10);
}

/// Milliseconds in a big-endian double, 1 January of the year 1 being day 1.
QDate readTimestamp(const Field& field, const char* bytes)
{
    const double days = std::bit_cast<double>(qFromBigEndian<std::uint64_t>(bytes) & ~signBit64) / 86'400'000;
    // Written as a negation so that a NaN, which compares false, is refused too.
    if (!(days < 4'000'000))
        unreadable(field);
    // The conversion drops the time of day: 366.5 becomes 365 days after the first day, which is 1
    // January of year 2. Anything below 1, a blank included, is no date.
    return days < 1 ? QDate() : QDate(1, 1, 1).addDays(qint64(days) - 1);
}

bool isBinary(char type)
{
    return type == 'I' || type == '+' || type == 'O';
}

} // namespace

DoesNotFit::DoesNotFit(const QString& table, const QString& column, const Value& value)
    : Error(QString("Valoarea %1 nu incape in coloana %2 a tabelei %3!").arg(toText(value), column, table)),
      table(table),
      column(column),
      value(value)
{
}

Field Field::text(const QString& name, int length)
{
    return {.name = name, .type = 'C', .length = length};
}

Field Field::number(const QString& name, int digits, int decimals)
{
    // Five digits with two decimals take 7 bytes: sign, three digits, point, two decimals.
    // Header::parse uses the same sum to recognise a digit count.
    const int length = digits + (decimals > 0 ? 2 : 1);
    return {.name = name, .type = 'N', .length = length, .decimals = decimals, .digits = digits};
}

Field Field::date(const QString& name)
{
    return {.name = name, .type = 'D', .length = dateLength};
}

bool Field::isNumber() const
{
    return type == 'N' || type == 'F' || isBinary(type);
}

bool Field::isKey() const
{
    return isNumber() && type != 'O' && decimals == 0 &&
           (name.startsWith(u"ID", Qt::CaseInsensitive) || name.compare(u"NR", Qt::CaseInsensitive) == 0);
}

std::string_view Field::bytes(const char* record) const
{
    const char* start = record + offset;
    int size = length;
    while (size >= 8 && std::memcmp(start + size - 8, "        ", 8) == 0)
        size -= 8;
    while (size > 0 && (start[size - 1] == ' ' || start[size - 1] == '\0'))
        --size;
    return {start, std::size_t(size)};
}

QString Field::readText(const char* record) const
{
    if (type == 'C' || type == 'L')
        return codePage->decode(bytes(record));
    if (!isNumber() && !isDate())
        unreadable(*this); // a memo or a picture, which lies in another file
    // A blank decimal shows as empty text, not 0. Binary numbers skip that test, because their
    // value bytes may happen to equal blanks.
    return !isBinary(type) && bytes(record).empty() ? QString() : toText(read(record));
}

Fixed Field::readNumber(const char* record) const
{
    if (type == 'N') {
        if (const auto plain = readPlainDecimal(record + offset, record + offset + length))
            return *plain;
    }
    std::optional<Fixed> number;
    if (isBinary(type))
        number = readBinary(*this, record + offset);
    else if (const std::string_view text = bytes(record); text.empty())
        number = 0;
    else if (isNumber() || type == 'C')
        number = Fixed::parse(text);
    // Text that does not parse ends here, and so does a filled column of another type, such as a
    // date.
    if (!number)
        unreadable(*this);
    return *number;
}

double Field::readReal(const char* record) const
{
    if (type == 'O')
        return readBinaryReal(record + offset);
    const std::string_view text = bytes(record);
    bool isDecimal = false;
    const double number = QByteArray(text.data(), qsizetype(text.size())).toDouble(&isDecimal);
    return isDecimal && !isBinary(type) ? number : readNumber(record).toDouble();
}

QDate Field::readDate(const char* record) const
{
    if (type == '@')
        return readTimestamp(*this, record + offset);
    const std::string_view text = bytes(record);
    if (text.empty() || text == "00000000")
        return {};
    int digits = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), digits).ptr;
    const QDate date(digits / 10'000, digits / 100 % 100, digits % 100);
    // 20270331 splits into 2027, 3 and 31. from_chars stops at the first character that is not a
    // digit, so end shows whether all eight were digits.
    if (type != 'D' || end != text.data() + dateLength || !date.isValid())
        unreadable(*this);
    return date;
}

Value Field::read(const char* record) const
{
    if (isNumber())
        return readNumber(record);
    if (isDate())
        return readDate(record);
    return readText(record);
}

void Field::writeText(char* record, QStringView text) const
{
    if (type == 'C' || type == 'L')
        encodeText(*this, record + offset, text);
    else
        write(record, text.toString());
}

void Field::writeNumber(char* record, Fixed number) const
{
    if (isBinary(type))
        writeBinary(*this, record + offset, number);
    else if (type == 'N' || type == 'F')
        writeDecimal(*this, record + offset, number);
    else
        write(record, number);
}

void Field::write(char* record, const Value& value) const
{
    char* const start = record + offset;
    const auto* number = std::get_if<Fixed>(&value);
    const auto* day = std::get_if<QDate>(&value);

    if (type == 'C' || type == 'L') {
        if (const auto* text = std::get_if<QString>(&value))
            return encodeText(*this, start, *text);
        const QString text = toText(value);
        // A cut text is only shorter, but 12345 cut to three characters would read back as 123,
        // another number.
        if (number && text.size() > length)
            doesNotFit(*this, value);
        encodeText(*this, start, text);
    } else if (std::holds_alternative<std::monostate>(value) || (day && !day->isValid())) {
        // The blank must be the one that the readers expect: zero bytes for binary values, spaces
        // for the rest.
        std::fill_n(start, length, isBinary(type) || type == '@' ? '\0' : ' ');
    } else if (number && isBinary(type)) {
        writeBinary(*this, start, *number);
    } else if (number && isNumber()) {
        writeDecimal(*this, start, *number);
    } else if (day && type == 'D') {
        writeDate(*this, start, *day);
    } else {
        // Text for a numeric or date column ends here, since nothing is parsed on writing, and so
        // does a valid date for '@'.
        doesNotFit(*this, value);
    }
}

} // namespace zumiro::dbase
