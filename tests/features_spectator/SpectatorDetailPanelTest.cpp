// The detail view: which scene and side-panel calls each released action
// makes (who acts, who is hit, where), the followed player's side panel as
// the open panel refreshes it (slots, bars, main skills, status icons,
// crafting highlight), and the portrait row placed in the view.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/model/CharacterAbility.h"
#include "data/model/FightRecords.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/AllPlayerUI.h"
#include "features/spectator/views/SpectatePlayerItemSlot.h"
#include "features/spectator/views/SpectatePlayerProfile.h"
#include "features/spectator/views/SimpleEventEffectUI.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/SpectatorStatusIconPanel.h"
#include "features/spectator/views/Spectator_PlayerUI.h"
#include "features/spectator/views/Spectator_StatusIcon.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "data/records/VeteranGrade.h"
#include "tests/features_spectator/SpectatorModelFixture.h"
#include "tests/support/SampleTables.h"

// A cue in a failed comparison as {kind,value,seconds}. Beside the panel, in
// the global namespace, where the test framework's lookup finds it.
void PrintTo(const SpectatorDetailPanel::Cue& c, std::ostream* os) {
    *os << '{' << static_cast<int>(c.kind) << ',' << c.value << ',' << c.seconds << '}';
}

namespace {

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::UnitInfo;
using Duskwarden::Model::WoundType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Cue = SpectatorDetailPanel::Cue;
using Kind = SpectatorDetailPanel::Cue::Kind;
using namespace spectator_model_test;

// The codes tie each Item of a player to its row in the item table, where type, grade and weapon
// kind are looked up. They differ from the field codes such as "7004", which are strings that name
// a single piece.
constexpr std::int32_t kGun = 801, kKnives = 802, kPotion = 803, kRareFood = 804, kUncommonFood = 805;

// Makes one carried piece. The table code picks the item's row, while the field code is what a
// slot later returns from p_itemNum, so the tests can tell two pieces of the same item apart.
FieldItem Item(std::int32_t code, std::string fin, std::int32_t quantity = 1, std::int32_t loaded = 0) {
    FieldItem item;
    item.item = code;
    item.fieldItemCode = std::move(fin);
    item.quantity = quantity;
    item.loadingQuantity = loaded;
    return item;
}

// Every test starts with the detail view open on player 1. SetUp puts the item table and the
// players in place before it opens the panel, so the slots, bars and portraits are filled when a
// test begins. Tests then change the model or release an action, and read the result from the side
// panel.
class SpectatorDetailPanelTest : public SpectatorModelTest {
protected:
    void SetUp() override {
        SpectatorModelTest::SetUp();
        RegisterFeaturesSpectator();
        ItemDB::Model items;
        // Collects rows by reference into the local model, so it has to be called before that
        // model is moved into the shared table below.
        const auto item = [&](std::int32_t code, ItemType type, ItemGrade grade, ZuE_WEAPON_TYPE weapon,
                              std::int32_t capacity) {
            ItemData row;
            row.code = code;
            row.itemTypeCode = static_cast<std::int32_t>(type);
            row.itemGrade = grade;
            row.weaponType = weapon;
            row.loadingCapacity = capacity;
            items.items.push_back(row);
        };
        // The gun is the one row with a loading capacity, which later gives the "/6" of its
        // amount. The knives are also weapons, but thrown ones, and show their quantity instead.
        item(kGun, ItemType::WEAPON, ItemGrade::RARE, ZuE_WEAPON_TYPE::GUN, 6);
        item(kKnives, ItemType::WEAPON, ItemGrade::COMMON, ZuE_WEAPON_TYPE::THROW, 0);
        item(kPotion, ItemType::HEALTH_FOOD, ItemGrade::COMMON, ZuE_WEAPON_TYPE::NONE, 0);
        item(kRareFood, ItemType::HEALTH_FOOD, ItemGrade::RARE, ZuE_WEAPON_TYPE::NONE, 0);
        // The two foods differ in grade, the line that the crafting highlight is tested on: rare
        // lights a slot, uncommon doesn't.
        item(kUncommonFood, ItemType::HEALTH_FOOD, ItemGrade::UNCOMMON, ZuE_WEAPON_TYPE::NONE, 0);
        item(kHelmet, ItemType::HEAD_PROTECTOR, ItemGrade::COMMON, ZuE_WEAPON_TYPE::NONE, 0);
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));

