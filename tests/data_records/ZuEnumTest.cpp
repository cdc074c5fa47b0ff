// The enumeration conversions: the case rules of each helper, decimal text,
// the value list sorted as unsigned with duplicate numbers, the neighbours at
// both ends, and what is logged on failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ModelSmallEnums.h"
#include "data/records/ZuEnum.h"
#include "tests/support/CapturedLog.h"

namespace {

// A value in title case, one in upper case, one all in lower case and one
// whose title case has a word break at the underscore. No 3.
PF_ENUM(Situation, std::int32_t, (None, 0), (Battle, 1), (LOBBY, 2), (lower, 4), (Skill_Effect, 5));
// Two spellings that differ only by case.
PF_ENUM(Spelled, std::int32_t, (Battle, 1), (BATTLE, 2));
// Declared out of order; 5 declared twice; a negative number sorts last as unsigned.
PF_ENUM(Coded, std::int32_t, (B, 101), (Neg, -1), (A, 100), (D, 200), (C, 102), (Five, 5), (FiveAgain, 5));
// No value 0.
PF_ENUM(NoZero, std::int32_t, (One, 1), (Two, 2));

template <class T>
std::vector<std::int32_t> Numbers(const std::vector<T>& values) {
    std::vector<std::int32_t> out;
    for (T v : values) out.push_back(static_cast<std::int32_t>(v));
    return out;
}

TEST(ZuEnumTest, EachAllCaseHelperTriesItsOwnForms) {
    struct Case {
        const char* text;
        bool definedAllCase;
        Situation converted; // ConvertAllCase; TryGetValueAllCase agrees and is true unless None
    };
    const Case cases[] = {
        {"Battle", true, Situation::Battle},             // as given
        {"battle", true, Situation::Battle},             // title case of the lower-case form
        {"BATTLE", true, Situation::Battle},             // the same
        {"lobby", true, Situation::LOBBY},               // the title form upper-cased
        {"Lobby", true, Situation::LOBBY},               //
        {"lower", true, Situation::lower},               // as given
        {"Lower", true, Situation::None},                // only IsDefinedAllCase tries the lower-case form
        {"LOWER", true, Situation::None},                //
        {"SKILL_EFFECT", true, Situation::Skill_Effect}, // the underscore starts a word
        {"skill_effect", true, Situation::Skill_Effect}, //
        {"skill effect", false, Situation::None},        //
        {"Nothing", false, Situation::None},             //
        {"", false, Situation::None},                    //
        {"2", false, Situation::None},                   // a number is no name
    };
    dw::test::CapturedLog log;
    for (const Case& c : cases) {
        EXPECT_EQ(ZuEnum::IsDefinedAllCase<Situation>(c.text), c.definedAllCase) << c.text;
        EXPECT_EQ(ZuEnum::ConvertAllCase<Situation>(c.text), c.converted) << c.text;
        Situation value = Situation::LOBBY;
        EXPECT_EQ(ZuEnum::TryGetValueAllCase(c.text, value), c.converted != Situation::None) << c.text;
        EXPECT_EQ(value, c.converted) << c.text;
    }
    // The all-case forms fail quietly.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{});
}

TEST(ZuEnumTest, AllCaseTakesTheTextAsGivenBeforeItsTitleCase) {
    EXPECT_EQ(ZuEnum::ConvertAllCase<Spelled>("BATTLE"), Spelled::BATTLE);
    EXPECT_EQ(ZuEnum::ConvertAllCase<Spelled>("battle"), Spelled::Battle);
    EXPECT_EQ(ZuEnum::ConvertAllCase<Spelled>("bATTLE"), Spelled::Battle);
}

TEST(ZuEnumTest, ConvertReadsExactNamesAndDecimalTextAndLogsAFailure) {
    struct Case {
        const char* text;
        std::int32_t value;
        bool logged;
    };
    const Case cases[] = {
        {"Battle", 1, false}, {"LOBBY", 2, false}, {"3", 3, false}, // a number converts even when undeclared
        {"-7", -7, false},    {"battle", 0, true}, {"", 0, true},   {"Nope", 0, true},
    };
    for (const Case& c : cases) {
        dw::test::CapturedLog log;
        EXPECT_EQ(static_cast<std::int32_t>(ZuEnum::Convert<Situation>(c.text)), c.value) << c.text;
        if (c.logged)
            EXPECT_EQ(log.Errors(), std::vector<std::string>{std::string("[ Fail the Enum Convert ] \"") + c.text +
                                                             "\" is can't convert to the \"Situation\""});
        else
            EXPECT_EQ(log.Texts(), std::vector<std::string>{}) << c.text;
    }
    // Also where 0 is no declared value.
    dw::test::CapturedLog log;
    EXPECT_EQ(static_cast<std::int32_t>(ZuEnum::Convert<NoZero>("Three")), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(ZuEnumTest, NumbersConvertOnlyWhenDeclaredAndQuietlyOtherwise) {
    dw::test::CapturedLog log;
    EXPECT_EQ(ZuEnum::ConvertInt<Situation>(4), Situation::lower);
    EXPECT_EQ(ZuEnum::ConvertInt<Situation>(3), Situation::None);
    EXPECT_EQ(ZuEnum::ConvertInt<Coded>(-1), Coded::Neg);
    EXPECT_FALSE(ZuEnum::IsDefinedInt<Coded>(0xFFFFFFFFLL)); // -1 only as a 32-bit number
    EXPECT_FALSE(ZuEnum::IsDefinedInt<NoZero>(0));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{});

    Situation value = Situation::Battle;
    EXPECT_FALSE(ZuEnum::TryGetValue(3, value));
    EXPECT_EQ(value, Situation::None);
    EXPECT_TRUE(ZuEnum::TryGetValue(5, value));
    EXPECT_EQ(value, Situation::Skill_Effect);
    NoZero none = NoZero::Two;
    EXPECT_FALSE(ZuEnum::IsDefinedInt(0, none));
    EXPECT_EQ(static_cast<int>(none), 0);
}

TEST(ZuEnumTest, TryGetValueTakesExactNamesOnly) {
    Situation value = Situation::Battle;
    EXPECT_FALSE(ZuEnum::TryGetValue("2", value)); // declared, but a number is no name
    EXPECT_EQ(value, Situation::None);
    EXPECT_FALSE(ZuEnum::TryGetValue("lobby", value));
    EXPECT_TRUE(ZuEnum::TryGetValue("LOBBY", value));
    EXPECT_EQ(value, Situation::LOBBY);
    EXPECT_TRUE(ZuEnum::IsDefined<Situation>("LOBBY"));
    EXPECT_FALSE(ZuEnum::IsDefined<Situation>("2"));
    EXPECT_TRUE(ZuEnum::IsDefined(Situation::lower));
    EXPECT_FALSE(ZuEnum::IsDefined(static_cast<Situation>(3)));
}

TEST(ZuEnumTest, ValuesAreSortedAsUnsignedWithDuplicatesSideBySide) {
    EXPECT_EQ(Numbers(ZuEnum::GetValues<Coded>()), (std::vector<std::int32_t>{5, 5, 100, 101, 102, 200, -1}));
    EXPECT_EQ(Numbers(ZuEnum::GetValues<Duskwarden::Model::Language>()),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ZuEnumTest, NeighboursClampAtBothEndsAndAnUnlistedValueGivesTheFirst) {
    struct Case {
        std::int32_t from;
        std::int32_t prev;
        std::int32_t next;
    };
    const Case cases[] = {
        {5, 5, 5},      // the first entry of 5; the next entry is the second 5
        {100, 5, 101},  //
        {200, 102, -1}, //
        {-1, 200, -1},  // the last stays the last
        {7, 5, 5},      // not listed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<std::int32_t>(ZuEnum::PrevValue(static_cast<Coded>(c.from))), c.prev) << c.from;
        EXPECT_EQ(static_cast<std::int32_t>(ZuEnum::NextValue(static_cast<Coded>(c.from))), c.next) << c.from;
    }
    EXPECT_EQ(ZuEnum::PrevValue(Situation::None), Situation::None);
}

TEST(ZuEnumTest, TitleCaseStringsLowerTheNameFirst) {
    EXPECT_EQ(EnumExtension::ToTitleCaseString(Situation::LOBBY), "Lobby");
    EXPECT_EQ(EnumExtension::ToTitleCaseString(Situation::Skill_Effect), "Skill_Effect");
    EXPECT_EQ(EnumExtension::ToTitleCaseString(Duskwarden::Model::Language::zh_CN), "Zh_Cn");
    EXPECT_EQ(EnumExtension::ToTitleCaseString(static_cast<Situation>(3)), "3");
    EXPECT_TRUE(ZuEnum::IsDefault(Situation::None));
    EXPECT_FALSE(ZuEnum::IsDefault(NoZero::One));
}

} // namespace
