// The crafting navigator's one-shot planner on the navigator's sample tables
// (NavigatorFixture.h): the values it gives missing materials, the orders of
// its maps, what it finds craftable, found here and worth visiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/NaviInfo.h"
#include "tests/battle/NavigatorFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace navtest;
using Duskwarden::Model::MapType;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

Pairs Of(const NaviInfo::ItemCounts& counts) {
    Pairs out;
    for (const auto& [row, count] : counts) out.emplace_back(row->code, count);
    return out;
}
Pairs Of(const pf::OrderedMap<std::int32_t, std::int32_t>& areas) { return Pairs(areas.begin(), areas.end()); }

class NavigatorPlannerTest : public NavigatorSession {
protected:
    NaviInfo Plan(std::int32_t target, std::int32_t area = 2) { return NaviInfo(area, target, Held()); }
};

TEST_F(NavigatorPlannerTest, TheCleaversTreeGivesEachMissingMaterialItsValueAndRanksTheAreas) {
    const NaviInfo plan = Plan(kStormCleaver, 2);
    // Edged Haft 15 (7 + equipment 3 + blade fit 5), Tempered Plate 9 (7 + 2
    // for the equipable sibling); below the haft the knife 15 + 7 + 8 + 1 and
    // the haft's wood 15 + 7 + 2 + 1; below the plate the scrap 9 + 7 + 1 and
    // the coal's charcoal twice, 9 + 7 + 7 + 1, keeping the larger.
    EXPECT_EQ(Of(plan.valueSortItems), (Pairs{{kPocketKnife, 31}, {kWoodHaft, 25}, {kCharcoal, 24}, {kIronScrap, 17}}));
    EXPECT_EQ(Of(plan.needItems), (Pairs{{kPocketKnife, 1}, {kWoodHaft, 1}, {kCharcoal, 2}, {kIronScrap, 1}}))
        << "in value order";
    EXPECT_TRUE(plan.existItems.empty());
    EXPECT_TRUE(plan.makeItems.empty());
    EXPECT_EQ(Of(plan.getValuableItems()), (Pairs{{kPocketKnife, 1}, {kWoodHaft, 1}}));
    EXPECT_EQ(Of(plan.foundItemDic), (Pairs{{kPocketKnife, 1}, {kIronScrap, 1}})) << "area 2 holds 1 knife, 3 scrap";
    // Area 1 holds two knives for one needed: 31 + (2 - 1) x 31 / 3.
    EXPECT_EQ(Of(plan.nextRecommandFieldDic), (Pairs{{1, 41}, {2, 31}, {3, 25}}));
    EXPECT_EQ(plan.weaponType, Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE);
    EXPECT_EQ(plan.itemType, Duskwarden::Model::ItemType::WEAPON);
}

TEST_F(NavigatorPlannerTest, EachHeldEntryOfASiblingRaisesTheMissingMaterialBy13) {
    // The Edged Haft's two materials, each way round: a held first material
    // raises the second, a held second one the first.
    const struct {
        std::int32_t held;
        std::vector<std::int32_t> stacks; // quantities of its held entries
        std::int32_t missing;
        int missingValue;
    } cases[] = {
        {kWoodHaft, {}, kPocketKnife, 31},
        {kWoodHaft, {1}, kPocketKnife, 44},
        {kWoodHaft, {3}, kPocketKnife, 44}, // per entry, not per unit
        {kWoodHaft, {1, 1}, kPocketKnife, 57},
        {kPocketKnife, {}, kWoodHaft, 25},
        {kPocketKnife, {1}, kWoodHaft, 38},
        {kPocketKnife, {1, 1}, kWoodHaft, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "held " << c.held << " x" << c.stacks.size());
        session->player->inventory->FieldItems.clear();
        for (std::int32_t quantity : c.stacks) Hold(c.held, quantity);
        const NaviInfo plan = Plan(kStormCleaver);
        EXPECT_EQ(*plan.valueSortItems.Find(&Row(c.missing)), c.missingValue);
        EXPECT_EQ(plan.existItems.ContainsKey(&Row(c.held)), !c.stacks.empty()) << "one unit used up";
        EXPECT_EQ(plan.getLackingItems().ContainsKey(&Row(c.held)), c.stacks.empty());
    }
}

TEST_F(NavigatorPlannerTest, AHeldTargetEndsTheWalkAndAStackingOneIsPlannedAsNoneHeld) {
    Hold(kStormCleaver);
    const NaviInfo held = Plan(kStormCleaver);
    EXPECT_EQ(Of(held.existItems), (Pairs{{kStormCleaver, 1}}));
    EXPECT_EQ(Of(held.needItems), (Pairs{{kStormCleaver, 1}}));
    EXPECT_TRUE(held.getLackingItems().empty());
    EXPECT_TRUE(held.makeItems.empty());
    EXPECT_TRUE(held.nextRecommandFieldDic.empty());

    Hold(kFireBomb, 2);
    const NaviInfo bomb = Plan(kFireBomb);
    EXPECT_TRUE(bomb.existItems.empty()) << "a stacking target is worth more of";
    // Neither material is equipment: both missing and findable, 7 + 0 + 1.
    EXPECT_EQ(Of(bomb.valueSortItems), (Pairs{{kCharcoal, 8}, {kGlassBottle, 8}}));
}