        // Player 1 is followed in the harbour with 2; 3 is in the factory.
        auto first = Player(1, kHarbor);
        Duskwarden::Model::CharacterAbility ability;
        // Chosen off a whole number to tell the text from the bar: the label cuts 99.7 to "99",
        // while the bar keeps 0.997.
        ability.health = 99.7f;
        ability.maxHealth = 100.f;
        ability.stamina = 40.f;
        // A maximum of zero is the edge case of the bar: 40 of 0 must come out as an empty bar and
        // not as a division by zero.
        ability.maxStamina = 0.f;
        ability.level = 7;
        first.characterAbility = ability;
        // Reads "12" in the profile, which shows that the fraction is cut off and not rounded up
        // to 13.
        first.CharacterOffence = 12.9f;
        Duskwarden::Model::Equipments equipments;
        // The knives lie under the trinket's key although their row says weapon. The panel goes by
        // the row: they land in weapon slot 0 ahead of the gun, and the trinket slot 5 stays
        // empty.
        equipments.equips[static_cast<int>(ItemType::TRINKET)] = Item(kKnives, "k1", 5);
        equipments.equips[static_cast<int>(ItemType::WEAPON)] = Item(kGun, "g1", 1, 3);
        equipments.equips[static_cast<int>(ItemType::HEAD_PROTECTOR)] = Item(kHelmet, "h1");
        first.equipments = equipments;
        Duskwarden::Model::Inventory inventory;
        // The order matters. "77004" comes before "7004" and contains it, so a search for "7004"
        // has to stop at slot 3 and not at the exact code in slot 4. Five pieces leave slot 5
        // empty.
        inventory.FieldItems = {Item(kPotion, "p1"), Item(kPotion, "p2", 2), Item(kUncommonFood, "5805"),
                                Item(kRareFood, "77004"), Item(kRareFood, "7004")};
        first.inventory = inventory;
        // Watch returns a reference to a context that lives on outside this fixture; the pointer
        // borrows it so that tests can change the followed player or the model under the open
        // panel.
        context = &Watch({first, Player(2, kHarbor), Player(3, kFactory)});

        pf::SceneObject* root = pf::SceneObject::CreateUI("SpectatorDetailPanel");
        SpectatorDetailPanel::BuildTemplate(*root);
        panel = root->GetComponent<SpectatorDetailPanel>();
        panel->open();
        // Runs one frame without moving time on, so the opened view settles before its parts are
        // read.
        Frame(0.f);
        side = panel->playerUI.Get();
    }
    // Asks the panel's static routing directly, so the calls an action leads to can be compared as
    // a list of cues without watching the scene.
    std::vector<Cue> Route(BattleActionSet set) const { return SpectatorDetailPanel::Route(set, *context); }
    // Builds an action in the harbour, the area of the followed player 1. The text parameter
    // carries the item code, effect number or seconds, depending on the type. The skill number
    // isn't set here, so tests that need one add it afterwards.
    static BattleActionSet Set(BattleActionType type, std::optional<UnitInfo> actor, std::vector<UnitInfo> victims = {},
                               std::string po = {}) {
        BattleActionSet set;
        set.battleActionType = type;
        set.myInfo = actor;
        set.enemyInfoList = std::move(victims);
        set.subParam1 = std::move(po);
        set.fieldType = kHarbor;
        return set;
    }
    const std::string& EquipAmount(int slot) const { return side->equipmentSlots[slot]->amountLabel->Text(); }
    const std::string& InvenAmount(int slot) const { return side->inventorySlots[slot]->amountLabel->Text(); }

    SpectatorContext* context = nullptr;
    SpectatorDetailPanel* panel = nullptr;
    Spectator_PlayerUI* side = nullptr;
};

