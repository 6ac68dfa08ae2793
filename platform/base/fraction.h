#pragma once

#include "platform/base/fixed.h"

namespace zumiro {

/// An exact quotient, for a chain of rates that the law rounds only at its end:
/// `(Fraction(value) * rate / 100).rounded()`. Throws Error rather than overflow or divide by zero.
class Fraction {
public:
    Fraction() = default;
    template <std::integral Whole>
    Fraction(Whole whole) : numerator_(whole)
    {
    }
    Fraction(Fixed value);

    /// Reads a decimal number with up to 18 digits, however many of them are decimals.
    static std::optional<Fraction> parse(QStringView text);

    /// To 0 to 4 decimals, an exact half away from zero.
    Fixed rounded(int decimals = 0) const;
    Fixed toFixed() const { return rounded(4); }
    Fixed truncated() const;
    double toDouble() const;
    /// Rounded to at most so many decimals, without trailing zeros.
    QString toString(int mostDecimals = 12) const;

    Fraction operator-() const { return {-numerator_, denominator_}; }
    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b) { return a + -b; }
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, const Fraction& b);
    Fraction& operator+=(const Fraction& other) { return *this = *this + other; }
    Fraction& operator*=(const Fraction& other) { return *this = *this * other; }
    friend bool operator==(const Fraction& a, const Fraction& b) { return (a - b).numerator_ == 0; }
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b)
    {
        return (a - b).numerator_ <=> 0;
    }

private:
    using Wide = __int128;

    Fraction(Wide numerator, Wide denominator) : numerator_(numerator), denominator_(denominator) {}
    /// The value times ten to the power of `decimals`, rounded to a whole number.
    Wide scaled(int decimals) const;

    Wide numerator_ = 0;
    Wide denominator_ = 1; ///< always positive
};

} // namespace zumiro