TEST_F(NavigatorPlannerTest, HeldMaterialsThatCompleteARecipeAreCraftableAtOnce) {
    const struct {
        std::vector<std::pair<std::int32_t, std::int32_t>> held;
        Pairs make;
    } cases[] = {
        {{{kPocketKnife, 1}, {kWoodHaft, 1}}, {{kEdgedHaft, 1}}},
        {{{kPocketKnife, 1}}, {}},
        {{{kCharcoal, 1}}, {}}, // the coal takes two of it
        {{{kCharcoal, 2}}, {{kForgeCoal, 1}}},
        {{{kCharcoal, 1}, {kCharcoal, 1}}, {{kForgeCoal, 1}}},
        {{{kPocketKnife, 1}, {kWoodHaft, 1}, {kIronScrap, 1}, {kCharcoal, 2}}, {{kEdgedHaft, 1}, {kForgeCoal, 1}}},
        {{{kEdgedHaft, 1}, {kTemperedPlate, 1}}, {{kStormCleaver, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.held));
        session->player->inventory->FieldItems.clear();
        for (const auto& [code, quantity] : c.held) Hold(code, quantity);
        EXPECT_EQ(Of(Plan(kStormCleaver).makeItems), c.make);
    }
}

TEST_F(NavigatorPlannerTest, AnItemIsExpandedWhenItsAreasAreClosedOrItIsAnEarlyEpicOnSeoul) {
    const struct {
        int step;
        std::vector<std::int32_t> closed;
        Pairs values;
    } cases[] = {
        // Lying in the open area 101: looked for itself, value 0 + 1.
        {3, {}, {{kSeoulCoat, 1}}},
        // Its only area closed: crafted from the knife (equipment 3, no type
        // fit 3) and the wood (2 for the equipable sibling).
        {3, {101}, {{kPocketKnife, 14}, {kWoodHaft, 10}}},
        {2, {}, {{kPocketKnife, 14}, {kWoodHaft, 10}}},
        {0, {}, {{kPocketKnife, 14}, {kWoodHaft, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        OnMap(MapType::SEOUL, c.step);
        Close(c.closed);
        EXPECT_EQ(Of(Plan(kSeoulCoat, 101).valueSortItems), c.values);
    }
}

TEST_F(NavigatorPlannerTest, EarlyOnSeoulEpicMaterialsScoreNoArea) {
    OnMap(MapType::SEOUL, 2);
    const NaviInfo early = Plan(kScoutVest, 101);
    ASSERT_EQ(Of(early.getValuableItems()), (Pairs{{kJumpBoots, 1}, {kPebble, 1}}));
    // Only the pebble counts (10 in each of the 12 areas, table order).
    ASSERT_EQ(early.nextRecommandFieldDic.size(), 12u);
    EXPECT_EQ(early.nextRecommandFieldDic.begin()->first, 101);
    for (const auto& [area, score] : early.nextRecommandFieldDic) EXPECT_EQ(score, 10) << area;

    OnMap(MapType::SEOUL, 3);
    const NaviInfo later = Plan(kScoutVest, 101);
    EXPECT_EQ(*later.nextRecommandFieldDic.begin(), (std::pair<const std::int32_t, std::int32_t>{102, 24}))
        << "the boots' 14 on top of the pebble";
}

TEST_F(NavigatorPlannerTest, EquipmentNeededTwiceAddsItsValuesAndLyingNowhereScoresNoArea) {
    const NaviInfo plan = Plan(kCharmBracelet);
    // Charm on both sides of a trinket's recipe: 3 + 2 + 5 + 5 + 7 + 1 and 3 + 2 + 7 + 1.
    EXPECT_EQ(Of(plan.valueSortItems), (Pairs{{kLuckyCharm, 36}}));
    EXPECT_EQ(Of(plan.needItems), (Pairs{{kLuckyCharm, 2}}));
    EXPECT_TRUE(plan.nextRecommandFieldDic.empty());
    EXPECT_TRUE(plan.foundItemDic.empty());
}

TEST_F(NavigatorPlannerTest, NoSessionOrAnUnknownAreaPlansWithoutAreas) {
    const NaviInfo nowhere = Plan(kStormCleaver, 999);
    EXPECT_TRUE(nowhere.foundItemDic.empty()) << "no area has that code";
    EXPECT_FALSE(nowhere.nextRecommandFieldDic.empty());

    Ingame::Destroy();
    const NaviInfo outside(2, kStormCleaver, {});
    EXPECT_EQ(Of(outside.needItems), (Pairs{{kStormCleaver, 1}})) << "no map: no recipe, the target is missing";
}

TEST(NavigatorPlannerCycleTest, ACyclicRecipeListEndsTheWalk) {
    dw::test::CapturedLog log;
    dwtest::StartInEmptyScene();
    // 1 = 2 + 3 and 2 = 1 + 3 on the island: downloaded data gone wrong.
    const char* table = R"({"items": [
        {"cod": 101101, "mtl": [1], "itp": 13, "igd": 1, "mio": 5},
        {"cod": 101201, "mtl": [1], "itp": 13, "igd": 1, "mio": 5},
        {"cod": 601101, "mtl": [1], "itp": 13, "igd": 1, "mio": 5}],
      "itemCombination": [
        {"cod": 1, "agd": 101201, "add": 601101, "rst": 101101, "mtp": [1]},
        {"cod": 2, "agd": 101101, "add": 601101, "rst": 101201, "mtp": [1]}]})";
    auto items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(table));
    GameDB::set_item(items);
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(FieldTypeDB::Model{}, items.get()));
    Ingame* session = Ingame::InitScenario();
    session->game->mapType = MapType::TARSEL;

    const NaviInfo plan(1, 101101, {});
    EXPECT_EQ(Of(plan.needItems), (Pairs{{101101, 1}, {601101, 2}})) << "the item met again is planned as missing";
    const auto texts = log.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) {
        return line.find("cannot be walked") != std::string::npos;
    }));
    Ingame::Destroy();
    GameDB::Clear();
}

} // namespace