// Player 1 is the followed one throughout, so the same action type gives different cues depending
// on whether player 1 acts, is among the victims or isn't involved.
TEST_F(SpectatorDetailPanelTest, EachActionMakesTheCallsOfWhoActsAndWhoIsHit) {
    // A player has a number in the first field and zero in the second; for an animal it is the
    // other way round. Player 3 is the one standing in another area.
    const UnitInfo me{1, 0}, other{2, 0}, farAway{3, 0}, wolf{0, 1}, gunner{0, 9};
    BattleActionSet skill = Set(BattleActionType::ACTIVE_SKILL, me);
    skill.skillId = 2001;
    // Left without a skill number on purpose: an active skill that names none must lead to no cue.
    BattleActionSet noSkill = Set(BattleActionType::ACTIVE_SKILL, me);
    // The actor is player 3, who isn't followed. An area effect is judged by its area and not by
    // its actor, so it still reaches the view.
    BattleActionSet here = Set(BattleActionType::FIELD_EFFECT, farAway, {}, "12.5");
    here.skillId = 900;
    BattleActionSet there = here;
    // Moving the effect to the factory drops the second cue: the effect is still handed to the
    // scene's layer, but the side panel gets no icon for an area the followed player isn't in.
    there.fieldType = kFactory;
    BattleActionSet nobodyHere = here;
    nobodyHere.myInfo.reset();
    struct Case {
        const char* what;
        BattleActionSet set;
        std::vector<Cue> cues;
    };
    // Each row compares the whole list, so a missing, extra or reordered cue fails. The value
    // comes from parsing the text, as "7001" gives 7001 and "abc" gives no cue. A kill without
    // victims counts as the death of its actor, which is why player 1 as a lone actor gives Dead
    // and not KillEffect.
    const std::vector<Case> cases = {
        {"hacking", Set(BattleActionType::HACKING, me), {{Kind::TryHacking}}},
        {"another's hacking", Set(BattleActionType::HACKING, other), {}},
        {"a kill", Set(BattleActionType::KILL_CHARACTER, me, {other}), {{Kind::KillEffect}}},
        {"a wild kill", Set(BattleActionType::KILL_MONSTER, me, {wolf}), {{Kind::KillEffect}}},
        {"killed", Set(BattleActionType::KILL_CHARACTER, other, {me}), {{Kind::Dead}}},
        {"a death without a killer", Set(BattleActionType::KILL_CHARACTER, me), {{Kind::Dead}}},
        {"another's death without a killer", Set(BattleActionType::KILL_CHARACTER, other), {}},
        {"another's kill", Set(BattleActionType::KILL_CHARACTER, other, {farAway}), {}},
        {"a search", Set(BattleActionType::SEARCH, me, {}, "TRAP"), {{Kind::StartSearch}}},
        {"an attack", Set(BattleActionType::PLAYER_HIT, me, {other}), {{Kind::Attack}}},
        {"an attack on a wild animal", Set(BattleActionType::MONSTER_HIT, me, {wolf}), {{Kind::Attack}}},
        {"an ambush by an animal", Set(BattleActionType::PLAYER_HIT, gunner, {me}), {{Kind::Hit}}},
        {"hit by a player", Set(BattleActionType::PLAYER_HIT, other, {me}), {{Kind::Hit}}},
        {"an animal's hit names no scene", Set(BattleActionType::MONSTER_HIT, wolf, {me}), {}},
        {"a trap bomb", Set(BattleActionType::TRAP_BOMB, other, {me, farAway}), {{Kind::Hit}}},
        {"another hit", Set(BattleActionType::PLAYER_HIT, other, {farAway}), {}},
        {"an item used", Set(BattleActionType::ITEM_USE, me, {}, "7001"), {{Kind::UseItem, 7001}}},
        {"an item that is no number", Set(BattleActionType::ITEM_USE, me, {}, "abc"), {}},
        {"a crafted item", Set(BattleActionType::ITEM_MAKE, me, {}, "7004"), {{Kind::ShowMakeItem, 7004}}},
        {"a skill", skill, {{Kind::ActiveSkill, 2001}}},
        {"no skill", noSkill, {}},
        {"a rest", Set(BattleActionType::BEGIN_REST, me, {}, "3"), {{Kind::StartRest, 3}}},
        {"an escape", Set(BattleActionType::RUN_AWAY, me), {{Kind::TargetExit}}},
        {"a wound", Set(BattleActionType::FIGHT_ADDITIONAL_EFFECT, me, {}, "7"), {{Kind::ReceiveEventEffect, 7}}},
        {"another's wound", Set(BattleActionType::FIGHT_ADDITIONAL_EFFECT, other, {}, "7"), {}},
        {"an area effect here", here, {{Kind::AddFieldEffect, 900, 12.5f}, {Kind::AddFieldSkill, 900, 12.5f}}},
        {"an area effect without actor", nobodyHere,
         {{Kind::AddFieldEffect, 900, 12.5f}, {Kind::AddFieldSkill, 900, 12.5f}}},
        {"an area effect elsewhere", there, {{Kind::AddFieldEffect, 900, 12.5f}}},
        {"no actor", Set(BattleActionType::SEARCH, std::nullopt), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Route(c.set), c.cues) << c.what;
}

// Reads the panel in three states: as opened, after a change in player 1's equipment, and after a
// switch to a player who carries nothing.
TEST_F(SpectatorDetailPanelTest, TheSidePanelShowsTheFollowedPlayersSlotsAndBars) {
    ASSERT_NE(side, nullptr);
    // The sizes are asserted first because the checks below index the slots directly.
    ASSERT_EQ(side->equipmentSlots.size(), 6u);
    ASSERT_EQ(side->inventorySlots.size(), 6u);
    EXPECT_EQ(side->equipmentSlots[0]->p_itemNum(), "k1") << "of two weapons, the first in slot order fills the slot";
    EXPECT_EQ(EquipAmount(0), "x5") << "thrown weapons count";
    EXPECT_EQ(side->equipmentSlots[1]->p_itemNum(), "h1");
    EXPECT_EQ(side->equipmentSlots[5]->p_itemNum(), "") << "the trinket slot takes no weapon";

    // The amount is shown from two pieces up: "p1" with a quantity of 1 has an empty label, "p2"
    // with 2 reads "x2".
    struct Case {
        int slot;
        const char* fin;
        const char* amount;
    };
    for (const Case& c : {Case{0, "p1", ""}, Case{1, "p2", "x2"}, Case{2, "5805", ""}, Case{4, "7004", ""},
                          Case{5, "", ""}}) {
        EXPECT_EQ(side->inventorySlots[c.slot]->p_itemNum(), c.fin) << c.slot;
        EXPECT_EQ(InvenAmount(c.slot), c.amount) << c.slot;
    }

    // Values come from the ability set up for player 1: text is cut to whole numbers, and the bar
    // uses the exact quotient.
    SpectatePlayerProfile& profile = *side->profile;
    EXPECT_EQ(profile.nicknameLabel->Text(), "p1");
    EXPECT_EQ(profile.levelLabel->Text(), "7");
    EXPECT_EQ(profile.offenceLabel->Text(), "12");
    EXPECT_EQ(profile.hpBar->point->Text(), "99 / 100");
    EXPECT_NEAR(profile.hpBar->bar->Value(), 0.997f, 1e-5);
    EXPECT_EQ(profile.stBar->point->Text(), "40 / 0");
    EXPECT_EQ(profile.stBar->bar->Value(), 0.f) << "no maximum reads empty";

    // The gun in the weapon slot once the knives are gone.
    context->current()->equipments->equips.erase(static_cast<int>(ItemType::TRINKET));
    // The erase above changes just the model. The open panel takes the new state from this
    // refresh.
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_EQ(side->equipmentSlots[0]->p_itemNum(), "g1");
    // The 3 is the piece's own loaded rounds, the 6 the capacity in its table row.
    EXPECT_EQ(EquipAmount(0), "3/6") << "a loading weapon shows its rounds";

    // Player 2 has no equipment and no inventory, so a slot that isn't cleared at the refresh
    // would still show a piece of player 1.
    context->ChangeTarget(2, false);
    Spectator::inst()->eventManager().UpdateAll();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(side->equipmentSlots[i]->p_itemNum(), "") << i;
        EXPECT_EQ(side->inventorySlots[i]->p_itemNum(), "") << i;
    }
    EXPECT_EQ(profile.nicknameLabel->Text(), "p2");
}

