/*
 * Checks pf::TimeSpan against recorded runtime answers: creation from doubles, splitting into
 * parts and totals, constructors and arithmetic, formatting and parsing. Several tests walk a
 * table in which an error column chooses between an expected value and an expected exception type,
 * and SCOPED_TRACE names the row that failed. The formatting rows come from a file under
 * DW_TEST_DATA, so that test needs the data folder, while the others carry their rows in the code.
 * Values are held as 64-bit ticks of 100 nanoseconds, 10,000 to the millisecond.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/TimeSpan.h"

using pf::TimeSpan;

namespace {

// Answers of the Mono 6.8 runtime (TimeSpan.FromX).
struct FromCase {
    char unit; // d h m s f(=milliseconds)
    double value;
    // Not looked at when error is set, which is why the failing rows just carry 0.
    int64_t ticks;
    // Empty when a value is expected; "Overflow" or "Argument" picks the exception type the row
    // must raise.
    const char* error;
};

// Lets one table drive the five factories. A letter other than d, h, m or s falls through to
// milliseconds, so a mistyped unit would not be reported as such.
TimeSpan From(char unit, double v) {
    switch (unit) {
    case 'd': return TimeSpan::FromDays(v);
    case 'h': return TimeSpan::FromHours(v);
    case 'm': return TimeSpan::FromMinutes(v);
    case 's': return TimeSpan::FromSeconds(v);
    default: return TimeSpan::FromMilliseconds(v);
    }
}

} // namespace

// The double is scaled to milliseconds and rounded to a whole one before it becomes ticks, so
// digits below a millisecond are lost. 0.0015 s is 1.5 ms, which rounds to 2 ms or 20000 ticks;
// the negative twin gives -20000, since halves move away from zero on both sides.
TEST(TimeSpanTest, FromDoublesRoundToWholeMillisecondsAwayFromZero) {
    // The two day rows sit on either side of the limit: 10675199 days is 9223371936000000000 ticks
    // and still fits in int64, while one day more does not.
    const FromCase cases[] = {
        {'s', 0.0004, 0LL, ""},
        {'s', 0.0005, 10000LL, ""},
        {'s', 0.0015, 20000LL, ""},
        {'s', -0.0005, -10000LL, ""},
        {'s', -0.0015, -20000LL, ""},
        {'s', 1.23456789, 12350000LL, ""},
        {'d', 1.5, 1296000000000LL, ""},
        {'h', -2.75, -99000000000LL, ""},
        {'m', 0.1, 60000000LL, ""},
        {'f', 0.5, 10000LL, ""},
        {'f', 1.4999, 10000LL, ""},
        {'f', -0.5, -10000LL, ""},
        {'d', 10675199, 9223371936000000000LL, ""},
        {'d', 10675200, 0, "Overflow"},
        {'s', NAN, 0, "Argument"},
        {'s', INFINITY, 0, "Overflow"},
        {'f', 922000000000000, 9220000000000000000LL, ""},
        {'h', 1E-07, 0LL, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.unit) + " " + std::to_string(c.value));
        if (std::string(c.error) == "Overflow") {
            EXPECT_THROW(From(c.unit, c.value), pf::OverflowException);
        } else if (std::string(c.error) == "Argument") {
            // NaN needs its own check ahead of the range check, because each ordering comparison
            // with NaN is false and it would slip past both limits. Infinity does fail the range
            // check and so counts as overflow.
            EXPECT_THROW(From(c.unit, c.value), pf::ArgumentException);
        } else {
            EXPECT_EQ(From(c.unit, c.value).Ticks(), c.ticks);
        }
    }
}

// Parts are cut toward zero and each one keeps the sign: -5999999 ticks is -599.9999 ms, so
// Milliseconds() is -599 and not -600. The totals are the whole span expressed in one unit.
TEST(TimeSpanTest, PartsCarryTheSignAndTotalsMatchTheRuntimeBitForBit) {
    // Answers of the Mono 6.8 runtime.
    struct Case {
        int64_t ticks;
        int days, hours, minutes, seconds, ms;
        double totalDays, totalHours, totalMinutes, totalSeconds, totalMs;
    };
    // For INT64_MIN and INT64_MAX the expected total of milliseconds is the whole number
    // 922337203685477, without the .58 that a plain division by 10000 would leave. The other
    // totals of those rows keep their fractions.
    const Case cases[] = {
        {1LL, 0, 0, 0, 0, 0, 1.1574074074074074E-12, 2.7777777777777777E-11, 1.6666666666666667E-09, 1E-07, 0.0001},
        {-1LL, 0, 0, 0, 0, 0, -1.1574074074074074E-12, -2.7777777777777777E-11, -1.6666666666666667E-09, -1E-07, -0.0001},
        {123456789012LL, 0, 3, 25, 45, 678, 0.14288980209722221, 3.4293552503333333, 205.76131502, 12345.678901199999, 12345678.9012},
        {-98765432109876LL, -114, -7, -29, -3, -210, -114.31184271976389, -2743.4842252743333, -164609.05351646, -9876543.2109876, -9876543210.9876},
        {INT64_MIN, -10675199, -2, -48, -5, -477, -10675199.116730064, -256204778.80152154, -15372286728.091293, -922337203685.47754, -922337203685477},
        {INT64_MAX, 10675199, 2, 48, 5, 477, 10675199.116730064, 256204778.80152154, 15372286728.091293, 922337203685.47754, 922337203685477},
        {36000000000LL, 0, 1, 0, 0, 0, 0.041666666666666664, 1, 60, 3600, 3600000},
        {-5999999LL, 0, 0, 0, 0, -599, -6.9444432870370365E-06, -0.00016666663888888889, -0.0099999983333333327, -0.59999989999999992, -599.9999},
        {2592000000001LL, 3, 0, 0, 0, 0, 3.0000000000011573, 72.000000000027768, 4320.0000000016671, 259200.0000001, 259200000.00010002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        TimeSpan t(c.ticks);
        EXPECT_EQ(t.Days(), c.days);
        EXPECT_EQ(t.Hours(), c.hours);
        EXPECT_EQ(t.Minutes(), c.minutes);
        EXPECT_EQ(t.Seconds(), c.seconds);
        EXPECT_EQ(t.Milliseconds(), c.ms);
        // EXPECT_EQ on doubles demands the same bits here, not a near value. Changing the order of
        // operations in a total, say dividing instead of multiplying by a reciprocal, can alter
        // the last digit and fail a row.
        EXPECT_EQ(t.TotalDays(), c.totalDays);
        EXPECT_EQ(t.TotalHours(), c.totalHours);
        EXPECT_EQ(t.TotalMinutes(), c.totalMinutes);
        EXPECT_EQ(t.TotalSeconds(), c.totalSeconds);
        EXPECT_EQ(t.TotalMilliseconds(), c.totalMs);
    }
}

TEST(TimeSpanTest, ConstructorsValidateAndArithmeticOverflows) {
    // Three arguments are hours, minutes and seconds: 3723 s times 10,000,000 ticks.
    EXPECT_EQ(TimeSpan(1, 2, 3).Ticks(), 37230000000LL);
    // Components are summed with their own signs, so only the day is negative here: -86400 s +
    // 7384.005 s = -79015.995 s.
    EXPECT_EQ(TimeSpan(-1, 2, 3, 4, 5).Ticks(), -790159950000LL);
    EXPECT_THROW(TimeSpan(10675200, 0, 0, 0), pf::ArgumentOutOfRangeException);
    // The sum has to be made in 64 bits. INT32_MAX hours alone is about 7.7e12 seconds, past the
    // limit of about 9.2e11, and 32-bit arithmetic would wrap before the range check could see it.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, INT32_MAX), pf::ArgumentOutOfRangeException);

    // INT64_MIN has no positive counterpart in int64, so both Negate and Duration must refuse it
    // before negating.
    EXPECT_THROW(TimeSpan::MinValue.Negate(), pf::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), pf::OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), pf::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), pf::OverflowException);
    EXPECT_EQ((TimeSpan::MaxValue - TimeSpan::MaxValue), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
    EXPECT_EQ(-TimeSpan(5), TimeSpan(-5));
    EXPECT_LT(TimeSpan::MinValue, TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::Compare(TimeSpan(1), TimeSpan(2)), -1);
}

TEST(TimeSpanTest, FormatsMatchTheRuntimeTable) {
    // Columns are culture name, ticks, format, expected text and a flag that is "true" when
    // formatting must fail.
    std::ifstream in(std::string(DW_TEST_DATA) + "/timespan_formats.tsv");
    ASSERT_TRUE(in) << "timespan_formats.tsv missing";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) f.push_back(cell);
        // A row with four cells is taken to lack the text: the flag moves from f[3] to f[4] and
        // the text becomes empty.
        if (f.size() == 4) f.insert(f.begin() + 3, ""); // empty text
        ASSERT_EQ(f.size(), 5u) << line;
        const pf::Culture& culture = pf::Culture::Get(f[0]);
        TimeSpan t(std::stoll(f[1]));
        SCOPED_TRACE(line);
        // A failing row checks only the exception type; its text cell is not compared.
        if (f[4] == "true") {
            EXPECT_THROW(t.ToString(f[2], culture), pf::FormatException);
        } else {
            EXPECT_EQ(t.ToString(f[2], culture), f[3]);
        }
        ++rows;
    }
    // Without this, a file holding nothing but comments and blank lines would pass with no row
    // checked.
    EXPECT_GT(rows, 0);
}

// Days and the seven-digit fraction appear only when they are not zero, and a single minus sign
// leads the text. The minimum cannot be printed by negating its ticks as int64, hence the row
// ending in 5808.
TEST(TimeSpanTest, DefaultTextIsTheConstantForm) {
    EXPECT_EQ(TimeSpan::Zero.ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::MaxValue.ToString(), "10675199.02:48:05.4775807");
    EXPECT_EQ(TimeSpan(-15000000).ToString(), "-00:00:01.5000000");
}

TEST(TimeSpanTest, ParseReadsTheRuntimeShapes) {
    // Answers of the Mono 6.8 runtime (TimeSpan.Parse, invariant culture).
    struct Case {
        const char* text;
        int64_t ticks;
        const char* error;
    };
    // A lone number is days, two fields are hours and minutes, and a day may be followed by a dot
    // or a colon. Fields have clock ranges, so "24:00" overflows instead of becoming a day, and an
    // eighth fraction digit is an overflow, not a format error.
    const Case cases[] = {
        {"1", 864000000000LL, ""},
        {"1.02:03", 937800000000LL, ""},
        {"02:03", 73800000000LL, ""},
        {"02:03:04", 73840000000LL, ""},
        {"1.02:03:04", 937840000000LL, ""},
        {"1.02:03:04.5", 937845000000LL, ""},
        {"02:03:04.1234567", 73841234567LL, ""},
        {"-1.02:03:04.001", -937840010000LL, ""},
        {" 7 ", 6048000000000LL, ""},
        {"1:02:03:04", 937840000000LL, ""},
        {"1:02:03:04.5", 937845000000LL, ""},
        {"24:00", 0, "Overflow"},
        {"00:60", 0, "Overflow"},
        {"00:00:60", 0, "Overflow"},
        {"10675199.02:48:05.4775807", 9223372036854775807LL, ""},
        {"10675200", 0, "Overflow"},
        {"abc", 0, "Format"},
        {"1.2.3", 0, "Format"},
        {"02:03:04.12345678", 0, "Overflow"},
        {"", 0, "Format"},
        {"-", 0, "Format"},
        {"1:", 0, "Format"},
        {"1.02:03:04,5", 0, "Format"},
        {"0:0", 0LL, ""},
        {"99999999", 0, "Overflow"},
        {"99999999999999999999999", 0, "Overflow"},
    };
    const pf::Culture& inv = pf::Culture::Invariant();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string err = c.error;
        if (err == "Overflow") {
            EXPECT_THROW(TimeSpan::ParseExact(c.text, "c", inv), pf::OverflowException);
        } else if (err == "Format") {
            EXPECT_THROW(TimeSpan::ParseExact(c.text, "c", inv), pf::FormatException);
        } else {
            EXPECT_EQ(TimeSpan::ParseExact(c.text, "c", inv).Ticks(), c.ticks);
        }
        // TryParse must accept exactly the rows that ParseExact accepts with "c", and turns both
        // kinds of failure into an empty result.
        EXPECT_EQ(TimeSpan::TryParse(c.text).has_value(), err.empty());
    }
}

TEST(TimeSpanTest, ParseExactCustomFormatRoundTrips) {
    const pf::Culture& inv = pf::Culture::Invariant();
    // Raw strings keep the backslashes that make ':' and '.' literals in the format.
    EXPECT_EQ(TimeSpan::ParseExact("01:02:03", R"(hh\:mm\:ss)", inv), TimeSpan(1, 2, 3));
    EXPECT_EQ(TimeSpan::ParseExact("3.04:05", R"(d\.hh\:mm)", inv), TimeSpan(3, 4, 5, 0));
    // Quoted text is matched as it stands, and %s marks a lone specifier that accepts the single
    // digit 5.
    EXPECT_EQ(TimeSpan::ParseExact("12 min 5", "mm' min '%s", inv), TimeSpan(0, 12, 5));
    // hh wants two digits, so "1" does not match; the row below it shows that leftover text is
    // refused too.
    EXPECT_THROW(TimeSpan::ParseExact("1:02:03", R"(hh\:mm\:ss)", inv), pf::FormatException);
    EXPECT_THROW(TimeSpan::ParseExact("01:02:03x", R"(hh\:mm\:ss)", inv), pf::FormatException);
    EXPECT_THROW(TimeSpan::ParseExact("01:02", "hh:mm", inv), pf::FormatException); // unescaped ':'
    // The shape matches but 25 is no hour of the day; the Try form reports that as an empty
    // result.
    EXPECT_FALSE(TimeSpan::TryParseExact("25:00:00", R"(hh\:mm\:ss)", inv).has_value());
}
