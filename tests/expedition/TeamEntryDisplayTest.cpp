// What one team entry shows of its unit: the experience and mastery gauges,
// the cost that a dragged card would leave, the effect detail request, and
// the portrait drawn by the portrait camera when animated portraits are on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/lib/Json.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/expedition/TeamPanelFixture.h"
#include "tests/support/NamedPictures.h"
#include "ui/widgets/ZuUISlider.h"

namespace dwtest::team {
namespace {

using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuPvE_MasteryTypeExtension;

// Feeds units, tables and messages to a team panel and reads the widgets of its entries back, so
// an expectation covers the path from the bound unit or the message to what is displayed. The
// inherited fixture supplies the team, the panel and the helpers that send messages and look up
// entries. The gauge tests install their own GameDB tables first, because the entries work out
// their fill from them. The last test builds a second panel after switching animated portraits on,
// and checks the messages sent to the portrait camera.
class TeamEntryDisplayTest : public TeamPanelFixture {};

// Level 1 starts at 0 and level 2 at 100. Experience 49.9 is cut to 49 before the division, giving
// 49 / 100 = 0.49 and not 0.499. Level 2 is the last row, so it has no span to divide by and the
// bar is 0. Experience 50 at level 2 lies below the level's start and also gives 0, not a negative
// value.
TEST_F(TeamEntryDisplayTest, TheExperienceBarIsTheTruncatedExperienceInTheLevelOverItsSpan) {
    GameDB::set_levelExpTable(std::make_shared<LevelExpTableDB>(pf::FromJson<LevelExpTableDB::Model>(
        R"({"tableList":[{"lv":1,"mtp":3,"sxp":0,"usl":99,"hnx":true},{"lv":2,"mtp":3,"sxp":100,"usl":99,"hnx":false}]})")));
    const struct {
        const char* name;
        std::int32_t level;
        float exp;
        float bar;
    } cases[] = {{"half way", 1, 49.9f, 0.49f}, {"no step", 2, 150.f, 0.f}, {"below the level", 2, 50.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UnitAt(Slot::FIRST)->p_Level = c.level;
        UnitAt(Slot::FIRST)->p_Exp = c.exp;
        // Binding the team again makes the entry read the level and experience just written to the
        // unit.
        panel->SetTeamInfo(team, ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
        EXPECT_FLOAT_EQ(Entry(Slot::FIRST)->p_expSlider()->Value(), c.bar);
        EXPECT_EQ(LabelAt(Entry(Slot::FIRST), "ActiveGroup/Label_Level"), "Lv." + std::to_string(c.level));
    }
}

// The ranks start at 0, 100, 300 and 500. With 150 the unit is in E, and the gauge is (150 - 100)
// / (300 - 100) = 0.25. With 700 it is past the last start, so there is no next rank to measure
// against and the gauge is full.
TEST_F(TeamEntryDisplayTest, TheMasteryBadgeShowsTheRankReachedAndAFullGaugeAtTheTopRank) {
    const Unit unit = UnitAt(Slot::SECOND);
    const ZuE_MASTERY_TYPE kind = unit->GetCurMasteryType();
    // The table rows take their weapon type from this mastery, so a unit without one would make
    // the rest of the test meaningless.
    ASSERT_NE(kind, ZuE_MASTERY_TYPE::NONE);
    ExpeditionMasteryDB::Model rows;
    const struct {
        std::int32_t code;
        ZuE_MASTERY_RANK_TYPE rank;
        // Lowest experience at which the rank is held; the next row's value ends it.
        float from;
    } ranks[] = {{1, ZuE_MASTERY_RANK_TYPE::F, 0.f}, {2, ZuE_MASTERY_RANK_TYPE::E, 100.f},
                 {3, ZuE_MASTERY_RANK_TYPE::E_PLUS, 300.f}, {4, ZuE_MASTERY_RANK_TYPE::VF, 500.f}};
    for (const auto& r : ranks) {
        ExpeditionMasteryData row;
        row.code = r.code;
        row.weaponType = ZuPvE_MasteryTypeExtension::GetWeaponType(kind);
        row.masteryGrade = r.rank;
        row.familiarityExp = r.from;
        rows.expeditionMastery.push_back(row);
    }
    GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(std::move(rows)));
    ZuUIP_TeamUI_Item* entry = Entry(Slot::SECOND);
    auto* badge = entry->p_uiMastery();
    ASSERT_NE(badge, nullptr);

    unit->SetMastery(kind, 150.f);
    ToPanel(Id::BATTLE_UI_UPDATE_MASTERY, {pf::Box(unit), pf::Box(kind), pf::Box(150.f)});
    EXPECT_EQ(badge->p_sprite_Rank()->SpriteName(), "Mastery_E");
    EXPECT_EQ(badge->p_sprite_Mastery()->SpriteName(), ZuPvE_MasteryTypeExtension::GetIconName(kind));
    EXPECT_FLOAT_EQ(badge->p_sprite_Gauge()->FillAmount(), 0.25f) << "50 of the 200 up to E+";

    // Zero would fall into rank F by the table, yet the badge is left alone, so the name from the
    // previous step is still there.
    unit->SetMastery(kind, 0.f);
    ToPanel(Id::BATTLE_UI_UPDATE_AMMO, {pf::Box(unit), pf::Box(1)});
    EXPECT_EQ(badge->p_sprite_Rank()->SpriteName(), "Mastery_E") << "no experience: the badge keeps what it showed";

    unit->SetMastery(kind, 700.f);
    // The test sends no mastery message for the 700; the new rank is expected after an ammo
    // message, which shows that the badge reads the mastery from the unit.
    ToPanel(Id::BATTLE_UI_RECOVERY_AMMO, {pf::Box(unit), pf::Box(1)});
    EXPECT_EQ(badge->p_sprite_Rank()->SpriteName(), "Mastery_VF");
    EXPECT_EQ(badge->p_sprite_Gauge()->FillAmount(), 1.f);
}

// The message names a slot and the cost to display. Only that slot's entry opens its effect panel,
// with the down icon in place of the target mark, and its normal cost label is hidden so that two
// costs never show together.
TEST_F(TeamEntryDisplayTest, TheCostLeftByADraggedCardShowsOnItsOwnersEntryOnly) {
    ToPanel(Id::TEAM_UI_SHOW_DOWN_ACTION_COST, {pf::Box(Slot::SECOND), pf::Box(1)});
    ZuUIP_TeamUI_Item* second = Entry(Slot::SECOND);
    EXPECT_TRUE(Shown(second, "ActiveGroup/Panel_Effect"));
    EXPECT_FALSE(Shown(second, "ActiveGroup/Panel_Effect/Target"));
    EXPECT_TRUE(Shown(second, "ActiveGroup/Panel_Effect/DownIcon"));
    EXPECT_EQ(LabelAt(second, "ActiveGroup/Panel_Effect/DownIcon/Label_ActionCost"), "1");
    EXPECT_FALSE(Shown(second, "ActiveGroup/Sprite_ActionCost/Label_ActionCost"));
    for (Slot other : {Slot::FIRST, Slot::THIRD}) EXPECT_FALSE(Shown(Entry(other), "ActiveGroup/Panel_Effect"));

    // The drag ends: the highlight goes and the cost label is back.
    ToPanel(Id::TEAM_UI_TARGET_OFF);
    EXPECT_FALSE(Shown(second, "ActiveGroup/Panel_Effect"));
    EXPECT_TRUE(Shown(second, "ActiveGroup/Sprite_ActionCost/Label_ActionCost"));

    // Outside a battle the entries show no action cost.
    panel->SetTeamInfo(team, ZuUIP_TeamUI::ZuE_UI_TYPE::BattlePreparation);
    EXPECT_FALSE(Shown(second, "ActiveGroup/Sprite_ActionCost"));
}

// Unlike a dragged card's cost, which concerns one slot, a craft material highlights all three
// entries, and one TARGET_OFF message ends it.
TEST_F(TeamEntryDisplayTest, ADraggedCraftMaterialLightsEveryUnitWithItsIconAndANewTeamKeepsThePanelKind) {
    ToPanel(Id::TEAM_UI_TARGET_ON, {pf::Box(Row(kHelmet, ItemType::HEAD_PROTECTOR, {}))});
    for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) {
        EXPECT_TRUE(Entry(slot)->p_isHighlighted());
        EXPECT_TRUE(Shown(Entry(slot), "ActiveGroup/Panel_Effect/Texture_CraftMatItem"));
    }
    ToPanel(Id::TEAM_UI_TARGET_OFF);
    EXPECT_FALSE(Entry(Slot::FIRST)->p_isHighlighted());

    // A side of two units leaves the third slot empty, so its entry must drop the unit it showed
    // before.
    auto two = Side(TeamID::BLUE, {1, 1}, false);
    ToPanel(Id::UPDATE_TEAM_INFO_UI, {pf::Box(two)});
    EXPECT_EQ(Entry(Slot::FIRST)->p_Character(), two->GetCharacter(Slot::FIRST));
    EXPECT_EQ(Entry(Slot::THIRD)->p_Character(), nullptr);
    // The update message carries a team but no panel kind. The action cost is hidden for
    // BattlePreparation, so seeing it here shows that the kind given earlier survived.
    EXPECT_TRUE(Shown(Entry(Slot::FIRST), "ActiveGroup/Sprite_ActionCost")) << "still the Battle kind";
    // A boxed number is not a team. The message is ignored and does not clear the entries.
    ToPanel(Id::UPDATE_TEAM_INFO_UI, {pf::Box(7)});
    EXPECT_EQ(Entry(Slot::FIRST)->p_Character(), two->GetCharacter(Slot::FIRST)) << "no team: the entries stay";
}

// With no effect on the entry the click sends nothing, so the popup is never opened with an empty
// list.
TEST_F(TeamEntryDisplayTest, TheEffectButtonSendsTheShownEffectsInOrderAndNothingWithoutOne) {
    ZuUIP_TeamUI_Item* entry = Entry(Slot::FIRST);
    entry->OnClick_Btn_EffectDetail();
    EXPECT_TRUE(Sent(Obj::BATTLE_BATTLE_UI, Id::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP).empty());

    const auto a = Effect(7001, 70), b = Effect(8001, 80);
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(UnitAt(Slot::FIRST)), pf::Box(a)});
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(UnitAt(Slot::FIRST)), pf::Box(b)});
    entry->OnClick_Btn_EffectDetail();
    const auto sent = Sent(Obj::BATTLE_BATTLE_UI, Id::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param[0].TryObject<ZuPvECharacter>(), UnitAt(Slot::FIRST));
    // By value, as the effect detail popup reads it.
    const auto* list = sent[0].param[1].TryValue<std::vector<std::shared_ptr<ZuPvESkillEffectBase>>>();
    ASSERT_TRUE(list);
    // Compares shared pointers, so the list must hold the very same effect objects, in the order
    // they were added.
    EXPECT_EQ(*list, (std::vector<std::shared_ptr<ZuPvESkillEffectBase>>{a, b}));
}

