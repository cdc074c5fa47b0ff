/*
 * Pins the exact results of pf::Decimal: arithmetic, conversion, comparison, formatting and
 * rounding. The arithmetic and conversion tables hold lambdas, so each operation runs inside the
 * checking loop, and its result is compared as printed text. Text is needed there because equality
 * ignores trailing zeros: 3 and 3.00 compare equal but print differently. Limits are approached
 * from both sides, with a value that still fits and one that must throw.
 */
#include "platform/lib/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/lib/Exceptions.h"
#include "platform/lib/MathUtil.h"

namespace {

using pf::Decimal;

// Building operands from text makes the scale part of the input: D("1.50") carries two decimals,
// which a double could not record.
Decimal D(const char* text) { return Decimal::Parse(text); }

// Expected texts are answers of the Mono 6.8 runtime (decimal arithmetic by hand).
TEST(Decimal, ArithmeticKeepsScaleAndRoundsHalfToEven) {
    struct Case {
        const char* name;
        std::function<Decimal()> op;
        const char* expected;
    };
    // Addition takes the larger scale (1.5+1.50 gives 3.00) and multiplication adds the scales
    // (1.000*2 gives 2.000), with 28 decimals as the ceiling. The two divisions by 10 are exact
    // ties at that ceiling: 2.5 units of the last place go to the even 2, and 3.5 go to the even
    // 4.
    const Case cases[] = {
        {"2.00/1", [] { return D("2.00") / D("1"); }, "2.00"},
        {"1/3", [] { return D("1") / D("3"); }, "0.3333333333333333333333333333"},
        {"2/3", [] { return D("2") / D("3"); }, "0.6666666666666666666666666667"},
        {"10/4", [] { return D("10") / D("4"); }, "2.5"},
        {"1/7", [] { return D("1") / D("7"); }, "0.1428571428571428571428571429"},
        {"1e28/7", [] { return D("10000000000000000000000000000") / D("7"); }, "1428571428571428571428571428.6"},
        {"0.3/0.1", [] { return D("0.3") / D("0.1"); }, "3"},
        {"1.000*2", [] { return D("1.000") * D("2"); }, "2.000"},
        {"1.5+1.50", [] { return D("1.5") + D("1.50"); }, "3.00"},
        {"0.1+0.2", [] { return D("0.1") + D("0.2"); }, "0.3"},
        {"1-1.000", [] { return D("1") - D("1.000"); }, "0.000"},
        {"tiny*tiny", [] { return D("0.0000000000000001") * D("0.0000000000000001"); },
         "0.0000000000000000000000000000"},
        {"long product",
         [] { return D("1.1111111111111111111111111111") * D("1.1111111111111111111111111111"); },
         "1.2345679012345679012345679012"},
        {"2.5e-28/10", [] { return D("0.0000000000000000000000000025") / D("10"); },
         "0.0000000000000000000000000002"},
        {"3.5e-28/10", [] { return D("0.0000000000000000000000000035") / D("10"); },
         "0.0000000000000000000000000004"},
        {"max+0.4", [] { return Decimal::MaxValue() + D("0.4"); }, "79228162514264337593543950335"},
        {"-7.5%2", [] { return D("-7.5") % D("2"); }, "-1.5"},
        {"-(1.50)", [] { return -D("1.50"); }, "-1.50"},
        {"-3*0.5", [] { return Decimal(-3) * D("0.5"); }, "-1.5"},
    };
    // The name streamed after the check identifies the failing row, since the lambda itself cannot
    // be printed.
    for (const Case& c : cases) EXPECT_EQ(c.op().ToString(), c.expected) << c.name;
}

TEST(Decimal, OverflowAndDivisionByZero) {
    EXPECT_THROW(Decimal::MaxValue() + Decimal(1), pf::OverflowException);
    // The maximum ends in the odd digit 5, so the tie moves up to ...336, which no longer fits in
    // 96 bits. Adding 0.4, as in the table above, rounds back down and fits.
    EXPECT_THROW(Decimal::MaxValue() + D("0.5"), pf::OverflowException); // rounds to even, up
    // The product is 1e32, and two whole numbers have no decimals that could be dropped to make it
    // fit.
    EXPECT_THROW(D("10000000000000000") * D("10000000000000000"), pf::OverflowException);
    EXPECT_THROW(Decimal::MaxValue() / D("0.5"), pf::OverflowException);
    EXPECT_THROW(Decimal::MinValue() - Decimal(1), pf::OverflowException);
    EXPECT_THROW(Decimal(1) / Decimal(0), pf::DivideByZeroException);
    EXPECT_THROW(Decimal(1) % Decimal(0), pf::DivideByZeroException);
}

TEST(Decimal, ConversionsAndParsing) {
    struct Case {
        std::function<Decimal()> make;
        const char* expected;
    };
    // FromDouble keeps 15 significant digits, so 123456789.123456789 has six left after the point
    // and ends in .123457. FromSingle shows the error of the float itself, which 15 digits are
    // enough to reveal. Parsed text is cut to 28 decimals with ties to even, and a result of zero
    // still keeps its 28 decimals. In the German culture the comma is the decimal separator, not a
    // group mark.
    const Case cases[] = {
        {[] { return Decimal::FromDouble(0.1); }, "0.1"},
        {[] { return Decimal::FromDouble(1.0 / 3); }, "0.333333333333333"},
        {[] { return Decimal::FromSingle(0.1f); }, "0.100000001490116"},
        {[] { return Decimal::FromDouble(1e20); }, "100000000000000000000"},
        {[] { return Decimal::FromDouble(1.5e-25); }, "0.00000000000000000000000015"},
        {[] { return Decimal::FromDouble(123456789.123456789); }, "123456789.123457"},
        {[] { return D("1.50"); }, "1.50"},
        {[] { return D("0.00"); }, "0.00"},
        {[] { return D(" 1,234.5 "); }, "1234.5"},
        {[] { return D("-0"); }, "0"},
        {[] { return D("0.123456789012345678901234567890123"); }, "0.1234567890123456789012345679"},
        {[] { return D("79228162514264337593543950335"); }, "79228162514264337593543950335"},
        {[] { return D("0.000000000000000000000000000015"); }, "0.0000000000000000000000000000"},
        {[] { return D("0.00000000000000000000000000025"); }, "0.0000000000000000000000000002"},
        {[] { return Decimal::Parse("1,5", pf::NumberStyles::Number, pf::Culture::Get("de-DE")); }, "1.5"},
        {[] { return Decimal(INT64_MIN); }, "-9223372036854775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.make().ToString(), c.expected);

    EXPECT_THROW(Decimal::FromDouble(1e29), pf::OverflowException);
    // NaN is reported as an overflow, not as a format or argument error.
    EXPECT_THROW(Decimal::FromDouble(NAN), pf::OverflowException);
    EXPECT_THROW(D("79228162514264337593543950336"), pf::OverflowException);
    // The default parse style takes no exponent, so this is a format error although 1000 would
    // fit.
    EXPECT_THROW(D("1e3"), pf::FormatException);
    // Starts at a nonzero value, so the zero found after the failed calls must have been written
    // by TryParse.
    Decimal out = Decimal(5);
    EXPECT_FALSE(Decimal::TryParse("79228162514264337593543950336", out));
    EXPECT_FALSE(Decimal::TryParse("x", out));
    EXPECT_TRUE(out.IsZero());

    // The double nearest to this quotient is 0.3333333333333333, one step lower, so a conversion
    // that rounds correctly would fail this exact comparison.
    EXPECT_EQ((D("1") / D("3")).ToDouble(), 0.33333333333333337); // the runtime's own rounding
    // Conversion to an integer cuts toward zero; rounding down would give -3.
    EXPECT_EQ(D("-2.7").ToInt64(), -2);
    EXPECT_THROW(Decimal::MaxValue().ToInt64(), pf::OverflowException);
}

TEST(Decimal, ComparisonIgnoresTrailingZeros) {
    EXPECT_EQ(D("1.0"), D("1.00"));
    EXPECT_LT(D("-2"), D("-1.5"));
    // The smallest positive value, 1e-28, must not be taken for zero.
    EXPECT_GT(D("0.0000000000000000000000000001"), Decimal(0));
    EXPECT_LT(Decimal::MinValue(), Decimal::MaxValue());
    EXPECT_EQ(D("0.000"), Decimal(0));
}

TEST(Decimal, FormatsLikeTheOtherNumbers) {
    const pf::Culture& inv = pf::Culture::Invariant();
    struct Case {
        const char* value;
        const char* format;
        const char* expected;
    };
    // Formatting rounds halves away from zero, unlike Round: 1.25 with N1 gives 1.3, where half to
    // even would give 1.2. An empty format keeps the scale but drops the sign of a zero. G3
    // switches to an exponent because 1234.5 has four integer digits, more than the three asked
    // for.
    const Case cases[] = {
        {"-0.00", "", "0.00"},          {"1.25", "N1", "1.3"},      {"1.35", "F1", "1.4"},
        {"1234.5", "G3", "1.23E+03"},   {"1234.5", "E", "1.234500E+003"}, {"0.155", "P0", "16 %"},
        {"1234.5", "#,##0.00", "1,234.50"},
    };
    for (const Case& c : cases) EXPECT_EQ(D(c.value).ToString(c.format, inv), c.expected) << c.value << c.format;
    // Asking for 30 digits adds no padding: the 28 stored digits are printed as they are.
    EXPECT_EQ((D("1") / D("3")).ToString("G30", inv), "0.3333333333333333333333333333");
    for (const char* bad : {"R", "D", "X"}) EXPECT_THROW(D("1.5").ToString(bad, inv), pf::FormatException) << bad;
}

TEST(Decimal, RoundIsHalfToEven) {
    // A tie keeps an even last digit, so 2.345 stays at 2.34, while 2.355 moves from the odd 5 to
    // 2.36. In 2.3451 the rest is above one half, so it rounds up whatever the digit before it.
    EXPECT_EQ(D("2.345").Round(2).ToString(), "2.34");
    EXPECT_EQ(D("2.355").Round(2).ToString(), "2.36");
    EXPECT_EQ(D("-2.5").Round().ToString(), "-2");
    EXPECT_EQ(D("2.3451").Round(2).ToString(), "2.35");
    // Rounding to more decimals than the value has leaves its scale alone; no zeros are appended.
    EXPECT_EQ(D("1.2").Round(5).ToString(), "1.2");
    EXPECT_EQ(D("-9.99").Truncate().ToString(), "-9");
}

} // namespace
