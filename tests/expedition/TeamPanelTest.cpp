// The battle HUD's team panel on the scene's real bus: the battle screen's
// routed unit events change the hit unit's entry only (bars, floating
// numbers, shake, grey dead look, effect icons), and every event the panel
// receives writes the user team to the continue save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/DamageEffect.h"
#include "expedition/explore/search/ZuSearchController.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_HpUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "tests/expedition/TeamPanelFixture.h"
#include "ui/widgets/ZuUISlider.h"

namespace dwtest::team {
namespace {

using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuUIP_BattleUI_EffectUI;
using Duskwarden::PvE::ZuUIP_BattleUI_HpUI;

// Each test acts in one of two ways: Routed for the events the battle screen passes on, ToPanel
// for those addressed to the panel itself. Results are then read from the three entries' widgets
// and from the messages, warnings and save keys that are left behind. The helpers below turn an
// entry's widgets into plain values that can be compared.
class TeamPanelEventsTest : public TeamPanelFixture {
protected:
    ZuPvEDamageData Hit(const Unit& target, float damage, bool critical) const {
        // Only the target, the damage and the critical flag vary, so a difference between two hits
        // on screen comes from one of these three.
        return ZuPvEDamageData(ExpeditionSkillStep::NONE, nullptr, target, damage, 0, critical, false,
                               ZuE_DAMAGE_TYPE::ATTACK);
    }
    // A card's hit deals at least 1; only a search's exhaustion deals 0.
    static ZuPvEDamageData Exhaustion(const Unit& target, float damage) {
        // This shorter constructor takes no critical flag. The death tests use it for 37 as well
        // as for 0, which leaves the damage as the one difference between their cases.
        return ZuPvEDamageData(target, damage, ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION);
    }
    // The floating numbers shown at the entry's "DamagePos", as their text.
    static std::vector<std::string> Numbers(ZuUIP_TeamUI_Item* entry) {
        std::vector<std::string> out;
        pf::SceneObject* pos = Part(entry, "ActiveGroup/DamagePos");
        // An entry without the part gives an empty list, the same result as an entry that shows no
        // number.
        if (!pos) return out;
        for (int i = 0; i < pos->transform()->ChildCount(); ++i) {
            pf::SceneObject* child = pos->transform()->GetChild(i)->gameObject();
            // Number objects can stay under the position after their run. Inactive ones, and those
            // no longer playing, are left out, so the list holds what is on screen now.
            if (!child->ActiveSelf()) continue;
            if (auto* number = child->GetComponent<ZuUIP_BattleUI_HpUI>(); number && number->p_isPlaying())
                out.push_back(number->p_lblHp()->Text());
        }
        return out;
    }
    // An entry without a portrait texture reads as not grey.
    static bool Gray(ZuUIP_TeamUI_Item* entry) { return entry->p_texSkin() && entry->p_texSkin()->IsGray(); }
    // The HP the bar is running to, in points and not as a fraction. A slider that has no data yet
    // gives -1, which can't be mistaken for the 0 of a dead unit.
    static float HpTarget(ZuUIP_TeamUI_Item* entry) {
        const ZuUISlider::Data* data = entry->p_hpSlider()->p_cachedData();
        return data ? data->toValue : -1.f;
    }
};

TEST_F(TeamPanelEventsTest, ARoutedHitReachesOnlyTheHitUnitsEntryAndACriticalOneShakesTheScreen) {
    const Unit second = UnitAt(Slot::SECOND);
    // The unit already holds its new HP when the event arrives: 500 - 37 = 463. The event carries
    // both values, before and after.
    second->set_p_CurHP(463.f);
    Routed(Id::BATTLE_BATTLE_UI_DAMAGE, {pf::Box(Hit(second, 37.f, true)), pf::Box(500.f), pf::Box(463.f)});

    EXPECT_EQ(HpTarget(Entry(Slot::SECOND)), 463.f) << "the bar runs from 500 to the HP now";
    EXPECT_EQ(Numbers(Entry(Slot::SECOND)), std::vector<std::string>{"-37"});
    for (Slot other : {Slot::FIRST, Slot::THIRD}) {
        EXPECT_TRUE(Numbers(Entry(other)).empty());
        // Value() is the filled fraction of the bar, so 1 means full HP, while toValue above is in
        // points.
        EXPECT_EQ(Entry(other)->p_hpSlider()->Value(), 1.f) << "untouched at full HP";
    }
    EXPECT_EQ(Sent(Obj::SCENE_UI, Id::SCENE_UI_ACTION_SHAKE).size(), 1u);

    // The first hit's shake is dropped here, otherwise the empty check below would find it.
    ClearReceived();
    // The unit's own HP stays at 463 here while the event says 458, and the bar goes to 458: its
    // target comes from the event, not from the unit.
    Routed(Id::BATTLE_BATTLE_UI_DAMAGE, {pf::Box(Hit(second, 5.f, false)), pf::Box(463.f), pf::Box(458.f)});
    EXPECT_EQ(HpTarget(Entry(Slot::SECOND)), 458.f);
    EXPECT_TRUE(Sent(Obj::SCENE_UI, Id::SCENE_UI_ACTION_SHAKE).empty()) << "only a critical hit shakes";
    // 40 frames are 0.8 s, long enough for the bar to arrive. It then stands at 458 / 500 = 0.916.
    Frames(40);
    EXPECT_FLOAT_EQ(Entry(Slot::SECOND)->p_hpSlider()->Value(), 458.f / 500.f);
}

// The death event carries the last hit and the HP before it but no HP after, and the bar still has
// to run to 0. The dead flag is set at once in both cases; only the grey portrait waits, and only
// if the hit dealt damage.
TEST_F(TeamPanelEventsTest, AKillingHitGreysThePortraitHalfASecondLaterOrAtOnceWhenItDealtNothing) {
    const struct {
        const char* name;
        float damage;
        bool grayAtOnce;
    } cases[] = {{"a hit of 37", 37.f, false}, {"a hit of 0", 0.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Unit third = UnitAt(Slot::THIRD);
        third->set_p_CurHP(0.f);
        ZuUIP_TeamUI_Item* entry = Entry(Slot::THIRD);
        Routed(Id::BATTLE_BATTLE_UI_DEAD, {pf::Box(Exhaustion(third, c.damage)), pf::Box(37.f)});
        EXPECT_TRUE(entry->p_isDead());
        EXPECT_EQ(HpTarget(entry), 0.f);
        EXPECT_EQ(Gray(entry), c.grayAtOnce);
        Frames(20); // 0.4 s
        EXPECT_EQ(Gray(entry), c.grayAtOnce);
        // 26 frames in all make 0.52 s, just past the half second. The check at 0.4 s and this one
        // enclose the moment of the change.
        Frames(6);
        EXPECT_TRUE(Gray(entry));
        EXPECT_FALSE(Gray(Entry(Slot::FIRST)));

        // Binding the unit again (a new battle) makes the entry alive.
        third->set_p_CurHP(500.f);
        panel->SetTeamInfo(team, ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
        EXPECT_FALSE(entry->p_isDead());
        // The next case expects grey at once. A skin left grey by this case would satisfy that
        // without any event, so it is reset by hand.
        entry->SetGraySkin(false);
    }
}

TEST_F(TeamPanelEventsTest, ADeadEntryTakesNoHitOrHealUntilAResurrection) {
    const Unit first = UnitAt(Slot::FIRST);
    ZuUIP_TeamUI_Item* entry = Entry(Slot::FIRST);
    first->set_p_CurHP(0.f);
    // A death with 0 damage greys the portrait at once, so the test can go on without waiting half
    // a second.
    Routed(Id::BATTLE_BATTLE_UI_DEAD, {pf::Box(Exhaustion(first, 0.f)), pf::Box(10.f)});
    ASSERT_TRUE(Gray(entry));
    // After 0.6 s any number from the death itself has ended, so a number found later belongs to a
    // later event.
    Frames(30);
    ASSERT_TRUE(Numbers(entry).empty());

    Routed(Id::BATTLE_BATTLE_UI_DAMAGE, {pf::Box(Hit(first, 9.f, false)), pf::Box(0.f), pf::Box(0.f)});
    EXPECT_TRUE(Numbers(entry).empty()) << "a dead entry shows no further hit";
    // The last parameter tells a plain heal from a resurrection. With false the dead entry ignores
    // the event; with true, further down, it comes back to life.
    Routed(Id::BATTLE_BATTLE_UI_RECOVERY_HP,
           {pf::Box(first), pf::Box(0.f), pf::Box(15.f), pf::Box(15.f), pf::Box(false)});
    EXPECT_TRUE(Numbers(entry).empty()) << "nor a heal";
    EXPECT_TRUE(Gray(entry));

    first->set_p_CurHP(120.f);
    Routed(Id::BATTLE_BATTLE_UI_RECOVERY_HP,
           {pf::Box(first), pf::Box(0.f), pf::Box(120.f), pf::Box(120.5f), pf::Box(true)});
    EXPECT_FALSE(entry->p_isDead());
    EXPECT_FALSE(Gray(entry));
    EXPECT_EQ(HpTarget(entry), 120.f);
    // A heal's number has no sign, where a hit's has a minus, and it is written without decimals:
    // the event carries 120 and 120.5 and the entry shows "120".
    EXPECT_EQ(Numbers(entry), std::vector<std::string>{"120"});
}

// Icons are matched by effect group and not by effect id, for removal and for update alike. A
// removed icon is hidden and queued, and the next added effect takes it from the queue.
TEST_F(TeamPanelEventsTest, EffectIconsArePooledAndTheFirstIconOfAGroupIsTheOneRemoved) {
    const Unit second = UnitAt(Slot::SECOND);
    ZuUIP_TeamUI_Item* entry = Entry(Slot::SECOND);
    // The second number is the group: a and b share 70, c is alone in 80.
    const auto a = Effect(7001, 70), b = Effect(7002, 70), c = Effect(8001, 80);
    for (const auto& effect : {a, b, c}) Routed(Id::BATTLE_BATTLE_UI_ADD_EFFECT, {pf::Box(second), pf::Box(effect)});
    ASSERT_EQ(entry->p_listEffectUI().size(), 3u);
    EXPECT_TRUE(Entry(Slot::FIRST)->p_listEffectUI().empty());

    // Id 7999 was not added before. The event still removes an icon because group 70 matches, and
    // of a and b it takes a, the first in the list.
    Routed(Id::BATTLE_BATTLE_UI_REMOVE_EFFECT, {pf::Box(second), pf::Box(Effect(7999, 70))});
    ASSERT_EQ(entry->p_listEffectUI().size(), 2u);
    EXPECT_EQ(entry->p_listEffectUI()[0]->p_data(), b) << "the first icon of group 70 went";
    EXPECT_EQ(entry->p_listEffectUI()[1]->p_data(), c);
    EXPECT_EQ(entry->p_queuedEffectUI(), 1u);

    const auto updated = Effect(8002, 80);
    // The update swaps the data of group 80's icon in place, from 8001 to 8002, without moving it
    // in the list.
    Routed(Id::BATTLE_BATTLE_UI_UPDATE_EFFECT, {pf::Box(second), pf::Box(updated)});
    EXPECT_EQ(entry->p_listEffectUI()[1]->p_data(), updated);

    const ZuUIP_BattleUI_EffectUI* reused = nullptr;
    Routed(Id::BATTLE_BATTLE_UI_REMOVE_EFFECT, {pf::Box(second), pf::Box(Effect(1, 99))});
    EXPECT_EQ(entry->p_listEffectUI().size(), 2u) << "no icon of that group: nothing";
    Routed(Id::BATTLE_BATTLE_UI_ADD_EFFECT, {pf::Box(second), pf::Box(a)});
    reused = entry->p_listEffectUI().back().Get();
    EXPECT_EQ(entry->p_queuedEffectUI(), 0u) << "the hidden icon is taken before a new one is made";
    EXPECT_TRUE(reused->gameObject()->ActiveSelf());

    panel->SetTeamInfo(team, ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
    EXPECT_TRUE(entry->p_listEffectUI().empty());
    // Binding the team empties the list into the queue: the icons of b, of the updated effect and
    // of a make 3.
    EXPECT_EQ(entry->p_queuedEffectUI(), 3u);
}

TEST_F(TeamPanelEventsTest, AMoveAnimatesEachUnitsStaminaFromItsValueBeforeAndAMissingSlotFromZero) {
    for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) UnitAt(slot)->set_p_CurStamina(60.f);
    // The table holds each slot's stamina before the move. SECOND is left out on purpose, to show
    // that its bar starts from 0.
    Duskwarden::PvE::Search::SearchStaminaTable before;
    before.Add(Slot::FIRST, 80.f);
    before.Add(Slot::THIRD, 70.f);
    ToPanel(Id::SEARCH_UPDATE_MOVE, {pf::Box(UnitAt(Slot::FIRST)), pf::Box(UnitAt(Slot::SECOND)),
                                     pf::Box(UnitAt(Slot::THIRD)), pf::Box(before)});
    // One frame starts the bars moving but doesn't finish them, so the current value still tells
    // from which side each one runs: FIRST falls from 80 to 60, SECOND rises from 0 to 60.
    Frame();
    const float first = Entry(Slot::FIRST)->p_spSlider()->p_cachedData()->currentValue;
    const float second = Entry(Slot::SECOND)->p_spSlider()->p_cachedData()->currentValue;
    EXPECT_GT(first, 60.f);
    EXPECT_LE(first, 80.f);
    EXPECT_LT(second, 60.f) << "from 0 up to 60";
    for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD})
        EXPECT_EQ(Entry(slot)->p_spSlider()->p_cachedData()->toValue, 60.f);
}

TEST_F(TeamPanelEventsTest, EveryEventTheHudReceivesSavesTheUserTeamAndAnEquipChangeTheBagFirst) {
    using Key = ZuPvEGameManager::KEY;
    // With the key deleted first, finding it afterwards proves that this event wrote it. The same
    // step comes before the other two events.
    ZuPvEGameManager::Delete(Key::UserTeam);
    ToPanel(Id::SEARCH_BAG_UPDATE);
    EXPECT_TRUE(ZuPvEGameManager::HasKey(Key::UserTeam)) << "saved also after an event it does not handle";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Not defined event."), std::string::npos);

    for (Key key : {Key::UserTeam, Key::Inventory_Bag}) ZuPvEGameManager::Delete(key);
    ToPanel(Id::BATTLE_UI_CHANGE_EQUIP, {pf::Box(UnitAt(Slot::FIRST)), pf::Box(Item(kHelmet))});
    EXPECT_TRUE(ZuPvEGameManager::HasKey(Key::Inventory_Bag));
    EXPECT_TRUE(ZuPvEGameManager::HasKey(Key::UserTeam));

    // A wrong parameter does nothing for its event; the save still happens.
    ZuPvEGameManager::Delete(Key::UserTeam);
    // The event's first parameter should be the damage data and is an int here, so no entry shows
    // a number.
    ToPanel(Id::BATTLE_UI_DAMAGE, {pf::Box(7), pf::Box(1.f), pf::Box(0.f)});
    EXPECT_TRUE(ZuPvEGameManager::HasKey(Key::UserTeam));
    for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) EXPECT_TRUE(Numbers(Entry(slot)).empty());
}

TEST_F(TeamPanelEventsTest, AnEmptyThirdSlotShowsItsEmptyLookAndAPressOnItOnlyToasts) {
    // A team of two, bound over the fixture's three units, leaves the third entry without a unit.
    auto two = Side(TeamID::BLUE, {1, 1}, false);
    panel->SetTeamInfo(two, ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
    ZuUIP_TeamUI_Item* third = Entry(Slot::THIRD);
    EXPECT_EQ(third->p_Character(), nullptr);
    EXPECT_TRUE(Shown(third, "EmptyGroup"));
    EXPECT_FALSE(Shown(third, "ActiveGroup"));
    EXPECT_EQ(third->p_activeCharacterID(), Slot::NONE);
    third->OnClick_Btn_Info();
    EXPECT_EQ(ToastText(), "PVE_TEAM_HUD_EMPTY_TM_01");
    EXPECT_TRUE(Sent(Obj::BATTLE_BATTLE_UI, Id::OPEN_INFO_POPUP).empty());

    // A bound entry asks the battle screen for its unit's info popup.
    Entry(Slot::SECOND)->OnClick_Btn_Info();
    const auto asked = Sent(Obj::BATTLE_BATTLE_UI, Id::OPEN_INFO_POPUP);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].param[0].TryObject<ZuPvECharacter>(), two->GetCharacter(Slot::SECOND));
    // The main mark is accepted at either of two places in the entry's layout.
    EXPECT_TRUE(Shown(Entry(Slot::FIRST), "Mark_Main") || Shown(Entry(Slot::FIRST), "ActiveGroup/Mark_Main"));
}

