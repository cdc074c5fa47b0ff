/*
 * Checks the parsers for integers, floating values, booleans and versions, mostly through tables
 * whose rows state the input and the expected outcome. The Try forms get an output variable
 * holding some other value first, so a failing row also proves that the output is reset to zero,
 * false or an empty version. Where a throwing form is run as well, its exception type tells apart
 * the failures that the Try form reports as a plain false.
 */
#include "platform/lib/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/lib/Exceptions.h"

namespace {

using namespace std::string_literals;

// Format means that the text is not a number in the allowed style; Overflow means that it is well
// formed but outside the range of the type.
enum class Want { Value, Format, Overflow };

// Expected outcomes are answers of the Mono 6.8 runtime (int.Parse, double.Parse,
// bool.Parse, Version.Parse by hand).
TEST(NumberParse, Int32) {
    struct Case {
        std::string text;
        Want want;
        std::int32_t value;
    };
    // Trailing NUL characters are accepted, but a NUL followed by other text is a format error.
    // The s suffix keeps those NULs, which a plain literal would lose on conversion to
    // std::string. The lowest value is written as a subtraction because 2147483648 does not fit in
    // an int. A full-width digit is not accepted as a digit.
    const Case cases[] = {
        {" 42 ", Want::Value, 42},          {"+42", Want::Value, 42},
        {"-0", Want::Value, 0},             {"00012", Want::Value, 12},
        {"\t7\n", Want::Value, 7},          {"1\0\0"s, Want::Value, 1},
        {"-2147483648", Want::Value, -2147483647 - 1},
        {"2147483648", Want::Overflow, 0},  {"-2147483649", Want::Overflow, 0},
        {"99999999999999999999", Want::Overflow, 0},
        {"1,000", Want::Format, 0},         {"1.0", Want::Format, 0},
        {"", Want::Format, 0},              {"- 1", Want::Format, 0},
        {"1 2", Want::Format, 0},           {"１", Want::Format, 0},
        {"+", Want::Format, 0},             {"1\0x"s, Want::Format, 0},
    };
    for (const Case& c : cases) {
        std::int32_t v = -5;
        bool ok = pf::TryParseInt32(c.text, v);
        EXPECT_EQ(ok, c.want == Want::Value) << c.text;
        EXPECT_EQ(v, c.want == Want::Value ? c.value : 0) << c.text;
        if (c.want == Want::Value) {
            EXPECT_EQ(pf::ParseInt32(c.text), c.value);
        }
        if (c.want == Want::Format) {
            EXPECT_THROW(pf::ParseInt32(c.text), pf::FormatException) << c.text;
        }
        if (c.want == Want::Overflow) {
            try {
                pf::ParseInt32(c.text);
                ADD_FAILURE() << c.text;
            } catch (const pf::OverflowException& e) {
                EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int32.");
            }
        }
    }
}

TEST(NumberParse, OtherIntegerStyles) {
    // The Number style allows group commas and a decimal point, but an integer can only take a
    // zero fraction. So 1,000.00 gives 1000, while 1.5 counts as an overflow and not as a format
    // error.
    EXPECT_EQ(pf::ParseInt32("1,000.00", pf::NumberStyles::Number), 1000);
    EXPECT_THROW(pf::ParseInt32("1.5", pf::NumberStyles::Number), pf::OverflowException);
    EXPECT_EQ(pf::ParseInt32("ff", pf::NumberStyles::HexNumber), 255);
    // Hex digits are taken as the bit pattern of the result, so eight F digits give -1. A ninth
    // significant digit no longer fits and overflows.
    EXPECT_EQ(pf::ParseInt32("FFFFFFFF", pf::NumberStyles::HexNumber), -1);
    EXPECT_THROW(pf::ParseInt32("1FFFFFFFF", pf::NumberStyles::HexNumber), pf::OverflowException);
    // The negative side reaches one further than the positive, so this magnitude is accepted only
    // with a minus sign.
    EXPECT_EQ(pf::ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_THROW(pf::ParseInt64("9223372036854775808"), pf::OverflowException);
    // In de-DE the dot separates groups, so 1.234 is over a thousand and not a fraction.
    EXPECT_EQ(pf::ParseInt32("1.234", pf::NumberStyles::Integer | pf::NumberStyles::AllowThousands,
                             pf::Culture::Get("de-DE")),
              1234);
}

// TryParseDigits takes digits and nothing else: no sign, no space, no empty text, though leading
// zeros are fine. Overflow is reported like any other failure, and the type of the output argument
// sets the range.
TEST(NumberParse, StrictDigits) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    const Case cases[] = {{"0", true, 0},       {"0042", true, 42},  {"2147483647", true, 2147483647},
                          {"2147483648", false, 0}, {"", false, 0}, {" 1", false, 0},
                          {"+1", false, 0},     {"-1", false, 0},    {"1a", false, 0}};
    for (const Case& c : cases) {
        std::int32_t v = 9;
        EXPECT_EQ(pf::TryParseDigits(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    std::int64_t big = 0;
    EXPECT_TRUE(pf::TryParseDigits("9223372036854775807", big));
    EXPECT_FALSE(pf::TryParseDigits("9223372036854775808", big));
}

TEST(NumberParse, Doubles) {
    struct Case {
        std::string text;
        const char* culture;
        Want want;
        double value;
    };
    const double inf = INFINITY;
    // Group separators are not checked for position: in the first culture 1,2,3 reads as 123 and
    // 1,5 as 15. A separator may not come first, though, nor follow the decimal point. In de-DE
    // the two marks swap roles, so 1,5 is 1.5 and 1.5 is 15. In fr-FR both a plain space and a
    // no-break space separate groups. A value too small for a double becomes zero, while one too
    // large is an overflow.
    const Case cases[] = {
        {" -1.5e3 ", "", Want::Value, -1500},   {"+.5", "", Want::Value, 0.5},
        {"5.", "", Want::Value, 5},             {"5,", "", Want::Value, 5},
        {"1,2,3", "", Want::Value, 123},        {"1,5", "", Want::Value, 15},
        {"0.1", "", Want::Value, 0.1},          {"1e-400", "", Want::Value, 0},
        {"NaN", "", Want::Value, NAN},          {"-Infinity", "", Want::Value, -inf},
        {" Infinity ", "", Want::Value, inf},   {"1\0\0"s, "", Want::Value, 1},
        {"1.234,5", "de-DE", Want::Value, 1234.5}, {"1,5", "de-DE", Want::Value, 1.5},
        {"1.5", "de-DE", Want::Value, 15},      {"1 234,5", "fr-FR", Want::Value, 1234.5},
        {"1\u00a0234,5", "fr-FR", Want::Value, 1234.5},
        {"1e400", "", Want::Overflow, 0},       {"-1e400", "", Want::Overflow, 0},
        {",5", "", Want::Format, 0},            {"1.5,3", "", Want::Format, 0},
        {"- 1", "", Want::Format, 0},           {".", "", Want::Format, 0},
        {"1e", "", Want::Format, 0},            {"1e+", "", Want::Format, 0},
        {"infinity", "", Want::Format, 0},      {"1_000", "", Want::Format, 0},
        {"0x10", "", Want::Format, 0},          {"", "", Want::Format, 0},
        {"1-", "", Want::Format, 0},            {"(1)", "", Want::Format, 0},
        {"１", "", Want::Format, 0},
    };
    for (const Case& c : cases) {
        const pf::Culture& culture = pf::Culture::Get(c.culture);
        double v = 7;
        bool ok = pf::TryParseDouble(c.text, v, pf::kFloatStyles, culture);
        EXPECT_EQ(ok, c.want == Want::Value) << c.text;
        if (c.want != Want::Value) {
            EXPECT_EQ(v, 0) << c.text;
            if (c.want == Want::Overflow)
                EXPECT_THROW(pf::ParseDouble(c.text, pf::kFloatStyles, culture), pf::OverflowException);
            else
                EXPECT_THROW(pf::ParseDouble(c.text, pf::kFloatStyles, culture), pf::FormatException);
        } else if (std::isnan(c.value)) {
            // NaN never equals itself, so EXPECT_EQ would fail here even for the right answer.
            EXPECT_TRUE(std::isnan(v)) << c.text;
        } else {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    // The minus sign of a zero is dropped. EXPECT_EQ could not show this, because -0.0 and 0.0
    // compare equal.
    EXPECT_FALSE(std::signbit(pf::ParseDouble("-0")));
    // A thousand-digit number still reads as the nearest double.
    EXPECT_EQ(pf::ParseDouble("0." + std::string(1000, '3')), 1.0 / 3);
    EXPECT_EQ(pf::ParseDouble("1" + std::string(300, '0')), 1e300);
    // This exponent does not fit in 64 bits, so it must not wrap while being read. The positive
    // one has to end as an overflow and the negative one as zero.
    EXPECT_THROW(pf::ParseDouble("1e99999999999999999999"), pf::OverflowException);
    EXPECT_EQ(pf::ParseDouble("1e-99999999999999999999"), 0);
}

TEST(NumberParse, Singles) {
    EXPECT_EQ(pf::ParseSingle("0.1"), 0.1f);
    EXPECT_EQ(pf::ParseSingle("1e-5"), 1e-5f);
    // 1e39 fits in a double but not in a float, so the range must be judged for the float.
    EXPECT_THROW(pf::ParseSingle("1e39"), pf::OverflowException);
    // The largest float is about 3.40282347e38, and from about 3.40282357e38 rounding to nearest
    // gives infinity. This value lies just past that point.
    EXPECT_THROW(pf::ParseSingle("3.4028236e38"), pf::OverflowException);
    float f = 3;
    EXPECT_TRUE(pf::TryParseInvariantFloat(" -2.5e1 ", f));
    EXPECT_EQ(f, -25.0f);
    EXPECT_FALSE(pf::TryParseInvariantFloat("1,5", f)); // no thousands in the strict reader
    // The failed call must replace the -25 left by the successful one before it.
    EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(pf::TryParseSingle("1,5", f, pf::kFloatStyles, pf::Culture::Get("de-DE")));
    EXPECT_EQ(f, 1.5f);
}

TEST(NumberParse, Bools) {
    struct Case {
        std::string text;
        bool ok, value;
    };
    // Surrounding spaces, trailing NULs and letter case do not matter, but the word must be true
    // or false: 1 and yes are refused.
    const Case cases[] = {{" true ", true, true}, {"FALSE", true, false}, {"True\0"s, true, true},
                          {"tRuE", true, true},   {"yes", false, false},  {"1", false, false},
                          {"", false, false},     {"true1", false, false}};
    for (const Case& c : cases) {
        bool v = true;
        EXPECT_EQ(pf::TryParseBool(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        if (!c.ok) {
            try {
                pf::ParseBool(c.text);
                ADD_FAILURE() << c.text;
            } catch (const pf::FormatException& e) {
                EXPECT_STREQ(e.what(), "String was not recognized as a valid Boolean.");
            }
        }
    }
}

TEST(NumberParse, Versions) {
    EXPECT_EQ(pf::Version::Parse("1.2.3").ToString(), "1.2.3");
    // Each component is read as an integer of its own, which is why spaces around it, a plus sign
    // and leading zeros pass and vanish from the printed form.
    EXPECT_EQ(pf::Version::Parse(" 1. 2 ").ToString(), "1.2");
    EXPECT_EQ(pf::Version::Parse("1.+2").ToString(), "1.2");
    EXPECT_EQ(pf::Version::Parse("01.002.0").ToString(), "1.2.0");
    EXPECT_GT(pf::Version::Parse("1.10.0"), pf::Version::Parse("1.9.9")); // numeric, not text
    // A component that was left out sorts below an explicit zero, so 1.2 and 1.2.0 are different
    // versions.
    EXPECT_LT(pf::Version::Parse("1.2"), pf::Version::Parse("1.2.0"));
    EXPECT_EQ(pf::Version::Parse("2.0.1.7"), (pf::Version{2, 0, 1, 7}));

    // The exception type depends on the fault: fewer than two or more than four components, a
    // negative component, one that is empty or not a number, and one too large for its type.
    EXPECT_THROW(pf::Version::Parse("1"), pf::ArgumentException);
    EXPECT_THROW(pf::Version::Parse("1.2.3.4.5"), pf::ArgumentException);
    EXPECT_THROW(pf::Version::Parse("1.-2"), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(pf::Version::Parse("1.x"), pf::FormatException);
    EXPECT_THROW(pf::Version::Parse("1..2"), pf::FormatException);
    EXPECT_THROW(pf::Version::Parse("1.99999999999"), pf::OverflowException);
    pf::Version v{9, 9};
    EXPECT_FALSE(pf::Version::TryParse("1.x", v));
    EXPECT_EQ(v, pf::Version{});
}

} // namespace
