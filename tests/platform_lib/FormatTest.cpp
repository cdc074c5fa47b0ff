/*
 * Checks composite formatting and the culture data behind it by comparing whole output strings.
 * The small enums and structs in fmt_test stand for kinds of argument a caller can pass, and the
 * cases go from valid items through malformed ones to the variants that hand the format back
 * instead of throwing. The current culture is state shared by the tests, so a test that replaces
 * it sets another at its end.
 */
#include "platform/lib/Format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/EnumTable.h"
#include "platform/lib/Exceptions.h"

namespace fmt_test {
// Green is 5 although it is second in the table, so a lookup by position instead of value would
// show up.
enum class Named { Red, Green = 5 };
PF_ENUM_TABLE(Named, Red, Green);
// Has no name table, so it prints as digits, and its 16-bit base sets the hex width: -1 gives
// FFFF, not FFFFFFFF.
enum class Bare : std::int16_t { A = -1 };

// A value type formatted through its own ToString(format, culture), as dates are.
struct Stamp {
    int value;
    std::string ToString(std::string_view format, const pf::Culture& culture) const {
        // Echoes what it received, so the expected text proves which format and culture reached
        // the value.
        return "[" + std::string(format) + "|" + culture.name + "|" + std::to_string(value) + "]";
    }
};
struct Plain {
    std::string ToString() const { return "plain"; }
};
} // namespace fmt_test

namespace {

using pf::Format;

// Expected texts are answers of the Mono 6.8 runtime (String.Format by hand).
TEST(Format, ItemsWidthsAndBraces) {
    EXPECT_EQ(Format("{0,5}|{0,-5}|{1:00000}|{{x}}", "ab", 42), "   ab|ab   |00042|{x}");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{0 }", 1), "1");
    // Spaces are dropped around the index and width but kept in the format. "D2 " holds no digit
    // placeholder, so the 1 never shows, and its three characters already fill the width of 3.
    EXPECT_EQ(Format("{0 , 3 :D2 }", 1), "D2 ");  // "D2 " is a custom format
    EXPECT_EQ(Format("{0:}", 1), "1");
    // Doubled braces inside an item unescape to the format {} and the last brace closes the item.
    EXPECT_EQ(Format("{0:{{}}}", 1), "{}");
    EXPECT_EQ(Format("{0,5}", "한글"), "   한글"); // width counts UTF-16 units
    EXPECT_EQ(Format("{0,3}", "😀"), " 😀");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, ArgumentKinds) {
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", nullptr, true, false, 'c'), "|True|False|c");
    EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(Format("{0}", u'é'), "é");
    EXPECT_EQ(Format("{0} {1}", 0.1f, 1.0 / 3), "0.1 0.333333333333333"); // float keeps 7 digits
    // Bytes print as numbers, not characters, and hex follows the argument's own size: two digits
    // here, eight for the int below.
    EXPECT_EQ(Format("{0} {1:x}", static_cast<std::uint8_t>(255), static_cast<std::int8_t>(-1)), "255 ff");
    EXPECT_EQ(Format("{0:X}", -1), "FFFFFFFF");
    EXPECT_EQ(Format("{0:abc}", std::string("s")), "s"); // strings and bools ignore formats
    EXPECT_EQ(Format("{0:abc}", true), "True");
    // 0.25 is exactly halfway and rounds away from zero to 0.3.
    EXPECT_EQ(Format("{0:N0} {1:F1} {2:P0}", 1234567, 0.25, 0.15000001f), "1,234,567 0.3 15 %");
    EXPECT_EQ(Format("{0}", fmt_test::Plain{}), "plain");
}

TEST(Format, EnumsByNameOrDigits) {
    using fmt_test::Bare;
    using fmt_test::Named;
    EXPECT_EQ(Format("{0} {0:D} {0:X} {0:G}{0:F}", Named::Green), "Green 5 00000005 GreenGreen");
    EXPECT_EQ(Format("{0}", static_cast<Named>(7)), "7");
    EXPECT_EQ(Format("{0} {0:X}", Bare::A), "-1 FFFF");
    EXPECT_THROW(Format("{0:Q}", Named::Green), pf::FormatException);
}

TEST(Format, CultureIsExplicitAndPassedToItems) {
    const pf::Culture& de = pf::Culture::Get("de-DE");
    EXPECT_EQ(Format(de, "{0:N2} {1}", 1234.5, 0.5), "1.234,50 0,5");
    EXPECT_EQ(Format(de, "{0:yyyy}", fmt_test::Stamp{3}), "[yyyy|de-DE|3]");
    // An item without a format hands ToString an empty one, and a call without a culture hands it
    // en-US.
    EXPECT_EQ(Format("{0}", fmt_test::Stamp{4}), "[|en-US|4]");
    // The device culture does not leak into the default.
    pf::Culture::SetCurrent(de);
    EXPECT_EQ(Format("{0:N1}", 1234.56), "1,234.6");
    EXPECT_EQ(Format(pf::Culture::Current(), "{0:N1}", 1234.56), "1.234,6");
    pf::Culture::SetCurrent(pf::Culture::EnUS());
}

TEST(Format, MalformedFormatsThrowWithTheRuntimeMessage) {
    const std::string bad = "Input string was not in a correct format.";
    const std::string index =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
    struct Case {
        const char* format;
        // Refers to one of the two strings above, which must outlive the cases.
        const std::string& message;
    };
    // One argument is passed, so index 1 is already out of range. In {0:x}} the doubled brace is
    // read as an escaped one inside the format, which leaves the item unclosed.
    const std::vector<Case> cases = {
        {"{ 0}", bad},  {"{0,}", bad},     {"{0,-}", bad},  {"}", bad},      {"{", bad},
        {"{}", bad},    {"{-1}", bad},     {"{0:D2", bad},  {"{0,2", bad},   {"{0:x}}", bad},
        {"{0:{}", bad}, {"{a}", bad},      {"{0", bad},     {"x}y", bad},    {"{0,99999999}", bad},
        {"{1}", index}, {"{0} {1}", index}, {"{1000000}", index},
    };
    for (const Case& c : cases) {
        try {
            Format(c.format, 1);
            ADD_FAILURE() << c.format << " did not throw";
        } catch (const pf::FormatException& e) {
            EXPECT_EQ(e.what(), c.message) << c.format;
        }
    }
    EXPECT_THROW(Format("{0:Q}", 1.5), pf::FormatException); // a bad item format too
}

TEST(Format, OrRawGivesTheFormatBack) {
    EXPECT_EQ(pf::FormatOrRaw("{0}(을)를 {1}", "검", 3), "검(을)를 3");
    EXPECT_EQ(pf::FormatOrRaw("{0} {1}", "only one"), "{0} {1}");
    EXPECT_EQ(pf::FormatOrRaw("{0:Q}", 1), "{0:Q}");
    std::string error;
    const std::array<pf::FormatArg, 1> args{pf::FormatArg(1)};
    EXPECT_EQ(pf::FormatListOrRaw(pf::Culture::EnUS(), "{0", args, &error), "{0");
    EXPECT_EQ(error, "Input string was not in a correct format.");
    // A success clears the message left by the call before, so one string can serve several calls.
    EXPECT_EQ(pf::FormatListOrRaw(pf::Culture::EnUS(), "{0}", args, &error), "1");
    EXPECT_EQ(error, "");
}

TEST(Format, LargeWidthIsHonouredUpToTheLimit) {
    EXPECT_EQ(Format("{0,999999}", 1).size(), 999999u);
    EXPECT_EQ(Format("{0,-3}|", 1), "1  |");
}

TEST(Format, OneValueHelpers) {
    EXPECT_EQ(pf::FormatValue(1234567, "N0"), "1,234,567");
    EXPECT_EQ(pf::FormatValue(fmt_test::Named::Red), "Red");
    EXPECT_EQ(pf::ToString(0.5f, "P0", pf::Culture::Get("fr-FR")), "50 ٪");
}

} // namespace

