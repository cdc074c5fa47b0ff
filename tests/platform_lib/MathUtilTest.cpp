/*
 * Holds rounding, integer conversion, modulo and wrapping helpers to fixed answers, mostly through
 * tables of edge cases. The values cluster around ties, the limits of the integer types and
 * negative operands, where plain C++ operators would round differently, overflow or be undefined.
 */
#include "platform/lib/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// Expected values are answers of the Mono 6.8 runtime (Math.Round, casts).
TEST(MathUtil, RoundIsHalfToEven) {
    struct Case {
        double value;
        double expected;
    };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0.0}, {-2.5, -2}, {2.4999999, 2}, {1e300, 1e300}};
    for (const Case& c : cases) {
        EXPECT_EQ(pf::Round(c.value), c.expected) << c.value;
        // As a float 2.4999999 becomes exactly 2.5, a tie, and still gives 2 because 2 is even.
        EXPECT_EQ(pf::Round(static_cast<float>(c.value)), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(MathUtil, RoundWithDigitsScalesInDouble) {
    struct Case {
        double value;
        int digits;
        double even;
        double away;
    };
    const Case cases[] = {
        {2.675, 2, 2.68, 2.68},   // 2.675 * 100 is exactly 267.5 in double
        {1.005, 2, 1.0, 1.0},     // 1.005 * 100 is 100.49999999999999
        {1.125, 2, 1.12, 1.13},   {0.285, 2, 0.28, 0.28},
        {-2.345, 2, -2.35, -2.35}, {2.5, 0, 2, 3},
        {1e17 + 16, 3, 1e17 + 16, 1e17 + 16}, // beyond 1e16 untouched
    };
    // A tie shows the difference between the two functions: 1.125 * 100 is exactly 112.5, giving
    // 112 and 1.12 to even, 113 and 1.13 away from zero. For 2.675 both agree, since 268 is the
    // even neighbour and also the one farther from zero.
    for (const Case& c : cases) {
        EXPECT_EQ(pf::Round(c.value, c.digits), c.even) << c.value;
        EXPECT_EQ(pf::RoundAwayFromZero(c.value, c.digits), c.away) << c.value;
    }
    EXPECT_FLOAT_EQ(pf::Round(0.125f, 2), 0.12f);
    // These are the nearest values outside the accepted range on each side. ADD_FAILURE lets the
    // loop go on to the second one.
    for (int bad : {-1, 16}) {
        try {
            pf::Round(1.5, bad);
            ADD_FAILURE() << bad;
        } catch (const pf::ArgumentOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), "Rounding digits must be between 0 and 15, inclusive.\nParameter name: digits");
        }
    }
}

// Decided: the x86 runtime's answers, int.MinValue for everything out of range.
TEST(MathUtil, IntConversionsAreDefinedEverywhere) {
    struct Case {
        double value;
        std::int32_t truncated, floored, ceiled, rounded;
        std::int64_t asLong;
    };
    const std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
    // The range check applies to the result, not the input: 2147483647.9 truncates and floors to
    // the largest int, but its ceiling and rounding give 2147483648, which does not fit. For
    // -2147483648.9 truncation really yields kIntMin, while the floor is out of range and gets the
    // same number.
    const Case cases[] = {
        {kNaN, kIntMin, kIntMin, kIntMin, kIntMin, kLongMin},
        {kInf, kIntMin, kIntMin, kIntMin, kIntMin, kLongMin},
        {-kInf, kIntMin, kIntMin, kIntMin, kIntMin, kLongMin},
        {3e9, kIntMin, kIntMin, kIntMin, kIntMin, 3000000000},
        {-3e9, kIntMin, kIntMin, kIntMin, kIntMin, -3000000000},
        {2147483647.9, 2147483647, 2147483647, kIntMin, kIntMin, 2147483647},
        {-2147483648.9, kIntMin, kIntMin, kIntMin, kIntMin, -2147483648},
        {-1.5, -1, -2, -1, -2, -1},
        {2.5, 2, 2, 3, 2, 2},
        {1e19, kIntMin, kIntMin, kIntMin, kIntMin, kLongMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pf::TruncateToInt(c.value), c.truncated) << c.value;
        EXPECT_EQ(pf::FloorToInt(c.value), c.floored) << c.value;
        EXPECT_EQ(pf::CeilToInt(c.value), c.ceiled) << c.value;
        EXPECT_EQ(pf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(pf::TruncateToLong(c.value), c.asLong) << c.value;
    }
}

TEST(MathUtil, ModuloAndWrapping) {
    // The result is never negative here, whatever the signs: -7 leaves remainder -1, and adding
    // the size of the divisor gives 2.
    EXPECT_EQ(pf::Mod(-7, 3), 2);
    EXPECT_EQ(pf::Mod(7, 3), 1);
    EXPECT_EQ(pf::Mod(-6, 3), 0);
    EXPECT_EQ(pf::Mod(-7, -3), 2);
    // In C++ this remainder is undefined because the matching quotient overflows, so it needs
    // handling of its own.
    EXPECT_EQ(pf::Mod(kIntMin, -1), 0);
    EXPECT_EQ(pf::Mod(std::int64_t{-1}, std::int64_t{5}), 4);
    EXPECT_THROW(pf::Mod(5, 0), pf::DivideByZeroException);

    // -0.5 lies one whole period below 1.5.
    EXPECT_FLOAT_EQ(pf::Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(pf::Repeat(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(pf::Repeat(-4.0f, 2.0f), 0.0f);

    // Wrapping keeps the low 32 bits: 0x1'0000'0005 leaves 5, and the smallest 64-bit value leaves
    // 0.
    EXPECT_EQ(pf::WrapToInt(0x1'0000'0005LL), 5);
    EXPECT_EQ(pf::WrapToInt(0xFFFF'FFFFLL), -1);
    EXPECT_EQ(pf::WrapToInt(-1), -1);
    EXPECT_EQ(pf::WrapToInt(std::numeric_limits<std::int64_t>::min()), 0);
}

} // namespace