// The highlight is a single particle effect that moves to the matching slot. The crafted code is
// searched for as a part of each slot's field code, in slot order.
TEST_F(SpectatorDetailPanelTest, ACraftedItemLightsTheFirstSlotHoldingItsCodeFromRareUp) {
    pf::ParticleSystem* highlight = side->_makeItemEffect.Get();
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->gameObject()->ActiveSelf());
    // "805" is contained in "5805" of slot 2, so a slot would match; it is the uncommon grade that
    // keeps the highlight off.
    Spectator::inst()->eventManager().ReceiveLog(Set(BattleActionType::ITEM_MAKE, UnitInfo{1, 0}, {}, "805"));
    EXPECT_FALSE(highlight->gameObject()->ActiveSelf()) << "an uncommon item plays nothing";
    // The same code that lights a slot below, released by player 2, so the actor alone makes the
    // difference.
    Spectator::inst()->eventManager().ReceiveLog(Set(BattleActionType::ITEM_MAKE, UnitInfo{2, 0}, {}, "7004"));
    EXPECT_FALSE(highlight->gameObject()->ActiveSelf()) << "another player's crafting plays nothing";
    Spectator::inst()->eventManager().ReceiveLog(Set(BattleActionType::ITEM_MAKE, UnitInfo{1, 0}, {}, "7004"));
    ASSERT_TRUE(highlight->gameObject()->ActiveSelf());
    // Slot 3 holds "77004", which contains "7004"; the exact match in slot 4 comes too late.
    EXPECT_EQ(highlight->transform()->parent(), side->inventorySlots[3]->transform())
        << "the first slot whose code holds the crafted code";
    // Waits at most 200 frames of 0.1 s, or 20 s, so an effect that never ends fails the check
    // below and doesn't hang the test.
    for (int i = 0; i < 200 && highlight->gameObject()->ActiveSelf(); ++i) Frame(0.1f);
    EXPECT_FALSE(highlight->gameObject()->ActiveSelf()) << "it hides once its particles die";
}

