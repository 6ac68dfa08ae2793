/*
 * Pins down the arithmetic of Fixed, which keeps four decimals, and of Fraction, which stays exact
 * until it is rounded; the Fraction result also serves as the yardstick for products of Fixed.
 */
#include "platform/base/fraction.h"
#include "tests/support/printers.h"

namespace zumiro {
namespace {

TEST(Fixed, ReadsOnlyPlainDecimalNumbers)
{
    // A fifth decimal rounds the fourth: 1.23455 gives 1.2346, while -1.23454 gives -1.2345.
    // Twenty digits are too many and yield no value rather than a wrong one.
    const std::pair<std::string_view, std::optional<Fixed>> cases[] = {
        {"  12 ", 12},
        {"-.5", -0.5_fx},
        {"3.", 3},
        {"1.23455", 1.2346_fx},
        {"-1.23454", -1.2345_fx},
        {"", {}},
        {"-", {}},
        {".", {}},
        {"12A", {}},
        {"1.2.3", {}},
        {"1 2", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Fixed::parse(text), expected) << text;
}

TEST(Fixed, PrintsWithItsSignAndDecimals)
{
    EXPECT_EQ((-0.5_fx).toString(), "-0.5");
    EXPECT_EQ((12.005_fx).toString(2), "12.01");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_fx).toString(2), "0.00");
    EXPECT_EQ(Fixed(1200).toString(), "1200");
}

TEST(Fixed, AProductRoundsLikeTheExactOneOnBothSidesOf64Bits)
{
    // In ten-thousandths, 303,700.0499 squared is 3,037,000,499 squared, just below 2^63, while
    // 303,701 squared lies just above it.
    const Fixed factors[] = {0,       0.0001_fx, -0.0003_fx,      0.4999_fx, 0.5_fx,
                             -0.5_fx, 7,         303'700.0499_fx, -303'701};
    for (const Fixed a : factors) {
        for (const Fixed b : factors)
            EXPECT_EQ(a * b, (Fraction(a) * Fraction(b)).toFixed()) << a << " * " << b;
    }
}

TEST(Fraction, AnExactHalfRoundsAwayFromZero)
{
    // The exact values are 10.5, -14.5 and 0.5. The last is a half only if the third and the sixth
    // are kept exact.
    EXPECT_EQ((Fraction(1500) * 0.7_fx / 100).rounded(), 11);
    EXPECT_EQ((Fraction(-50) * 29 / 100).rounded(), -15);
    EXPECT_EQ((Fraction(1) / 3 + Fraction(1) / 6).rounded(), 1);
    EXPECT_EQ((Fraction(7) / -2).truncated(), -3);
    EXPECT_EQ(Fixed(2) / 3, 0.6667_fx);
}

TEST(Fraction, KeepsMoreDecimalsThanFixed)
{
    const Fraction rate = Fraction::parse(u"0.000149").value();
    EXPECT_EQ((rate * 10'000).rounded(), 1);
    EXPECT_EQ(rate.toString(), "0.000149");
    EXPECT_LT(rate, 0.0002_fx);
}

TEST(Fraction, RefusesToOverflowOrDivideByZero)
{
    EXPECT_THAT([] { Fixed(99'999'999'999) * Fixed(99'999'999'999); }, FailsWith("prea mare"));
    EXPECT_THAT([] { Fixed(1) / 0; }, FailsWith("zero"));
}

} // namespace
} // namespace zumiro
