// The crafting navigator's lines and their model on the navigator's sample
// tables (NavigatorFixture.h): the lines' order and area texts, and the
// material tree with its held and needless marks, refreshed by the session's
// events.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/panels/NaviTreeItem.h"
#include "battle/panels/TreeNavigator.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "tests/battle/NavigatorFixture.h"

namespace {

using namespace navtest;
using Duskwarden::Model::FieldStatus;
using Duskwarden::Model::MapType;

// ---- lines ----

class NavigatorLineTest : public NavigatorSession {
protected:
    // The base set-up runs first, then the area names are loaded, so the expected texts below can
    // be spelled as plain words such as "Harbor".
    void SetUp() override {
        NavigatorSession::SetUp();
        std::vector<LocalizationDataRawData> texts;
        // Only the first element spells std::pair: it fixes the list's element type, and the bare
        // braces after it convert to that. Each text fills all 16 slots of its row, so the result
        // does not hang on which slot the language picks.
        for (const auto& [key, text] :
             {std::pair{"HARBOR", "Harbor"}, {"FACTORY", "Factory"}, {"VILLAGE_HALL", "Hall"}})
            texts.push_back({std::string("Concept/Navi_Name/") + key, std::vector<std::string>(16, text)});
        LocalizationDB::LoadDB(SupportLanguage::Korean, texts);
    }
    // The loaded names are static state that outlives the fixture; without the reset they would
    // leak into later tests.
    void TearDown() override {
        LocalizationDB::ResetForTests();
        NavigatorSession::TearDown();
    }
    // Builds a line by hand, without the model. The item pointer refers to the fixture's own row,
    // so a line must not outlive the tables. Leaving out fields means the item lies nowhere.
    NaviTreeItem Line(std::int32_t code, int grade, bool held, std::optional<NaviTreeItem::Fields> fields = {}) {
        NaviTreeItem line;
        line.item = &Row(code);
        line.treeGrade = grade;
        line.isHaveItem = held;
        line.fields = std::move(fields);
        return line;
    }
};

TEST_F(NavigatorLineTest, LinesSortByDepthThenHeldThenGearAndEqualLinesKeepTheirOrder) {
    // Iron Scrap and Charcoal are materials, Pocket Knife and Edged Haft gear.
    std::vector<NaviTreeItem> lines{Line(kIronScrap, 2, false), Line(kPocketKnife, 2, false),
                                    Line(kCharcoal, 2, false),  Line(kEdgedHaft, 1, false),
                                    Line(kWoodHaft, 2, true),   Line(kStormCleaver, 0, false),
                                    Line(kEdgedHaft, 2, false)};
    // The sort has to be stable: Pocket Knife and Edged Haft tie at grade 2, as do Iron Scrap and
    // Charcoal, and each pair must come out as it went in.
    NaviTreeItem::Sort(lines);
    std::vector<std::pair<std::int32_t, int>> order;
    for (const NaviTreeItem& line : lines) order.emplace_back(line.item->code, line.treeGrade);
    EXPECT_EQ(order, (std::vector<std::pair<std::int32_t, int>>{{kStormCleaver, 0},
                                                                {kEdgedHaft, 1},
                                                                {kWoodHaft, 2}, // held first
                                                                {kPocketKnife, 2},
                                                                {kEdgedHaft, 2},
                                                                {kIronScrap, 2},
                                                                {kCharcoal, 2}}));

    // A true three-way order: equal lines answer 0 both ways, others opposite signs.
    for (const NaviTreeItem& a : lines) {
        // The pairs include each line with itself, so a comparison that never answers 0 fails here
        // too.
        for (const NaviTreeItem& b : lines) {
            const int ab = a.CompareTo(b), ba = b.CompareTo(a);
            EXPECT_EQ(ab<0, ba> 0);
            EXPECT_EQ(ab == 0, ba == 0);
        }
    }
    // Different codes still compare equal: the code is no tie-breaker.
    EXPECT_EQ(Line(kIronScrap, 2, false).CompareTo(Line(kCharcoal, 2, false)), 0);
}

TEST_F(NavigatorLineTest, TheAreaTextNamesTheAreasByCountColouredByStateWithThePlayersOwnInBold) {
    // Area 2 is Factory, so that name alone gets the bold tags, which go outside the colour tags.
    session->player->currentFieldType = 2;
    const NaviTreeItem knife = Line(kPocketKnife, 1, false,
                                    NaviTreeItem::Fields{{1, FieldStatus::Ban}, {2, FieldStatus::PreBan}});
    // Area 1 holds two knives, area 2 one.
    EXPECT_EQ(knife.GetFieldDesc(), "[6E6765FF]Harbor[-], [b][F08B2F]Factory[-][/b]");
    EXPECT_TRUE(knife.IsDropable());
    EXPECT_FALSE(knife.IsRandomDrop());

    // Area 4 is given first, yet Factory leads the text because the count decides. Normal areas
    // carry no colour tag.
    const NaviTreeItem scrap = Line(kIronScrap, 1, false,
                                    NaviTreeItem::Fields{{4, FieldStatus::Normal}, {2, FieldStatus::Normal}});
    EXPECT_EQ(scrap.GetFieldDesc(), "[b]Factory[/b], Hall") << "three in area 2, one in area 4";

    // A random drop needs both conditions: no areas and no recipe. The Edged Haft below also lies
    // nowhere, but its recipe makes the answer false and leaves its text empty.
    const NaviTreeItem charm = Line(kLuckyCharm, 1, false);
    EXPECT_TRUE(charm.IsRandomDrop()) << "nowhere and no recipe";
    EXPECT_EQ(charm.GetFieldDesc(), "[FB0BFFFF]" + LocalizationDB::Dynamic("발견 위치 불명") + "[-]");
    EXPECT_EQ(Line(kEdgedHaft, 1, false).GetFieldDesc(), "") << "nowhere but crafted";
    EXPECT_FALSE(Line(kEdgedHaft, 1, false).IsRandomDrop());
}

TEST_F(NavigatorLineTest, AnItemLyingInNearlyEveryAreaShowsTheEveryAreaText) {
    const std::string everyArea = LocalizationDB::Dynamic("모든 지역");
    // Each map has its own threshold, and its two rows sit on either side of it: 22 against 21
    // areas, and 12 against 11.
    const struct {
        MapType map;
        std::int32_t code;
        bool every;
    } cases[] = {
        {MapType::TARSEL, kPebble, true}, // 22 areas
        {MapType::TARSEL, kSand, false},  // 21
        {MapType::SEOUL, kPebble, true},  // 12
        {MapType::SEOUL, kSand, false},   // 11
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // GetFieldDesc takes no map, though 12 areas are enough on one map and 21 too few on the
        // other, so the map is set before the text is asked for.
        OnMap(c.map);
        const NaviTreeItem line = Line(c.code, 1, false, session->game->GetPlacedFields(c.map, Row(c.code)));
        const std::string text = line.GetFieldDesc();
        EXPECT_EQ(text == everyArea, c.every) << text;
        if (!c.every) {
            // One separator between each two of the names.
            std::size_t separators = 0;
            // Resuming at + 2 steps over the separator just found. For 21 areas the loop counts
            // 20, and adding one gives the number of fields.
            for (std::size_t at = text.find(", "); at != std::string::npos; at = text.find(", ", at + 2)) ++separators;
            EXPECT_EQ(separators + 1, line.fields->size()) << text;
        }
    }
}

// ---- the model ----

class NavigatorModelTest : public NavigatorSession {
protected:
    void SetUp() override {
        NavigatorSession::SetUp();
        // The callback writes into the fixture: calls gets one entry per notification and last
        // holds the newest recipe. The flag is true for a newly set target and false for a
        // refresh.
        model = std::make_unique<TreeNavigator>([this](const NavigatorTreeRecipe& recipe, bool changed) {
            calls.push_back(changed);
            last = recipe;
        });
    }
    void TearDown() override {
        // The model goes while the session and its hub still exist. Left to the destructor, it
        // would also outlive calls and last, which its callback writes to, since members are
        // destroyed in reverse order of declaration.
        model.reset();
        NavigatorSession::TearDown();
    }

