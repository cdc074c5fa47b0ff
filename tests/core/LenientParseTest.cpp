/*
 * Checks the parsers that turn text into a number, a bool or an enum value and give zero, false or
 * the zero enum value when the text cannot be read. Float and double parsing depends on the
 * current culture, which is why the tests share a fixture that restores it.
 */
#include "core/config/ZuTryParse.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/lib/Culture.h"
#include "platform/lib/EnumTable.h"

namespace lenientparsetest {
// The values after NONE are single bits, so a comma list can combine them into a number that has
// no name of its own.
PF_ENUM(EnemyGroup, int, (NONE, 0), (Wolf, 1), (Bear, 2), (Boss, 4));
} // namespace lenientparsetest

namespace {

using lenientparsetest::EnemyGroup;

// The device culture is a setting; each test puts back en-US.
class LenientParseTest : public ::testing::Test {
protected:
    void TearDown() override { pf::Culture::SetCurrent("en-US"); }
};

TEST_F(LenientParseTest, NumbersParseOrGiveZero) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    const Case cases[] = {
        {"12.5", 0, 12.5f},                                        // no decimal point for integers
        {"  -42 ", -42, -42.0f},                                   // white space and sign
        {"+7", 7, 7.0f},         {"1,234", 0, 1234.0f},            // group separators only for floats
        {"1e3", 0, 1000.0f},     {"2147483648", 0, 2147483648.0f}, // past the 32-bit range
        {"abc", 0, 0.0f},        {"", 0, 0.0f},
        {"0x10", 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZuTryParse::AsInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(ZuTryParse::AsFloat(c.text), c.asFloat) << c.text;
        // Widening the expected float is exact for these values; 0.1 has no exact float form, so
        // it gets its own check below.
        EXPECT_EQ(ZuTryParse::AsDouble(c.text), static_cast<double>(c.asFloat)) << c.text;
    }
    EXPECT_EQ(ZuTryParse::AsDouble("0.1"), 0.1);
    // The lower limit needs care because its digits without the sign, 2147483648, do not fit in an
    // int.
    EXPECT_EQ(ZuTryParse::AsInt(std::string("-2147483648")), std::numeric_limits<int>::min());
}

TEST_F(LenientParseTest, FloatsFollowTheDeviceCulture) {
    pf::Culture::SetCurrent("de-DE");
    EXPECT_EQ(ZuTryParse::AsFloat("12,5"), 12.5f);
    EXPECT_EQ(ZuTryParse::AsDouble("1.234,5"), 1234.5);
    // The point is dropped as a group separator without checking the group size, so the text that
    // gives 12.5 under en-US gives 125 here.
    EXPECT_EQ(ZuTryParse::AsFloat("12.5"), 125.0f) << "'.' groups digits there";
}

TEST_F(LenientParseTest, AbsentTextGivesZeroForEveryType) {
    const char* none = nullptr;
    EXPECT_EQ(ZuTryParse::AsFloat(none), 0.0f);
    // An empty optional counts as absent text just like a null pointer.
    EXPECT_EQ(ZuTryParse::AsInt(std::nullopt), 0);
    EXPECT_EQ(ZuTryParse::AsDouble(none), 0.0);
    EXPECT_FALSE(ZuTryParse::AsBool(none));
    EXPECT_EQ(ZuTryParse::AsEnum<EnemyGroup>(none), EnemyGroup::NONE);
}

TEST_F(LenientParseTest, BoolsAreTheTwoWordsInAnyCase) {
    EXPECT_TRUE(ZuTryParse::AsBool("  TRUE "));
    EXPECT_TRUE(ZuTryParse::AsBool("tRuE"));
    EXPECT_FALSE(ZuTryParse::AsBool("False"));
    EXPECT_FALSE(ZuTryParse::AsBool("1"));
    EXPECT_FALSE(ZuTryParse::AsBool("yes"));
}

TEST_F(LenientParseTest, EnumsTakeExactNamesCommaListsAndAnyNumber) {
    EXPECT_EQ(ZuTryParse::AsEnum<EnemyGroup>("Bear"), EnemyGroup::Bear);
    EXPECT_EQ(ZuTryParse::AsEnum<EnemyGroup>("bear"), EnemyGroup::NONE) << "letter case must match";
    // The listed names are combined by their bits: 1 | 4 = 5, which is kept although no name has
    // that value.
    EXPECT_EQ(ZuTryParse::AsEnum<EnemyGroup>("Wolf, Boss"), static_cast<EnemyGroup>(5));
    EXPECT_EQ(ZuTryParse::AsEnum<EnemyGroup>("2"), EnemyGroup::Bear);
    EXPECT_EQ(ZuTryParse::AsEnum<EnemyGroup>("17"), static_cast<EnemyGroup>(17)) << "undeclared numbers are kept";
    // One bad item fails the whole list: the empty name after the comma gives NONE, not Wolf.
    EXPECT_EQ(ZuTryParse::AsEnum<EnemyGroup>("Wolf,"), EnemyGroup::NONE);
    EXPECT_EQ(ZuTryParse::AsEnum<EnemyGroup>(""), EnemyGroup::NONE);
    EXPECT_EQ(ZuTryParse::AsEnum<EnemyGroup>("99999999999"), EnemyGroup::NONE) << "past the underlying type";
}

} // namespace
