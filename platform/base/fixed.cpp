/*
 * Parses, rounds, prints, multiplies and divides numbers held as a 64-bit count of
 * ten-thousandths. Parsing limits the whole part so that scaling cannot overflow. A quotient, or a
 * product too large for 64 bits, is computed exactly as a Fraction and rounded once at the end.
 */
#include "platform/base/fixed.h"

#include "platform/base/fraction.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace zumiro {
namespace {

// Times 10,000 this stays just below 10 to the power 18, which fits in 64 bits with room for the
// decimals.
constexpr std::int64_t largestWhole = 99'999'999'999'999;
// Indexed by the number of decimals: at 2, one hundredth is 100 raw units.
constexpr std::int64_t unitOfDecimal[] = {10'000, 1'000, 100, 10, 1};

std::string_view trimmed(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<Fixed> Fixed::parse(std::string_view text)
{
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text == ".")
        return std::nullopt;

    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int decimals = -1; // until the point is met
    // "1.23456" collects 2000 + 300 + 40 + 5, and the fifth decimal lifts 2345 to 2346. Later
    // decimals are only checked to be digits. A second point fails the digit test.
    for (const char c : text) {
        const int digit = c - '0';
        if (c == '.' && decimals < 0)
            decimals = 0;
        else if (digit < 0 || digit > 9 || whole > largestWhole)
            return std::nullopt;
        else if (decimals < 0)
            whole = whole * 10 + digit;
        else if (++decimals <= 4)
            fraction += digit * unitOfDecimal[decimals];
        else if (decimals == 5 && digit >= 5)
            ++fraction;
    }
    // The loop tests the size before it takes a digit, so the last digit of the whole part needs
    // this test.
    if (whole > largestWhole)
        return std::nullopt;
    const std::int64_t raw = whole * scale + fraction;
    return fromRaw(negative ? -raw : raw);
}

std::optional<Fixed> Fixed::parse(QStringView text)
{
    const QByteArray bytes = text.toLatin1();
    return parse(std::string_view(bytes.constData(), bytes.size()));
}

std::optional<Fixed> Fixed::fromDouble(double value)
{
    // Written as a negation so that NaN, which fails every such comparison, is refused as well.
    if (!(std::abs(value) <= static_cast<double>(largestWhole)))
        return std::nullopt;
    return fromRaw(std::llround(value * scale));
}

Fixed Fixed::rounded(int decimals) const
{
    if (raw_ % scale == 0)
        return *this;
    const std::int64_t unit = unitOfDecimal[decimals];
    // For 1.235 to two decimals, (12350 + 50) / 100 * 100 gives 12400. Half a unit is added with
    // the sign of the number because the division cuts towards zero.
    return fromRaw((raw_ + (raw_ < 0 ? -unit : unit) / 2) / unit * unit);
}

QString Fixed::toString() const
{
    int decimals = 0;
    while (raw_ % unitOfDecimal[decimals] != 0)
        ++decimals;
    return toString(decimals);
}

QString Fixed::toString(int decimals) const
{
    const Fixed value = rounded(decimals);
    std::array<char, 24> text{'-'};
    // A negative number starts one place later and so keeps the minus sign. The rounded value
    // decides, so -0.004 to two decimals prints as "0.00".
    char* end = std::to_chars(text.data() + (value < 0), text.data() + text.size(), value.abs().whole()).ptr;
    if (decimals > 0)
        *end++ = '.';
    for (int place = 1; place <= decimals; ++place)
        *end++ = char('0' + value.abs().raw_ / unitOfDecimal[place] % 10);
    return QString::fromLatin1(text.data(), end - text.data());
}

Fixed operator*(Fixed a, Fixed b)
{
    // The raw product has eight decimals. Doubling the remainder adds one, with its sign, from an
    // exact half on: 1.5 * 0.0001 is raw 15000, which gives 1 + 1, or 0.0002.
    if (std::int64_t product = 0; !__builtin_mul_overflow(a.raw_, b.raw_, &product))
        return Fixed::fromRaw(product / Fixed::scale + product % Fixed::scale * 2 / Fixed::scale);
    return (Fraction(a) * Fraction(b)).toFixed();
}

Fixed operator/(Fixed a, Fixed b)
{
    return (Fraction(a) / Fraction(b)).toFixed();
}

std::ostream& operator<<(std::ostream& out, Fixed value)
{
    return out << value.toString().toStdString();
}

} // namespace zumiro
