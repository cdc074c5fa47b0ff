// Item stats: the value text of each kind of ability (single-precision
// percentages), the colour rule at, below and above zero, the option labels
// against the sample option rows, and what a stat is worth in a running
// match.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/ZuGameManager.h"
#include "core/text/LocalizationDB.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

using namespace Duskwarden::Model;
using A = ItemBaseAbility;

// Each test starts from a freshly decoded sample item table and a few known texts, because labels
// need both the option row and its wording. The registered table is left in place afterwards, and
// the next SetUp replaces it, so a test here may set it to null.
class ItemBaseStatTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item"))));
        // Only these three keys get a text. Abilities 5205 and 109 are left without one on
        // purpose, since a later test expects their bare key as the name.
        LocalizationDB::localData.Set("item_option_101", "Attack");
        LocalizationDB::localData.Set("item_option_2203", "Melee damage taken");
        LocalizationDB::localData.Set("item_option_121_sub", "per level");
    }
    void TearDown() override {
        LocalizationDB::ResetForTests();
        // The hooks are shared by whoever calls BattleSession(), so lambdas set by one test would
        // answer in the next one without this reset.
        dwtest::BattleSession() = {};
    }
    // Built before SetUp runs, so it may already hold lines from loading the table; tests that
    // compare the whole log call Clear first.
    dw::test::CapturedLog log;
};

TEST_F(ItemBaseStatTest, ValueTextsOfRateAndPlainAbilities) {
    struct Case {
        A ability;
        float value;
        const char* text;
    };
    // A rate is shown times 100 with a percent sign, so 0.333 becomes 33.3%, while a plain ability
    // keeps its number, so MOVE_COST at -1 stays -1. Seven digits still fit in 1234567; the eighth
    // digit of 12345678 forces rounding and an exponent.
    const Case cases[] = {
        {A::CRIT_RATE, 0.15f, "15%"}, // a float product, not 15.0000005960464
        {A::DMGED_RATE_BY_MELEE, -0.1f, "-10%"},
        {A::ITEM_AP_RATE, 1.f, "100%"},
        {A::RELOAD_SPEED_RATE_BULLET, 0.333f, "33.3%"},
        {A::MOVE_DELAY, 0.05f, "5%"},
        {A::MOVE_COST, -1.f, "-1"},
        {A::ITEM_AP, 12.f, "12"},
        {A::ITEM_AP, 0.1f, "0.1"},
        {A::ITEM_AP, 1234567.f, "1234567"},
        {A::ITEM_AP, 12345678.f, "1.234568E+07"}, // seven significant digits
        {A::CHR_MAX_HP, 0.f, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ability));
        EXPECT_EQ(ItemBaseAbilityExtension::StringFormat(c.ability, c.value), c.text);
    }
}

TEST_F(ItemBaseStatTest, RateAbilitiesAtTheEdgesOfTheirFamilies) {
    // These numbers pin the first and last member of each range, such as 2201 and 2213, and single
    // rates between plain neighbours: 5205 is a rate, 5204 and 5206 are not.
    const int rates[] = {102,  104,  106,  108,  111,  112,  113,  114,  1201, 1211, 2201, 2213, 3201, 3210,
                         3301, 3310, 3401, 3410, 4201, 4202, 5101, 5108, 5205, 6002, 6004, 6007, 6014, 6017};
    const int plain[] = {101,  103,  109,  110,  121,  1101, 1111, 2101, 2113, 3101, 3110,
                         4101, 4102, 5201, 5204, 5206, 6001, 6003, 6008, 6013, 6018, 9001};
    for (int n : rates) EXPECT_TRUE(ItemBaseAbilityExtension::IsRate(static_cast<A>(n))) << n;
    for (int n : plain) EXPECT_FALSE(ItemBaseAbilityExtension::IsRate(static_cast<A>(n))) << n;
}