// Follows one strip of icons through a session: statuses from the model, wounds from actions, a
// change of the followed player, a removal and the closing of the panel.
TEST_F(SpectatorDetailPanelTest, SkillsWoundsAndAreaIconsFollowTheOpenPanel) {
    SpectatorPlayerInformation* me = context->current();
    // Both statuses go straight into the model after the panel was opened, so they appear at a
    // later refresh.
    me->AddSkillContext(Status(kCombatSkill, 0.f, 6.f));
    me->AddSkillContext(Status(kPotentialSkill, 4.f));
    // Going to player 2 and back, with a refresh after each step, makes the panel take up player 1
    // anew together with the two statuses.
    context->ChangeTarget(2, false);
    Spectator::inst()->eventManager().UpdateAll();
    context->ChangeTarget(1, false);
    Spectator::inst()->eventManager().UpdateAll();
    Frame(0.f);
    SpectatorStatusIconPanel& strip = *side->statusIconPanel;
    EXPECT_NE(strip.StatusIcon(kCombatSkill), nullptr) << "a skill the class list lacks goes to the strip";
    EXPECT_EQ(strip.StatusIcon(kPotentialSkill), nullptr) << "the potential skill shows among the main skills";
    ASSERT_NE(side->skillUI->Shown(kPotentialSkill), nullptr);
    EXPECT_TRUE(side->skillUI->Shown(kPotentialSkill)->IsProgress()) << "its duration runs";
    EXPECT_EQ(side->skillUI->Shown(kPotentialSkill)->label->Text(), "0/1") << "a stack of 0 of 1 stays shown";

    Spectator::inst()->eventManager().ReceiveLog(
        Set(BattleActionType::FIGHT_ADDITIONAL_EFFECT, UnitInfo{1, 0}, {}, "6"));
    EXPECT_NE(strip.WoundIcon(WoundType::HEAD), nullptr) << "a wound effect adds its icon";
    ASSERT_NE(side->eventEffectUI.Get(), nullptr);
    // Counts the tags in view; the list may hold empty references, which are passed over before
    // IsShowing is asked.
    const auto tagsShown = [&] {
        return std::count_if(side->eventEffectUI->tags.begin(), side->eventEffectUI->tags.end(),
                             [](const pf::Ref<SimpleEventTag>& tag) { return tag && tag->IsShowing(); });
    };
    EXPECT_EQ(tagsShown(), 1) << "and its tag";
    Spectator::inst()->eventManager().ReceiveLog(
        Set(BattleActionType::FIGHT_ADDITIONAL_EFFECT, UnitInfo{1, 0}, {}, "4"));
    // The two are the combat skill and the head wound, so the critical hit has added nothing.
    EXPECT_EQ(strip.Icons().size(), 2u) << "a critical hit is no wound";
    EXPECT_EQ(tagsShown(), 1) << "nor a tag";
    context->ChangeTarget(2, false);
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_EQ(tagsShown(), 0) << "another followed player starts without tags";
    context->ChangeTarget(1, false);
    Spectator::inst()->eventManager().UpdateAll();
    // The head icon came from an action alone and the model has no such wound, so taking up player
    // 1 again drops it, while the combat skill, which is in the model, returns.
    EXPECT_EQ(strip.WoundIcon(WoundType::HEAD), nullptr) << "the model's wounds decide at each refresh";

    // Player 1 is followed here, so a removal under player 2's number has to leave the strip
    // alone; the same call with player 1 takes the icon away.
    Spectator::inst()->eventManager().RemovePlayerSkillStatus(2, kCombatSkill);
    EXPECT_NE(strip.StatusIcon(kCombatSkill), nullptr) << "another player's skill leaves nothing";
    Spectator::inst()->eventManager().RemovePlayerSkillStatus(1, kCombatSkill);
    EXPECT_EQ(strip.StatusIcon(kCombatSkill), nullptr);

    panel->close();
    // One second of frames lets the closing finish. The panel is then inactive but not destroyed,
    // so the strip can still be read.
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    ASSERT_FALSE(panel->gameObject()->ActiveSelf());
    Spectator::inst()->eventManager().ReceiveLog(
        Set(BattleActionType::FIGHT_ADDITIONAL_EFFECT, UnitInfo{1, 0}, {}, "9"));
    EXPECT_EQ(strip.WoundIcon(WoundType::LEG), nullptr) << "a closed panel hears nothing";
}