TEST_F(TeamEntryDisplayTest, WithAnimatedPortraitsThePortraitCameraDrawsEachFirstBoundUnit) {
    const dwtest::NamedPictures pictures; // a picture's texture tells which was asked for
    // Set before the second panel is created and bound, so that its whole setup runs with animated
    // portraits on.
    ZuUserConfig::Instance().SetPVELive2DOption(true);
    pf::SceneObject* object = pf::SceneObject::CreateUI("UIP_TeamInfoUI_Live");
    ZuUIP_TeamUI::BuildLayout(*object);
    auto* live = object->AddComponent<ZuUIP_TeamUI>();
    live->Initialize();
    live->SetTeamInfo(team, ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
    const auto set = Sent(Obj::SKIN_CAMERA_UI, Id::SKIN_CAMERA_UI_SET_SKIN);
    ASSERT_EQ(set.size(), 3u);
    const ZuPvECharacter& first = *UnitAt(Slot::FIRST);
    // Receivers read these parameters by position: slot index, class, skin code, side flag,
    // monster flag and boss flag. A changed order or type would break whoever unboxes them.
    ASSERT_EQ(set[0].param.size(), 6u);
    EXPECT_EQ(set[0].param[0].Unbox<std::int32_t>(), 0);
    EXPECT_EQ(set[0].param[1].Unbox<std::int32_t>(), static_cast<std::int32_t>(first.p_Class));
    EXPECT_EQ(set[0].param[2].Unbox<std::int32_t>(), first.p_SkinCode);
    EXPECT_EQ(set[0].param[3].Unbox<bool>(), false) << "the user's team";
    EXPECT_EQ(set[0].param[4].Unbox<bool>(), first.p_IsMonster());
    EXPECT_EQ(set[0].param[5].Unbox<bool>(), first.IsBoss());
    // The entries' own pictures show each unit's still as well: nothing
    // carries the portrait camera's picture onto an entry.
    for (const Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) {
        pf::ui::TextureWidget* picture = live->GetItem(slot)->p_texSkin();
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(dwtest::NamedPictures::NameOf(picture->MainTexture()), "") << "slot " << static_cast<int>(slot);
    }

    // Bound again, the portraits stay; an emptied slot lets its portrait go.
    ClearReceived();
    // The new side fills the first two slots only. Those two cause no new SET_SKIN message, and
    // the third causes a single delete.
    live->SetTeamInfo(Side(TeamID::BLUE, {1, 1}, false), ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
    EXPECT_TRUE(Sent(Obj::SKIN_CAMERA_UI, Id::SKIN_CAMERA_UI_SET_SKIN).empty());
    const auto deleted = Sent(Obj::SKIN_CAMERA_UI, Id::SKIN_CAMERA_UI_DELETE_SKIN);
    ASSERT_EQ(deleted.size(), 1u);
    // Slots are counted from 0 in the message, so the emptied third slot is 2. The flag after it
    // is the same false that the first binding sent for this side.
    EXPECT_EQ(deleted[0].param[0].Unbox<std::int32_t>(), 2);
    EXPECT_EQ(deleted[0].param[1].Unbox<bool>(), false);
    EXPECT_EQ(live->GetItem(Slot::THIRD)->p_texSkin()->MainTexture(), nullptr) << "the emptied slot's picture goes";

    // A normal attack on the entry is passed on to the portrait camera as one motion request, with
    // the motion given by name in the second parameter.
    live->GetItem(Slot::FIRST)->SetNormalAttackUI();
    const auto motion = Sent(Obj::SKIN_CAMERA_UI, Id::SKIN_CAMERA_UI_MOTION_SKIN);
    ASSERT_EQ(motion.size(), 1u);
    EXPECT_EQ(*motion[0].param[1].TryValue<std::string>(), "attack");
}

} // namespace
} // namespace dwtest::team