    // The lines as (code, grade, held).
    using Shown = std::vector<std::tuple<std::int32_t, int, bool>>;
    // A missing list and an empty one both come back empty, so tests that care about the
    // difference check last.materials themselves.
    Shown Lines() const {
        Shown shown;
        if (last.materials)
            for (const NaviTreeItem& line : *last.materials)
                shown.emplace_back(line.item->code, line.treeGrade, line.isHaveItem);
        return shown;
    }
    // Finds the first line of the code only, so a material listed twice, like Charcoal, yields its
    // earlier line. The pointer reaches into last and must be fetched again after every refresh.
    const NaviTreeItem* LineOf(std::int32_t code) const {
        if (!last.materials) return nullptr;
        for (const NaviTreeItem& line : *last.materials)
            if (line.item->code == code) return &line;
        return nullptr;
    }
    // Both flags come from the item's row: the second argument is true when the item has no recipe
    // on the session's current map, the third when it stacks.
    void Target(std::int32_t code) {
        const ItemData& row = Row(code);
        model->SetTargetItem(code, !row.IsExsitMaterial(session->game->mapType), row.IsStackableItem());
    }
    IngameEventManager& Hub() { return *session->eventManager; }

    std::unique_ptr<TreeNavigator> model;
    std::vector<bool> calls;
    NavigatorTreeRecipe last;
};

TEST_F(NavigatorModelTest, TheTargetsTreeListsEveryMaterialWithItsParentAndAreas) {
    Target(kStormCleaver);
    ASSERT_EQ(calls, (std::vector<bool>{true}));
    // A material gets one line per occurrence, not one per code, hence Charcoal twice at grade 3.
    EXPECT_EQ(Lines(), (Shown{{kStormCleaver, 0, false},
                              {kEdgedHaft, 1, false}, // gear before material
                              {kTemperedPlate, 1, false},
                              {kPocketKnife, 2, false},
                              {kWoodHaft, 2, false},
                              {kIronScrap, 2, false},
                              {kForgeCoal, 2, false},
                              {kCharcoal, 3, false},
                              {kCharcoal, 3, false}}));
    const NaviTreeItem* knife = LineOf(kPocketKnife);
    EXPECT_EQ(knife->highTreeItemCode, kEdgedHaft);
    // The parent's grade is one less than the line's own: the knife sits at 2, the haft at 1.
    EXPECT_EQ(knife->highTreeTreegrade, 1);
    EXPECT_EQ(knife->fields, (NaviTreeItem::Fields{{1, FieldStatus::Normal}, {2, FieldStatus::Normal}}));
    EXPECT_FALSE(LineOf(kEdgedHaft)->fields) << "lying nowhere";
    EXPECT_EQ(LineOf(kStormCleaver)->highTreeItemCode, kStormCleaver) << "the target's line names itself";
}

TEST_F(NavigatorModelTest, AHeldMaterialHidesItsSubtreeAndOneUnitMarksEveryLineOfItsCode) {
    // Both items are in place before the target is set, so the first build must read them without
    // any event.
    Wear(kEdgedHaft); // worn items count as held
    Hold(kCharcoal);
    Target(kStormCleaver);
    // Of the nine lines seven remain: Pocket Knife and Wood Haft go with the held haft. The single
    // Charcoal marks both of its lines, as units are not used up.
    EXPECT_EQ(Lines(), (Shown{{kStormCleaver, 0, false},
                              {kEdgedHaft, 1, true},
                              {kTemperedPlate, 1, false},
                              {kIronScrap, 2, false},
                              {kForgeCoal, 2, false},
                              {kCharcoal, 3, true},
                              {kCharcoal, 3, true}}));
}

TEST_F(NavigatorModelTest, SubtreesOfHeldItemsAreClearedOncePerOccurrence) {
    // The warden's edge holds the cleaver twice (under Dusk Edge I and at its
    // top) and the edged haft three times; 33 lines in all.
    const struct {
        std::int32_t held;
        // The cleaver's own tree has eight lines below its top, so two occurrences remove 16: 33 -
        // 16 = 17. The haft has two below it, three times: 33 - 6 = 27. Charcoal has nothing below
        // it, so no line goes.
        std::size_t lines;
    } cases[] = {{0, 33}, {kStormCleaver, 17}, {kEdgedHaft, 27}, {kCharcoal, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // The cases share one session, so the item held by the previous case has to go first.
        session->player->inventory->FieldItems.clear();
        if (c.held) Hold(c.held);
        Target(kDuskWardensEdge);
        ASSERT_TRUE(last.materials);
        EXPECT_EQ(last.materials->size(), c.lines);
    }
}

TEST_F(NavigatorModelTest, AHeldTargetEndsTheListUnlessItStacksOrIsItselfLookedFor) {
    Hold(kStormCleaver);
    Target(kStormCleaver);
    EXPECT_FALSE(last.materials) << "reached";

    Hold(kFireBomb);
    // The bomb is held like the cleaver above, but it stacks, so its materials stay listed and its
    // own line reads not held.
    Target(kFireBomb);
    ASSERT_TRUE(last.materials);
    EXPECT_EQ(Lines(), (Shown{{kFireBomb, 0, false}, {kCharcoal, 1, false}, {kGlassBottle, 1, false}}))
        << "a stacking target is never marked held";

    // Without recipe on the map: one line, held or not, with its areas.
    Target(kPocketKnife);
    EXPECT_EQ(Lines(), (Shown{{kPocketKnife, 0, false}}));
    EXPECT_TRUE(LineOf(kPocketKnife)->IsDropable());
    Hold(kPocketKnife);
    // Holding an item changes only the inventory; the list follows when the hub announces it.
    Hub().UpdateInventory(*session->player->inventory);
    EXPECT_EQ(Lines(), (Shown{{kPocketKnife, 0, true}}));
}

TEST_F(NavigatorModelTest, EachSessionEventRefreshesUntilTheTargetIsRemoved) {
    Target(kStormCleaver);
    Hold(kWoodHaft);
    Hub().UpdateInventory(*session->player->inventory);
    EXPECT_TRUE(LineOf(kWoodHaft)->isHaveItem);
    Hub().EquipmentsUpdated(*session->player->equipments);
    // The session's area state changes before the event is sent, so the refresh finds area 3
    // already banned.
    Close({3});
    Hub().UpdateRestrictedField({3}, {});
    EXPECT_EQ(LineOf(kWoodHaft)->fields, (NaviTreeItem::Fields{{3, FieldStatus::Ban}}));
    Hub().UpdateField();
    // One true for the target, then one false for each of the four events.
    EXPECT_EQ(calls, (std::vector<bool>{true, false, false, false, false}));

    model->RemoveTarget();
    const Shown kept = Lines();
    // The knife is a material of the old target, so a stray refresh would change the kept lines
    // and be noticed.
    Hold(kPocketKnife);
    Hub().UpdateInventory(*session->player->inventory);
    Hub().UpdateField();
    EXPECT_EQ(calls.size(), 5u) << "no target: nothing refreshes";
    EXPECT_EQ(Lines(), kept);
    ASSERT_TRUE(model->Recipe().materials) << "the last list stays";
    // Removing the target resets its code to 0 but leaves the materials, so a present list does
    // not prove that a target is set.
    EXPECT_EQ(model->Recipe().targetItem, 0);
}

TEST_F(NavigatorModelTest, TheModelLeavesTheHubWhenItGoes) {
    Target(kStormCleaver);
    model.reset();
    // A subscription left behind would call into the destroyed model here. The count stays at the
    // single call made by Target.
    Hub().UpdateInventory(*session->player->inventory);
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