TEST_F(TeamPanelEventsTest, ASeededBattleWhereTheEnemyOpensShowsItsHitsOnTheHitUnitsAndTheirCostsOnAll) {
    StartBattle(TeamID::BLUE, true);
    ZuPvEScene::p_sGameManager()->myTeam = user;
    // From here the entries show the battle's own user team in place of the fixture's, and the
    // third slot is empty.
    panel->SetTeamInfo(user, ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
    ZuPvEGameManager::Delete(ZuPvEGameManager::KEY::UserTeam);
    // The user gets to choose only after the enemy's opening turn, so its hits have been dealt by
    // then.
    ASSERT_TRUE(StepUntil([this] { return UserChoosing(); }));
    Frames(40); // the bars end their runs

    // Which unit the opening card hits isn't fixed here. The loop compares each entry with its own
    // unit's state, and one hurt unit is enough.
    int hit = 0;
    for (Slot slot : {Slot::FIRST, Slot::SECOND}) {
        SCOPED_TRACE(static_cast<int>(slot));
        const Unit unit = user->GetCharacter(slot);
        ZuUIP_TeamUI_Item* entry = Entry(slot);
        ASSERT_EQ(entry->p_Character(), unit);
        EXPECT_FLOAT_EQ(entry->p_hpSlider()->Value(), unit->p_CurHP() / unit->p_MaxHP);
        if (unit->p_CurHP() < unit->p_MaxHP) ++hit;
        EXPECT_EQ(LabelAt(entry, "ActiveGroup/Sprite_ActionCost/Label_ActionCost"),
                  std::to_string(unit->p_ActionCost()));
    }
    EXPECT_GE(hit, 1) << "the enemy's opening card hit a user unit";
    EXPECT_EQ(Entry(Slot::THIRD)->p_Character(), nullptr);
    EXPECT_TRUE(ZuPvEGameManager::HasKey(ZuPvEGameManager::KEY::UserTeam));
}

} // namespace
} // namespace dwtest::team