namespace {

// Culture figures are the Mono 6.8 runtime's.
TEST(Culture, KnownCulturesByName) {
    // Compares addresses: spellings that differ in case or in the separator must lead to the same
    // shared object.
    EXPECT_EQ(&pf::Culture::Get("EN-us"), &pf::Culture::EnUS());
    EXPECT_EQ(&pf::Culture::Get("ko_KR"), &pf::Culture::Get("ko-KR"));
    EXPECT_EQ(&pf::Culture::Get(""), &pf::Culture::Invariant());
    EXPECT_EQ(pf::Culture::Invariant().twoLetterLanguageName, "iv");
    EXPECT_EQ(pf::Culture::Get("de-DE").number.decimalSeparator, ",");
    EXPECT_EQ(pf::Culture::Get("fr-FR").number.groupSeparator, "\u00a0");
    EXPECT_EQ(pf::Culture::Get("ru-RU").dateTime.monthGenitiveNames[0], "января");
    EXPECT_EQ(pf::Culture::Get("ko-KR").dateTime.amDesignator, "오전");
    EXPECT_EQ(pf::Culture::Names().front(), "");
    EXPECT_EQ(pf::Culture::Find("ar-SA"), nullptr);
    try {
        pf::Culture::Get("xx-XX");
        FAIL();
    } catch (const pf::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Culture name xx-XX is not supported.\nParameter name: name");
        EXPECT_STREQ(e.TypeName(), "System.Globalization.CultureNotFoundException");
    }
}

TEST(Culture, CurrentKeepsItsOwnCopy) {
    const pf::Culture* before = &pf::Culture::Current();
    {
        // A copy, so the edits below leave the shared de-DE entry alone.
        pf::Culture custom = pf::Culture::Get("de-DE");
        custom.name = "x-test";
        custom.number.groupSeparator = "'";
        pf::Culture::SetCurrent(custom);
    } // the argument is gone; Current() must not dangle
    EXPECT_EQ(pf::Culture::Current().name, "x-test");
    EXPECT_EQ(pf::Format(pf::Culture::Current(), "{0:N0}", 1234567), "1'234'567");
    pf::Culture::SetCurrent("ja-JP");
    EXPECT_EQ(&pf::Culture::Current(), &pf::Culture::Get("ja-JP"));
    EXPECT_EQ(pf::ToString(0.5, "P0", pf::Culture::Current()), "50%");
    pf::Culture::SetCurrent(*before);
}

} // namespace
