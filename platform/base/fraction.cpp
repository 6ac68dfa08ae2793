/*
 * Calculates with exact quotients of 128-bit integers, so that rounding happens only when a result
 * is taken out. The operators cancel common factors before they multiply, which keeps the numbers
 * small, and the checked helpers throw an Error when a value still does not fit. scaled() does the
 * rounding for both rounded() and toString(). The denominator must stay positive, as the helpers
 * and scaled() rely on it.
 */
#include "platform/base/fraction.h"

#include "platform/base/error.h"

#include <limits>
#include <numeric>

namespace zumiro {
namespace {

using Wide = __int128;

[[noreturn]] void tooLarge()
{
    throw Error("Valoare prea mare pentru calcul!");
}

Wide times(Wide a, Wide b)
{
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        tooLarge();
    return product;
}

Wide plus(Wide a, Wide b)
{
    Wide sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        tooLarge();
    return sum;
}

std::int64_t narrowed(Wide value)
{
    // The cast drops the upper bits, so a value that comes out different did not fit.
    if (value != static_cast<std::int64_t>(value))
        tooLarge();
    return static_cast<std::int64_t>(value);
}

Wide powerOfTen(qsizetype exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

/// Any number divided by a positive one. Most divisors are 1, and most numbers fit in 64 bits.
Wide quotient(Wide a, Wide positive)
{
    if (positive == 1)
        return a;
    // A positive divisor rules out the one 64-bit division that overflows, the lowest number by
    // -1.
    if (a == static_cast<std::int64_t>(a) && positive == static_cast<std::int64_t>(positive))
        return static_cast<std::int64_t>(a) / static_cast<std::int64_t>(positive);
    return a / positive;
}

/// The greatest common divisor of any number and a positive one.
Wide commonDivisor(Wide a, Wide positive)
{
    a = a < 0 ? -a : a;
    if (a == 1 || positive == 1)
        return 1;
    // a is no longer negative here, so the shift shows whether either number needs more than 64
    // bits.
    if (((a | positive) >> 64) == 0) // dividing 128 bits is several times slower
        return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(positive));
    // Euclid's algorithm: the remainder becomes the next divisor, and the old divisor moves into
    // a.
    while (positive != 0)
        a = std::exchange(positive, a % positive);
    return a;
}

} // namespace

Fraction::Fraction(Fixed value)
{
    // The remainder has the same common divisor with the scale as the full value. For 0.7 it is
    // 1000, which gives 7/10; for a whole number it is the scale itself, which gives a denominator
    // of 1.
    const std::int64_t common = std::gcd(value.raw() % Fixed::scale, Fixed::scale);
    numerator_ = value.raw() / common;
    denominator_ = Fixed::scale / common;
}

std::optional<Fraction> Fraction::parse(QStringView text)
{
    // Serves as the check of the syntax and of the size of the whole part; its rounded result is
    // not used.
    if (!Fixed::parse(text))
        return std::nullopt;
    QString digits = text.trimmed().toString();
    const qsizetype point = digits.indexOf('.');
    const qsizetype decimals = point < 0 ? 0 : digits.size() - point - 1;
    bool ok = false;
    const qlonglong numerator = digits.remove('.').toLongLong(&ok);
    if (!ok || decimals > 18)
        return std::nullopt;
    // "0.125" becomes 125/1000 and is not reduced here.
    return Fraction(numerator, powerOfTen(decimals));
}

Fraction::Wide Fraction::scaled(int decimals) const
{
    const Wide magnitude = numerator_ < 0 ? -numerator_ : numerator_;
    Wide result = quotient(magnitude, denominator_);
    Wide rest = magnitude - result * denominator_;
    // Long division, one decimal at a time: 2/3 to two decimals gives 6, then 66, with rest 2.
    for (int i = 0; i < decimals; ++i) {
        rest = times(rest, 10);
        result = plus(times(result, 10), rest / denominator_);
        rest %= denominator_;
    }
    // Rounds up from an exact half without doubling the rest, which might overflow. For 2/3, 2 >=
    // 3 - 2 turns 66 into 67. The sign is put back afterwards, so halves move away from zero.
    result += rest >= denominator_ - rest ? 1 : 0;
    return numerator_ < 0 ? -result : result;
}

Fixed Fraction::rounded(int decimals) const
{
    // 1.235 to two decimals is 124 after scaling, and times 100 that is raw 12400.
    return Fixed::fromRaw(narrowed(times(scaled(decimals), powerOfTen(4 - decimals))));
}

Fixed Fraction::truncated() const
{
    return Fixed::fromRaw(narrowed(times(numerator_ / denominator_, Fixed::scale)));
}

double Fraction::toDouble() const
{
    return static_cast<double>(numerator_) / static_cast<double>(denominator_);
}

QString Fraction::toString(int mostDecimals) const
{
    const Wide value = scaled(mostDecimals);
    const Wide magnitude = value < 0 ? -value : value;
    const Wide unit = powerOfTen(mostDecimals);
    // Adding the unit keeps leading zeros: for 1.05 with three decimals, 1000 + 50 loses its first
    // digit and leaves "050". The sum must fit in 64 bits, which holds up to 18 decimals.
    QString decimals = QString::number(narrowed(unit + magnitude % unit)).mid(1);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    const QString whole = (value < 0 ? "-" : "") + QString::number(narrowed(magnitude / unit));
    return decimals.isEmpty() ? whole : whole + '.' + decimals;
}

Fraction operator+(const Fraction& a, const Fraction& b)
{
    // For 1/6 + 1/4 the common divisor is 2, so the sum is (1 * 2 + 1 * 3) / 12.
    const Wide common = commonDivisor(a.denominator_, b.denominator_);
    const Wide widenA = quotient(b.denominator_, common);
    const Wide widenB = quotient(a.denominator_, common);
    return {plus(times(a.numerator_, widenA), times(b.numerator_, widenB)), times(a.denominator_, widenA)};
}

Fraction operator*(const Fraction& a, const Fraction& b)
{
    // Cancels crosswise before multiplying: 2/3 * 9/4 becomes (1 * 3) / (1 * 2).
    const Wide first = commonDivisor(a.numerator_, b.denominator_);
    const Wide second = commonDivisor(b.numerator_, a.denominator_);
    return {times(quotient(a.numerator_, first), quotient(b.numerator_, second)),
            times(quotient(a.denominator_, second), quotient(b.denominator_, first))};
}

Fraction operator/(const Fraction& a, const Fraction& b)
{
    if (b.numerator_ == 0)
        throw Error("Impartire la zero!");
    const Wide sign = b.numerator_ < 0 ? -1 : 1;
    // Multiplies by the reciprocal. The sign moves to the new numerator, so dividing by -3/4 means
    // multiplying by -4/3.
    return a * Fraction(sign * b.denominator_, sign * b.numerator_);
}

} // namespace zumiro
