#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace zumiro {

/// A number with exactly four decimals: money, areas, most rates.
///
/// Sums are exact. A product or a quotient is rounded to four decimals, an exact half away from
/// zero; a chain that must be rounded only once is computed with Fraction.
class Fixed {
public:
    static constexpr std::int64_t scale = 10'000;

    constexpr Fixed() = default;
    template <std::integral Whole>
    constexpr Fixed(Whole whole) : raw_(static_cast<std::int64_t>(whole) * scale)
    {
    }

    /// From a count of ten-thousandths.
    static constexpr Fixed fromRaw(std::int64_t raw)
    {
        Fixed value;
        value.raw_ = raw;
        return value;
    }

    /// Reads "12", "-0.5" or ".5" between optional blanks; further decimals are rounded.
    static std::optional<Fixed> parse(std::string_view text);
    static std::optional<Fixed> parse(QStringView text);
    static std::optional<Fixed> fromDouble(double value);

    constexpr std::int64_t raw() const { return raw_; }
    /// The whole part, cut towards zero.
    constexpr std::int64_t whole() const { return raw_ / scale; }
    constexpr Fixed truncated() const { return whole(); }
    constexpr Fixed abs() const { return fromRaw(raw_ < 0 ? -raw_ : raw_); }
    /// To 0 to 4 decimals, an exact half away from zero.
    Fixed rounded(int decimals = 0) const;

    /// For workbook cells only: nothing is computed in floating point.
    constexpr double toDouble() const { return static_cast<double>(raw_) / scale; }
    /// As short as possible: "12", "0.5".
    QString toString() const;
    /// With exactly so many decimals (0 to 4): "12.00".
    QString toString(int decimals) const;

    constexpr auto operator<=>(const Fixed&) const = default;
    constexpr Fixed operator-() const { return fromRaw(-raw_); }
    friend constexpr Fixed operator+(Fixed a, Fixed b) { return fromRaw(a.raw_ + b.raw_); }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return fromRaw(a.raw_ - b.raw_); }
    friend Fixed operator*(Fixed a, Fixed b);
    friend Fixed operator/(Fixed a, Fixed b);
    constexpr Fixed& operator+=(Fixed other) { return *this = *this + other; }
    constexpr Fixed& operator-=(Fixed other) { return *this = *this - other; }

private:
    std::int64_t raw_ = 0;
};

std::ostream& operator<<(std::ostream& out, Fixed value);

/// An exact constant: 0.7_fx.
consteval Fixed operator""_fx(const char* digits)
{
    std::int64_t raw = 0;
    std::int64_t unit = Fixed::scale;
    for (bool decimals = false; *digits != '\0'; ++digits) {
        if (*digits == '.') {
            decimals = true;
        } else if (*digits != '\'') {
            raw = raw * 10 + (*digits - '0');
            unit /= decimals ? 10 : 1;
        }
    }
    return unit > 0 ? Fixed::fromRaw(raw * unit) : throw "a Fixed has four decimals";
}

} // namespace zumiro
