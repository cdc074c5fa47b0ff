/*
 * Pins down the values in the game's constant tables: ranking rewards, key settings, command
 * hints, enumerations, score tables, the fallback supply box and colours. Each test reads a table
 * through its accessor and checks its size, its order and chosen rows, often at the edges where a
 * slip is most likely. Order is checked as well as content, because several tables are read from
 * front to back.
 */
#include "core/config/ZuConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "platform/lib/Culture.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_CharacterClass;
using PvE = ZuConstants::PvE;

// The weekly ranking popup's reading: the points of the first band that
// covers the rank, none when no band does.
std::optional<int> RewardPoints(int rank) {
    // The first band that covers the rank wins, so the row order matters if bands overlap. An
    // empty result is not the same as 0 points: rank 0 has a band worth 0, while rank 1001 has no
    // band at all.
    for (const auto& row : PvE::PVE_REWARD_TABLE_LIST())
        if (row.Covers(rank)) return row.point;
    return std::nullopt;
}

TEST(ConstantsTest, RewardBandsCoverTheirRanks) {
    struct Case {
        int rank;
        std::optional<int> points;
    };
    // The ranks sit on both sides of the band edges. Rank 30 still gives 5000 and rank 31 drops to
    // 2000; rank 500 gives 500 and rank 501 gives 300; 1000 is the last rank with points.
    const Case cases[] = {{0, 0},     {1, 10000},  {2, 9000},           {3, 8000},   {4, 5000},
                          {30, 5000}, {31, 2000},  {100, 2000},         {101, 1000}, {500, 500},
                          {501, 300}, {1000, 300}, {1001, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(RewardPoints(c.rank), c.points) << c.rank;
}

TEST(ConstantsTest, KeySettingRowsListEachActionOnceInPageOrder) {
    const auto& table = ZuConstants::Setting::SETTING_CUSTOM_KEY_LIST();
    // An assertion and not an expectation, because the lines below dereference the two entries.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.begin()->first, ZuE_COMMAND_TYPE::PVP);
    const auto& pvp = *table.Find(ZuE_COMMAND_TYPE::PVP);
    const auto& pve = *table.Find(ZuE_COMMAND_TYPE::PVE);
    EXPECT_EQ(pvp.size(), 23u);
    EXPECT_EQ(pve.size(), 22u);
    // The page adds one header per group, in first-seen order.
    auto groups = [](const std::vector<ZuConstants::Setting::KeySettingInfo>& rows) {
        // Each row is compared only with the last group written. A group whose rows are split
        // would therefore show up twice, so the expected lists also prove that the rows of a group
        // stand together.
        std::vector<std::string> out;
        for (const auto& row : rows)
            if (out.empty() || out.back() != row.category) out.emplace_back(row.category);
        return out;
    };
    EXPECT_EQ(groups(pvp), (std::vector<std::string>{"Basic", "Battle", "Item", "Rest"}));
    EXPECT_EQ(groups(pve),
              (std::vector<std::string>{"Basic", "Expedition", "Preparation", "Search", "Battle", "Item"}));
    for (const auto* rows : {&pvp, &pve}) {
        // The set is new for each page: an action may appear on both pages but not twice on one.
        std::set<OvikActionCode> seen;
        for (const auto& row : *rows)
            EXPECT_TRUE(seen.insert(row.actionCode).second) << static_cast<int>(row.actionCode);
    }
    for (OvikActionCode craft : {OvikActionCode::PVE_ITEM_SELECT_FIRST, OvikActionCode::PVE_ITEM_SELECT_SECOND,
                                 OvikActionCode::PVE_ITEM_SELECT_THIRD, OvikActionCode::PVE_ITEM_SELECT_FORTH}) {
        // The set above rules out duplicates but would not notice a missing row, so these four are
        // counted and must appear exactly once.
        EXPECT_EQ(std::count_if(pve.begin(), pve.end(), [&](const auto& row) { return row.actionCode == craft; }), 1);
    }
}

TEST(ConstantsTest, CommandHintsOfTheExpeditionScreens) {
    const auto& list = ZuConstants::Command::COMMAND_PVE_LIST();
    // The rows below are picked by position, so a row added, removed or moved needs both the count
    // and the indexes looked at again.
    ASSERT_EQ(list.size(), 42u);
    EXPECT_EQ(list.front().path, "UIP_ExpeditionUI/PvE_ExpeditionMain/Panel_TopUI_02/Anchor_TR/Button_Menu");
    EXPECT_EQ(list.front().actionCode, OvikActionCode::PVE_EXPEDITION_MENU);
    // Row 6 differs from the end rows in that its side and its offset are checked too: 235 across
    // and 3.5 up or down, by the sign convention of the table's user.
    EXPECT_EQ(list[6].direction, E_DIRECTION::Left);
    EXPECT_EQ(list[6].addPosX, 235.f);
    EXPECT_EQ(list[6].addPosY, 3.5f);
    // Paths are compared letter by letter, including the "(Clone)" parts and the number at the
    // end, so renaming any object along the way means changing the table as well.
    EXPECT_EQ(list[20].path,
              "UIP_CraftPopUp(Clone)/Craft/TopItem/ScrollView_TopItem/Grid/UIP_ItemPopup_TopItem(Clone)0");
    EXPECT_EQ(list.back().path, "UIP_Battle/Anchor_BR/Button_TurnEnd");
    EXPECT_EQ(list.back().actionCode, OvikActionCode::PVE_END_TURN);
    EXPECT_EQ(list.back().addPosX, 52.f);
    EXPECT_EQ(list.back().addPosY, 8.f);
    // Every hint names an expedition action.
    for (const auto& hint : list)
        EXPECT_GE(static_cast<int>(hint.actionCode), static_cast<int>(OvikActionCode::PVE_SELECT_FIRST)) << hint.path;
}

// Stored files and key-binding texts name these members, so names and
// values are fixed.
TEST(ConstantsTest, EnumerationsKeepTheirNamesAndValues) {
    // The value passed in only selects the enumeration type; the table returned describes all its
    // members.
    const auto& actions = PfEnumTable(OvikActionCode{});
    EXPECT_EQ(actions.Size(), 108u);
    struct Action {
        const char* name;
        int value;
    };
    // Members are looked up by text and compared by number, so both a renamed member and one
    // inserted in the middle, which would shift the later values, fail here. The spelling counts
    // exactly as it is written.
    for (const Action a : {Action{"NONE", 0},
                           {"CURSOR_CANCEL", 6},
                           {"BASIC_SEARCH", 7},
                           {"BASIC_OPEN_SMARTCOMMAND_KEYBOARD", 20},
                           {"ITEM_POPUP_USE", 32},
                           {"ITEM_MAKE_SELECT_4", 41},
                           {"ITEM_MAKE_CONFIRM", 45},
                           {"REST_SELECT_FIRST_AID", 50},
                           {"CASTRING_CANCLE", 59},
                           {"BATTLE_RUNAWAY", 62},
                           {"TEST_REQUEST_SUPPLY_SOCKET", 83},
                           {"PVE_COMMAND", 84},
                           {"PVE_ITEM_SELECT_FORTH", 98},
                           {"PVE_PREPARATION_START", 107}}) {
        EXPECT_EQ(actions.FindName(a.name), static_cast<OvikActionCode>(a.value)) << a.name;
    }

    const auto& classes = PfEnumTable(ZuE_CharacterClass{});
    // The samples run up to Felix at 53, which fits 54 members counted from 0.
    EXPECT_EQ(classes.Size(), 54u);
    for (const Action c : {Action{"Zividu", 1},
                           {"Nadine", 10},
                           {"Cathy", 14},
                           {"Vuveva", 20},
                           {"Nathapon", 30},
                           {"Daniel", 40},
                           {"Eva", 42},
                           {"Vivodu", 44},
                           {"Aiden", 50},
                           {"Felix", 53}}) {
        EXPECT_EQ(classes.FindName(c.name), static_cast<ZuE_CharacterClass>(c.value)) << c.name;
    }
    EXPECT_EQ(PfEnumTable(GoodsType{}).ToString(GoodsType::PACK), "PACK");
    EXPECT_EQ(static_cast<int>(GoodsType::PACK), 14);
    // Casting a number to an enumeration always compiles, so only the table can tell that 23 is
    // not a member.
    EXPECT_FALSE(PfEnumTable(GoodsType{}).IsDefined(static_cast<GoodsType>(23)));
    EXPECT_FALSE(PfEnumTable(ItemType{}).IsDefined(static_cast<ItemType>(11)));
}

TEST(ConstantsTest, ExpeditionScoreTables) {
    const auto& items = PvE::ITEM_GRADE_POINT_DIC();
    std::vector<ItemType> order;
    // Gathers the keys in the order of iteration, so the comparison covers the order of the item
    // types and not just their presence.
    for (const auto& [type, grades] : items) order.push_back(type);
    EXPECT_EQ(order, (std::vector<ItemType>{ItemType::WEAPON, ItemType::HEAD_PROTECTOR, ItemType::CHEST_PROTECTOR,
                                            ItemType::ARM_PROTECTOR, ItemType::LEG_PROTECTOR, ItemType::TRINKET}));
    EXPECT_EQ(*items.Find(ItemType::WEAPON)->Find(ItemGrade::LEGEND), 3000);
    EXPECT_EQ(*items.Find(ItemType::HEAD_PROTECTOR)->Find(ItemGrade::UNCOMMON), 145);
    // Every item type needs a NONE row worth 0. A missing row would be a null pointer here, not a
    // zero.
    for (const auto& [type, grades] : items) EXPECT_EQ(*grades.Find(ItemGrade::NONE), 0);

    EXPECT_EQ(*PvE::MONSTER_GRADE_POINT_DIC().Find(ZuE_UNIT_TYPE::BOSS_TYPE), 5000);
    EXPECT_EQ(*PvE::MONSTER_GRADE_POINT_RATIO_DIC().Find(ZuE_UNIT_GRADE::GRADE_EPIC), 2.5f);
    // Find returns null for a key without an entry, so code using this ratio for other grades has
    // to handle that case.
    EXPECT_EQ(PvE::MONSTER_GRADE_POINT_RATIO_DIC().Find(ZuE_UNIT_GRADE::STAR_1), nullptr);
    EXPECT_EQ(*PvE::DIFFICULTY_RATIO_DIC().Find(ZuE_EXPEDITION_DIFFICULTY::NORMAL), 2.5f);
    // No entry for None: a caller asking for it gets a lookup failure.
    EXPECT_FALSE(PvE::DIFFICULTY_RATIO_DIC().ContainsKey(ZuE_EXPEDITION_DIFFICULTY::None));

    std::vector<int> topics;
    for (const auto& [topic, pages] : PvE::HELP_CONTENT_DIC()) topics.push_back(topic);
    EXPECT_EQ(topics, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Topic 2 maps to 6; the topics themselves run from 1 to 6 without a gap.
    EXPECT_EQ(*PvE::HELP_CONTENT_DIC().Find(2), 6);
}

TEST(ConstantsTest, FallbackSupplyBox) {
    const ZuSupplyBoxInfo& box = ZuConstants::Test::SUPPLY_BOX_INFO();
    EXPECT_EQ(box.supplyStep, 1);
    EXPECT_EQ(box.supplyTime.beginSec, 0.f);
    EXPECT_EQ(box.supplyTime.durationSec, 120.f);
    // Guards the fixed indexes below, the highest of which is 13.
    ASSERT_EQ(box.supplyDataList.size(), 18u);
    // The code is not the position in the list: index 9 holds code 11, and the last entry, index
    // 17, holds code 17. Entries have to be looked up by code, not by index.
    EXPECT_EQ(box.supplyDataList[9].code, 11); // no code 10
    EXPECT_EQ(box.supplyDataList[13].itemId, 31107);
    EXPECT_EQ(box.supplyDataList[13].count, 5);
    EXPECT_EQ(box.supplyDataList.back().code, 17);
    EXPECT_EQ(box.supplyDataList.back().itemId, 51022);
    // Two calls return the same address, so a reference taken once refers to the same box as later
    // calls.
    EXPECT_EQ(&box, &ZuConstants::Test::SUPPLY_BOX_INFO()); // built once
}

TEST(ConstantsTest, ColoursFromBytesAndOtherValues) {
    // A float colour of bytes is each byte divided by 255.
    EXPECT_EQ(ZuConstants::Colors::ZOVUZA_SIREN_RED_COLOR, pf::Color::FromColor32({176, 0, 0, 255}));
    // By that rule the red byte 161 becomes 161 / 255, about 0.63, and 255 becomes exactly 1.
    EXPECT_EQ(ZuConstants::Colors::SKILL_GREEN_COLOR, pf::Color::FromColor32({161, 255, 100, 255}));
    // The second half of this pair is kept as bytes, so it is compared directly without the
    // division.
    EXPECT_EQ(ZuConstants::Colors::SUPPLY_RECOVERY_COLOR.second, (pf::Color32{107, 199, 255, 76}));
    EXPECT_EQ(ZuConstants::Roulette::PREVIEW_GOODS_TYPE_LIST().front(), GoodsType::CHARACTER_SKIN);
    EXPECT_EQ(ZuConstants::Roulette::PREVIEW_GOODS_TYPE_LIST().back(), GoodsType::FURNITURE);
    EXPECT_EQ(ZuConstants::StartingSet::WEAPON_TYPE_SORT_ORDER().size(), 8u);
    // Compares addresses: the constant has to be the platform's own culture object, not a copy
    // with equal settings.
    EXPECT_EQ(&ZuConstants::Localization::US_CULTURE_INFO(), &pf::Culture::EnUS());
    // An exact comparison of floats works here because no arithmetic is involved, just the same
    // literal on both sides.
    EXPECT_EQ(GlobalConfig::InitScale.x, 0.98f);
    EXPECT_EQ(GlobalConfig::TOTAL_FILED_TYPE_COUNT, 24);
}

} // namespace
