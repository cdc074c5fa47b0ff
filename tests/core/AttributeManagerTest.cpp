/*
 * Checks the registry that answers which marker a class or a skill carries: battle UI placement,
 * list-item templates, field skill panels and sound players. A lookup goes by plain class name, by
 * C++ type or by skill id, and a hit is stored in a cache of its kind while a miss is not. The
 * tests compare the answers with tables of expected values, then count the cache entries to see
 * what was stored. Traced lines are collected through a log view, so a silent miss can be told
 * from one that is reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ZuAttributeManager.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

using Anchor = ZuE_BattleUIAnchorType;
using Group = ZuE_BattleUIGroupType;
using Info = ZuAttributeManager::FieldSkillSubPanelInfo;

namespace {

// Classes named as the marked ones, found by their plain names.
struct ZuUIB_SupplyPanel {};
struct ZuUIL_PvE_ShopItem {};
struct ZuUIL_Unmarked {};

// Sound players: the base and two kinds; no player class carries a marker.
struct SoundPlayer {
    // The virtual destructor makes the type polymorphic, which is needed to learn the real class
    // of a player from a base pointer.
    virtual ~SoundPlayer() = default;
};
struct ZuBGMPlayer : SoundPlayer {};
struct ZuVoicePlayer : SoundPlayer {};

// The registry is one shared instance, yet the tests count its caches from empty, so entries from
// an earlier test must not still be there when the next begins.
class AttributeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        // The view captures this fixture and adds to its list, so TearDown has to reset it before
        // the list is destroyed.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override { ZuFirebase::ResetForTests(); }

    ZuAttributeManager& registry() { return ZuAttributeManager::Instance(); }

    pf::Engine engine;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(AttributeManagerTest, BattleUIMarkersAsDeclaredAndCachedByPlainName) {
    struct Case {
        const char* name;
        const char* templates;
        Anchor anchor;
        std::vector<Group> groups;
    };
    // BATTLE_END_CLOSE is not added to every marker: the warning message has EARLY_OPEN alone. It
    // is what a marker gets when no group is declared.
    const Case cases[] = {
        {"ZuUIB_Casting", "UIB_Casting", Anchor::TOP, {Group::BATTLE_END_CLOSE}},
        // Declared with no group at all.
        {"ZuUIB_StartSetToastMessage", "UIB_ToastMessage_StartItem", Anchor::CENTER, {Group::BATTLE_END_CLOSE}},
        {"ZuUIB_StartingSetPanel", "UIB_StartItemPanel", Anchor::CENTER, {Group::BATTLE_END_CLOSE, Group::EARLY_OPEN}},
        {"ZuUIB_SupplyDrone", "UIB_SupplyDrone", Anchor::TOP, {Group::BATTLE_END_CLOSE}},
        {"ZuUIB_SupplyEffect", "UIB_SupplyEffect", Anchor::BOTTOM, {Group::BATTLE_END_CLOSE, Group::SUPPLY}},
        {"ZuUIB_SupplyPanel",
         "UIB_SupplyPanel",
         Anchor::CENTER,
         {Group::BATTLE_END_CLOSE, Group::SUPPLY, Group::EARLY_OPEN}},
        {"ZuUIB_WarningMessage", "UIB_WarningMessage", Anchor::TOP, {Group::EARLY_OPEN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZuBattleUIAttribute* marker = registry().GetIngameUIAttributeInfo(c.name);
        ASSERT_NE(marker, nullptr);
        auto [templates, anchor, groups] = marker->Deconstruct();
        EXPECT_EQ(templates, c.templates);
        EXPECT_EQ(anchor, c.anchor);
        EXPECT_EQ(groups, c.groups);
    }
    // One entry for each name asked. The count is taken again after the typed lookup, which must
    // find the stored entry and add none.
    EXPECT_EQ(registry().p_cachedIngameUIDic().size(), std::size(cases));

    // By C++ type: the namespace goes, the cached entry answers.
    const ZuBattleUIAttribute* supply = registry().GetIngameUIAttributeInfo<ZuUIB_SupplyPanel>();
    // Pointers are compared, not contents: both ways of asking must lead to the same marker
    // object.
    EXPECT_EQ(supply, registry().GetIngameUIAttributeInfo("ZuUIB_SupplyPanel"));
    EXPECT_EQ(registry().p_cachedIngameUIDic().size(), std::size(cases));
}

TEST_F(AttributeManagerTest, MissesAreNotCached) {
    // No marker is declared under this name. The next lookups use names that do have a marker, but
    // of another kind, and they must miss as well.
    EXPECT_EQ(registry().GetIngameUIAttributeInfo<ZuUIL_Unmarked>(), nullptr);
    // A list item carries no battle UI marker, and a battle UI element no
    // list-item marker.
    EXPECT_EQ(registry().GetIngameUIAttributeInfo<ZuUIL_PvE_ShopItem>(), nullptr);
    EXPECT_EQ(registry().GetScrollViewItemTemplates<ZuUIB_SupplyPanel>(), "");
    EXPECT_EQ(registry().GetScrollViewItemTemplates<ZuUIL_Unmarked>(), "");
    EXPECT_TRUE(registry().p_cachedIngameUIDic().empty());
    EXPECT_TRUE(registry().p_cachedScrollViewItem().empty());

    // Asked twice because a stored empty result would look the same to the caller; the cache check
    // below tells the two apart.
    EXPECT_EQ(registry().GetFieldSkillSubPanelAttributeInfo(1), Info{});
    EXPECT_EQ(registry().GetFieldSkillSubPanelAttributeInfo(1), Info{});
    EXPECT_TRUE(registry().p_cachedFieldSkillSubPanelDic().empty());
    EXPECT_TRUE(lines.empty()) << "a miss traces nothing";
}

TEST_F(AttributeManagerTest, ListItemTemplates) {
    struct Case {
        const char* name;
        const char* templates;
    };
    const Case cases[] = {
        {"ZuUIL_GameReadySetting_StartingItem", "UIL_GameReadySetting_StartingSetItem"},
        {"ZuUIL_GameReadySetting_StartingSetTableItem", "UIL_GameReadySetting_StartingSetTableItem"},
        {"ZuUIL_PvE_ShopItem", "UIL_PvE_Shop_Item"},
        {"ZuUIB_StartingSetItem", "UIB_StartItemPanel_StartItem"},
        {"ZuUIB_StartingSetTableItem", "UIB_StartItemPanel_StartingSetTableItem"},
    };
    for (const Case& c : cases) EXPECT_EQ(registry().GetScrollViewItemTemplates(c.name), c.templates) << c.name;
    EXPECT_EQ(registry().GetScrollViewItemTemplates<ZuUIL_PvE_ShopItem>(), "UIL_PvE_Shop_Item");
    // The typed lookup above named a class already in the table, so it must not have added a sixth
    // entry.
    EXPECT_EQ(registry().p_cachedScrollViewItem().size(), std::size(cases));
    EXPECT_EQ(registry().p_cachedScrollViewItem().at("ZuUIL_PvE_ShopItem"), "UIL_PvE_Shop_Item");
}

TEST_F(AttributeManagerTest, FieldSkillSubPanelsBySkill) {
    using namespace dw::SkillId;
    struct Case {
        int skill;
        Info info;
    };
    // The panel name comes from the marker and need not match the class name: GoSquirrelPanel
    // belongs to the class GoSquirrelGoSubPanel. Both turret rows expect the full skill list,
    // whichever of the two skills was asked for.
    const Case cases[] = {
        {CALL_OF_CADMUS, {"CallOfCadmusSubPanel", false, ZuE_FrameType::NORMAL, {CALL_OF_CADMUS}}},
        {CONSECRATION, {"ConsecrationSubPanel", true, ZuE_FrameType::NORMAL, {CONSECRATION}}},
        {GO_SQUIRREL_GO, {"GoSquirrelPanel", true, ZuE_FrameType::FLAT, {GO_SQUIRREL_GO}}},
        {ACTIVATE_TURRET, {"RobotSubPanel", false, ZuE_FrameType::NORMAL, {ACTIVATE_TURRET, ACTIVATE_TURRET_TEAM}}},
        {ACTIVATE_TURRET_TEAM,
         {"RobotSubPanel", false, ZuE_FrameType::NORMAL, {ACTIVATE_TURRET, ACTIVATE_TURRET_TEAM}}},
        {TRANSMOG, {"TransmogPanel", true, ZuE_FrameType::BIG, {TRANSMOG}}},
    };
    for (const Case& c : cases) EXPECT_EQ(registry().GetFieldSkillSubPanelAttributeInfo(c.skill), c.info) << c.skill;
    // Both turret skills share the one marker.
    const auto& cache = registry().p_cachedFieldSkillSubPanelDic();
    // Six entries from five markers, as the cache is keyed by skill and the turret marker is
    // stored under both of its skills.
    ASSERT_EQ(cache.size(), std::size(cases));
    EXPECT_EQ(cache.at(ACTIVATE_TURRET), cache.at(ACTIVATE_TURRET_TEAM));
    // Asked again once it is cached, the skill must give the same content as the first time; index
    // 5 is its row, the last in the table.
    EXPECT_EQ(registry().GetFieldSkillSubPanelAttributeInfo(TRANSMOG), cases[5].info);
}

TEST_F(AttributeManagerTest, SkillNoneTracesAndGivesTheEmptyResult) {
    // NONE gives the same empty result as a skill without a panel, but it leaves a line in the
    // trace, while the unknown skill 1 leaves none.
    EXPECT_EQ(registry().GetFieldSkillSubPanelAttributeInfo(dw::SkillId::NONE), Info{});
    EXPECT_EQ(lines, (std::vector<std::string>{"skill is NONE"}));
    EXPECT_TRUE(registry().p_cachedFieldSkillSubPanelDic().empty());
}

TEST_F(AttributeManagerTest, SoundPlayersCarryNoMarker) {
    ZuBGMPlayer bgm;
    ZuVoicePlayer voice;
    // The null entry in the middle must be passed over without being read.
    const std::vector<SoundPlayer*> players = {&bgm, nullptr, &voice};

    EXPECT_EQ(registry().GetSelectSoundManagerType(ZuE_SoundManagerType::NONE, &players), std::nullopt);
    EXPECT_EQ(lines, (std::vector<std::string>{"type is NONE"}));
    // The type is written out because a bare nullptr gives the compiler nothing to work it out
    // from. A missing list gives nullopt.
    EXPECT_EQ(registry().GetSelectSoundManagerType<SoundPlayer>(ZuE_SoundManagerType::BGM, nullptr), std::nullopt);

    auto selected = registry().GetSelectSoundManagerType(ZuE_SoundManagerType::BGM, &players);
    // With a real type and a real list the answer has a value, and that value is an empty list.
    // Callers can thus tell a wrong request from a search that found nothing.
    ASSERT_TRUE(selected.has_value());
    EXPECT_TRUE(selected->empty());
}

TEST_F(AttributeManagerTest, GenericQueriesFollowTheDeclarations) {
    const std::vector<std::string>& types = registry().GetTypes();
    // The total is the sum of the kinds queried below: 7 battle UI classes, 5 list items and 5
    // field skill panels.
    EXPECT_EQ(types.size(), 17u);
    // Equal addresses show that the same list is handed out by reference and not made anew for
    // each call.
    EXPECT_EQ(&types, &registry().GetTypes()) << "worked out once";

    // These are class names in order, not panel names, and the two turret skills count once
    // because they share a class.
    EXPECT_EQ(registry().GetAttributeTypes<ZuFieldSkillPanelAttribute>(),
              (std::vector<std::string>{"CallOfCadmusSubPanel", "ConsecrationSubPanel", "GoSquirrelGoSubPanel",
                                        "RobotSubPanel", "TransmogSubPanel"}));
    EXPECT_EQ(registry().GetAttribute<ZuBattleUIAttribute>().size(), 7u);
    EXPECT_EQ(registry().GetAllAttributes<ZuScrollViewItemAttribute>().size(), 5u);
    EXPECT_TRUE(registry().GetAttributeTypes<ZuSoundManagerAttribute>().empty());
    // This marker type is known to the registry but is carried by none of the declared classes, so
    // the query gives an empty list and not an error.
    EXPECT_TRUE(registry().GetAttribute<OptionalDependencyAttribute>().empty());
}

TEST(ScreenMarkerTest, BattleUIDeclarationForms) {
    // With a name alone the marker falls back to the centre and to the group that closes at the
    // end of the battle.
    const ZuBattleUIAttribute bare("A");
    EXPECT_EQ(bare.anchorType(), Anchor::CENTER);
    EXPECT_EQ(bare.groups(), (std::vector<Group>{Group::BATTLE_END_CLOSE}));
    // A given group replaces the default one and does not join it, so this element is not in
    // BATTLE_END_CLOSE.
    const ZuBattleUIAttribute grouped("B", {Group::SUPPLY});
    EXPECT_EQ(grouped.anchorType(), Anchor::CENTER);
    EXPECT_EQ(grouped.groups(), (std::vector<Group>{Group::SUPPLY}));
    // An empty group list counts as none given, so the default group comes back even though the
    // anchor was set.
    const ZuBattleUIAttribute placed("C", Anchor::LEFT, {});
    EXPECT_EQ(placed.anchorType(), Anchor::LEFT);
    EXPECT_EQ(placed.groups(), (std::vector<Group>{Group::BATTLE_END_CLOSE}));

    // Deconstruct hands out a copy of the groups.
    auto [templates, anchor, groups] = grouped.Deconstruct();
    // The addition changes the caller's list alone; the marker still has its one group, so its
    // declaration cannot be altered this way.
    groups.push_back(Group::EARLY_OPEN);
    EXPECT_EQ(grouped.groups().size(), 1u);
}