// The bar is the share of the way from the current grade's start to the next one's: E at 100 gives
// (100 - 50) / (150 - 50) = 0.5, and S at 1200 gives (1200 - 900) / (1500 - 900) = 0.5.
TEST_F(SpectatorDetailPanelTest, TheMasteryBarShowsTheWayToTheNextGradeAndNothingAtTheTop) {
    // The grade limits come from this table, so it has to be loaded before the first
    // UpdateMastery.
    DecodeSampleTables({"battle"});
    MasteryBox& box = *side->profile->masteryBox;
    struct Case {
        VeteranGrade grade;
        float familiarity;
        float bar;
    };
    // The sample's empty-hand grades: E from 50, E+ from 150, S from 900, SS from 1500.
    for (const Case& c : {Case{VeteranGrade::E, 100.f, 0.5f}, Case{VeteranGrade::S, 1200.f, 0.5f},
                          Case{VeteranGrade::S, 900.f, 0.f}, Case{VeteranGrade::SS, 2000.f, 0.f}}) {
        box.UpdateMastery(c.grade, ZuE_WEAPON_TYPE::PUNCH, c.familiarity, 1);
        EXPECT_NEAR(box.expBar->Value(), c.bar, 1e-5) << static_cast<int>(c.grade) << " at " << c.familiarity;
    }
}

// Three players are watched, so of the row's fixed number of portraits the first three are in use
// and index 3 is hidden.
TEST_F(SpectatorDetailPanelTest, ThePortraitRowIsPartOfTheViewAndRefreshesWithIt) {
    AllPlayerUI* row = panel->allPlayerUI.Get();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->playerIcons.size(), static_cast<std::size_t>(SpectatorDetailPanel::PORTRAIT_COUNT));
    EXPECT_TRUE(row->playerIcons[0]->IsTarget());
    EXPECT_TRUE(row->playerIcons[2]->gameObject()->ActiveSelf());
    EXPECT_FALSE(row->playerIcons[3]->gameObject()->ActiveSelf());
    // The portraits keep their places when the target changes: player 3 stays at index 2 and the
    // target mark moves there.
    context->ChangeTarget(3, false);
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_TRUE(row->playerIcons[2]->IsTarget());
    EXPECT_EQ(Spectator::inst()->sceneType, SpectatorSceneType::DetailView);
}

} // namespace