TEST_F(ItemBaseStatTest, ColoursBelowAtAndAboveZero) {
    using C = ItemOptionColor;
    struct Case {
        C color;
        const char* below;
        const char* zero;
        const char* above;
    };
    // Zero takes the colour of the positive side, so an ADVANTAGE of exactly 0 is still 54CA58,
    // and DISADVANTAGE swaps the two colours.
    const Case cases[] = {
        {C::ADVANTAGE, "F22613", "54CA58", "54CA58"},
        {C::DISADVANTAGE, "54CA58", "F22613", "F22613"},
        {C::NORMAL, "FFFFFF", "FFFFFF", "FFFFFF"},
        {C::NONE, "FFFFFF", "FFFFFF", "FFFFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.color));
        EXPECT_EQ(ItemOptionColorExtension::GetColor(c.color, -0.01f), c.below);
        EXPECT_EQ(ItemOptionColorExtension::GetColor(c.color, 0.f), c.zero);
        EXPECT_EQ(ItemOptionColorExtension::GetColor(c.color, 0.01f), c.above);
    }
}

TEST_F(ItemBaseStatTest, OptionLabelsTakeTheirRowsColourAndSign) {
    struct Case {
        ItemBaseStat stat;
        const char* name;
        const char* label;
    };
    // A label is the colour tag, the value text and a closing tag. Positive values get a plus
    // sign, and zero leaves the text out but keeps both tags. The growing ability borrows the name
    // of ITEM_AP and puts its own sub text before the value, without a plus.
    const Case cases[] = {
        {{A::ITEM_AP, 12.f}, "Attack", "[54CA58]+12[-]"},
        {{A::DMGED_RATE_BY_MELEE, -0.1f}, "Melee damage taken", "[54CA58]-10%[-]"},
        {{A::DMGED_RATE_BY_MELEE, 0.f}, "Melee damage taken", "[F22613][-]"},
        {{A::ITEM_AP, 0.f}, "Attack", "[54CA58][-]"},
        {{A::MOVE_DELAY, 0.05f}, "item_option_5205", "[F22613]+5%[-]"},
        {{A::CHR_MAX_HP, -5.f}, "item_option_109", "[FFFFFF]-5[-]"},
        {{A::ITEM_AP_GROWING_BY_CHR_LV, 2.5f}, "Attack", "[54CA58]per level 2.5[-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stat.baseAbility));
        const auto label = c.stat.GetItemOptionLable();
        // Stops the test here, because reading an empty optional below would be undefined.
        ASSERT_TRUE(label.has_value());
        EXPECT_EQ(label->first, c.name);
        EXPECT_EQ(label->second, c.label);
    }
}

TEST_F(ItemBaseStatTest, AStatWithoutOptionRowHasNoLabel) {
    log.Clear();
    EXPECT_FALSE(ItemBaseStat(A::CHR_AP, 3.f).GetItemOptionLable().has_value());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[ItemDB.FindOption] Failed to find ItemBaseAbility: CHR_AP"});
    // With no table registered the lookup has to end in an empty result instead of reading through
    // a null table.
    GameDB::set_item(nullptr);
    EXPECT_FALSE(ItemBaseStat(A::ITEM_AP, 3.f).GetItemOptionLable().has_value()) << "no table: no row";
}

TEST_F(ItemBaseStatTest, InGameValuesNeedARunningMatch) {
    auto& hooks = dwtest::BattleSession();
    const ItemBaseStat attack(A::ITEM_AP, 12.9f);
    const ItemBaseStat malus(A::MOVE_COST, -3.7f);
    const ItemBaseStat growing(A::ITEM_AP_GROWING_BY_CHR_LV, 2.5f);

    log.Clear();
    EXPECT_EQ(attack.GetIngameTotalValue(), 0);
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"[ItemData.GetIngameTotalValue] Ingame is null or Not Playing Inagme"});

    // Both conditions matter: the session must exist and the mode must be PLAYING. The hook is set
    // first, so the 0 that follows comes from the PLAYEND status alone.
    hooks.sessionExists = [] { return true; };
    hooks.playerLevel = [] { return 5; };
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    EXPECT_EQ(attack.GetIngameTotalValue(), 0) << "a match that is over";

    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    EXPECT_EQ(attack.GetIngameTotalValue(), 12);
    EXPECT_EQ(malus.GetIngameTotalValue(), -3) << "truncated toward zero";
    // The stat is truncated before it is multiplied: 2.5 becomes 2, and 2 times 5 is 10.
    // Multiplying first would give 12.5 and end at 12.
    EXPECT_EQ(growing.GetIngameTotalValue(), 10) << "level 5 times the truncated 2";
    // 3e9 lies above the largest int, and converting such a float directly is undefined in C++, so
    // the value has to be clamped first.
    EXPECT_EQ(ItemBaseStat(A::ITEM_AP, 3e9f).GetIngameTotalValue(), 2147483647) << "held inside int";

    // The mode is still PLAYING, so this 0 shows that the missing session is enough by itself.
    hooks.sessionExists = [] { return false; };
    EXPECT_EQ(attack.GetIngameTotalValue(), 0);
}

TEST_F(ItemBaseStatTest, TheExpeditionUsesEveryStatButTheListedOnes) {
    // Neighbours fall on different sides: 101 is left out while 102 counts, and 1201 is left out
    // while 1202 counts. A range check in place of the exact numbers would fail here.
    const int unused[] = {101,  103,  1101, 1201, 2101, 2201, 4101, 4102, 4201,
                          4202, 5101, 5108, 5201, 5207, 6003, 6016, 9001, 9005};
    const int used[] = {102, 104, 121, 1102, 1202, 2102, 2202, 3101, 3301, 6001, 6002, 6017, 6018};
    for (int n : unused) EXPECT_FALSE(ItemBaseStat::CheckUseAbillity(static_cast<A>(n))) << n;
    for (int n : used) EXPECT_TRUE(ItemBaseStat::CheckUseAbillity(static_cast<A>(n))) << n;
}

TEST_F(ItemBaseStatTest, StatsAndOptionRowsDecodeFromTheirShortKeys) {
    const auto stat = pf::FromJson<ItemBaseStat>(R"({"bst":2203,"val":-0.1,"extra":1})");
    EXPECT_EQ(stat.baseAbility, A::DMGED_RATE_BY_MELEE);
    EXPECT_FLOAT_EQ(stat.value, -0.1f);
    // A null ability and an absent value both leave the member defaults, NONE and 0, and the
    // unknown key in the case above is ignored.
    const auto defaults = pf::FromJson<ItemBaseStat>(R"({"bst":null})");
    EXPECT_EQ(defaults.baseAbility, A::NONE);
    EXPECT_EQ(defaults.value, 0.f);
    const auto option = pf::FromJson<ItemOptionData>(R"({"iba":5205,"ioc":3})");
    EXPECT_EQ(option.itemBaseAbility, A::MOVE_DELAY);
    EXPECT_EQ(option.GetColor(1.f), "F22613");
}

} // namespace
