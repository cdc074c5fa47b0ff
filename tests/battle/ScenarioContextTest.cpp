// The scenario contexts of a tutorial battle without a game server: the
// session they start as, the local item actions with their bag limit, the
// food refusals, the weapon kind of bare hands and the script's attack and
// defence bonuses.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/session/state/ScenarioGameContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "data/model/ActionResults.h"
#include "data/model/MatchSideRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "platform/ui/Label.h"
#include "tests/battle/HudCommandsFixture.h"
#include "core/log/ZuFirebase.h"

namespace {

using namespace Duskwarden::Model;
using dwtest::Item;
using dwtest::kBread;
using dwtest::kSword;
using dwtest::kTrap;
using dwtest::kWater;
using WeaponType = ZuE_WEAPON_TYPE;

// A second weapon beside kSword, so that one weapon can be exchanged for another.
constexpr int kSteelKnife = 101201; // WEAPON, BLADE
constexpr int kShirt = 22001;       // CHEST_PROTECTOR

// Reduces the bag to its item codes in bag order, one entry per stack. Quantities and instance
// codes are dropped, so a stack of two waters gives a single kWater.
std::vector<int> Codes(const Inventory& inventory) {
    std::vector<int> codes;
    for (const FieldItem& item : inventory.FieldItems) codes.push_back(item.item);
    return codes;
}

// A fresh scenario session, before the script has filled anything.
class ScenarioContextStart : public ::testing::Test {
protected:
    void SetUp() override {
        // The order counts: the scene comes first, the field table is built with a pointer to the
        // item table, and the session starts last, when both tables are in GameDB.
        dwtest::LoadEmptyBattleScene(engine);
        auto items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SessionSampleTable("item")));
        GameDB::set_item(items);
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(
            pf::FromJson<FieldTypeDB::Model>(SessionSampleTable("field")), items.get()));
        session = Ingame::InitScenario();
    }
    void TearDown() override {
        // The session and the tables are global, so they would leak into the next test. The
        // session ends while its tables are still registered. The check covers a test that has no
        // current session left.
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
    }

    pf::Engine engine;
    Ingame* session = nullptr;
};

TEST_F(ScenarioContextStart, TheSessionStartsAsAnEmptyLevelOneTutorialWithTheScenarioContexts) {
    // The casts ask for the concrete scenario types behind the base pointers. They are ASSERTs
    // further down because the rest of the test dereferences both.
    auto* game = dynamic_cast<ScenarioGameContext*>(session->game.get());
    auto* player = dynamic_cast<ScenarioPlayerContext*>(session->player.get());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(game->Casting<ScenarioGameContext>(), game);

    EXPECT_EQ(game->mode, static_cast<int>(PlayMode::TUTORIAL));
    EXPECT_EQ(game->mapType, MapType::NONE);
    EXPECT_TRUE(game->actionResultStack.empty());
    // The sample table has no area of the unset map: only the prison camp.
    ASSERT_EQ(game->fieldInformation.fieldInfos().size(), 1u);
    EXPECT_EQ(game->fieldInformation.GetFieldData(23)->status, FieldStatus::Normal);

    EXPECT_EQ(player->ability->level, 1);
    EXPECT_EQ(player->myWeaponType, WeaponType::PUNCH);
    EXPECT_EQ(player->LastWordCount(), 2);
    EXPECT_TRUE(player->characterSkillContextList.empty());
    // The record's parts are the context's own.
    EXPECT_EQ(&*player->fieldCharacter->inventory, player->inventory.get());
    EXPECT_EQ(&*player->fieldCharacter->equipments, player->equipments.get());
}

TEST_F(ScenarioContextStart, AnAreaStatusChangesOnlyForAnAreaWithARecordAndRaisesNothing) {
    int fieldEvents = 0;
    // Counts the field reports over both calls below, the one that changes an area and the one
    // that finds no record. The single check at the end therefore covers both.
    session->eventManager->OnFieldUpdate.Subscribe([&] { ++fieldEvents; });
    GameContext& game = *session->game;

    game.SetFieldInfo(23, FieldStatus::Ban);
    EXPECT_EQ(game.fieldInformation.GetFieldData(23)->status, FieldStatus::Ban);
    game.SetFieldInfo(1, FieldStatus::Ban);
    EXPECT_EQ(game.fieldInformation.GetFieldData(1), nullptr) << "no record is made";
    EXPECT_EQ(fieldEvents, 0);
}

TEST_F(ScenarioContextStart, TheScriptsJoinRecordReplacesModeMapAndAreas) {
    // At the scenario start area 23 is the one area with a record. Finding area 2 banned
    // afterwards shows that the areas were filled again for the new map and that the restricted
    // list was then applied to them.
    auto record = std::make_shared<MyInfoData>(pf::FromJson<MyInfoData>(
        R"({"fieldCharacter":{},"mode":60,"fieldType":23,"restrictedFieldTypes":[2]})"));
    session->Update(record);
    EXPECT_EQ(session->game->mapType, MapType::TARSEL);
    EXPECT_EQ(session->game->fieldInformation.GetFieldData(2)->status, FieldStatus::Ban);
}

// The empty ability record of a scenario start: maximum health and stamina
// 0 give empty bars and no NaN anywhere they are shown.
TEST_F(ScenarioContextStart, AnEmptyAbilityRecordGivesEmptyBarsNotNaN) {
    pf::SceneObject* root = pf::SceneObject::Create("Ingame_Basic");
    Ingame_Basic::BuildTemplate(*root);
    Ingame_Basic* hud = root->GetComponent<Ingame_Basic>();
    PlayerContext& player = *session->player;
    // This is the condition the test is about. Health 0 of maximum 0 would be 0/0 in a plain
    // division, which is NaN in floating point, so the fraction needs a case of its own for a zero
    // maximum.
    ASSERT_EQ(player.GetMaxHealth(), 0.f);

    player.UpdateCharacterHealth(0, 0);
    player.UpdateCharacterStamina(0, 0);
    player.AddHealth(0, 0);
    // One frame lets the HUD take over the values before its bars are read.
    engine.Step(0.1f);

    EXPECT_EQ(player.GetHealthFraction(), 0.f);
    EXPECT_EQ(player.GetStaminaFraction(), 0.f);
    EXPECT_FALSE(std::isnan(hud->p_hpPercent()));
    EXPECT_EQ(hud->p_hpPercent(), 0.f);
    EXPECT_FALSE(std::isnan(hud->p_fStaminaPercent()));
    EXPECT_EQ(hud->p_fStaminaPercent(), 0.f);
    // Looks through the texts too, because a label could format a NaN of its own even when the two
    // bar fractions are right.
    for (pf::ui::Label* label : root->GetComponentsInChildren<pf::ui::Label>(true))
        EXPECT_EQ(label->Text().find("nan"), std::string::npos) << label->gameObject()->Name();
}

// The item actions, against the HUD, its inventory ring and the casting
// overlay of a battle scene.
class ScenarioContextItems : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        scene.Build();
        engine.Step(0.016f); // the HUD starts and follows the session's events
        player = dynamic_cast<ScenarioPlayerContext*>(scene.session->player.get());
        ASSERT_NE(player, nullptr);
        // All three kinds of event go into one list of names, so a test can check the order
        // between kinds and not just how many of each arrived.
        auto& hub = *scene.session->eventManager;
        hub.OnUpdateInventory.Subscribe([this](const Inventory&) { events.push_back("inventory"); });
        hub.OnEquipmentsUpdated.Subscribe([this](const Equipments&) { events.push_back("equipments"); });
        hub.OnUpdateEquipFamiliarity.Subscribe([this](WeaponType, float) { events.push_back("familiarity"); });
        // The item popup, open, which shakes with a refusal's message.
        pf::SceneObject* popupRoot = pf::SceneObject::Create("Ingame_ItemPopup");
        Ingame_ItemPopup::BuildTemplate(*popupRoot);
        popup = popupRoot->GetComponent<Ingame_ItemPopup>();
        popup->openPopup();
        // Six frames of 0.05 s, 0.3 s together, give the popup time to open. The refusal tests
        // read its title, so a popup that is not open stops the test here.
        for (int frame = 0; frame < 6; ++frame) engine.Step(0.05f);
        ASSERT_TRUE(popup->IsOpened());
    }
    std::string PopupTitle() const { return popup->p_title()->Text(); }
    void TearDown() override {
        // A test may have set a line view that writes into its own local vector, which is gone by
        // now. It is removed before the scene is cleared, so that a line logged during the
        // clearing cannot reach that vector.
        ZuFirebase::SetLineView({});
        scene.Clear();
    }

    // Fills the bag with one stack per code and names the instances by position: the first is f0,
    // the second f1. Tests use these names to tell two stacks of the same code apart. Events
    // raised by the filling are dropped, so a test sees just those of its own actions.
    void Bag(std::vector<int> codes) {
        std::vector<FieldItem> items;
        for (int code : codes) items.push_back(Item(code, "f" + std::to_string(items.size())));
        scene.SetInventory(std::move(items));
        events.clear();
    }
    // Writes the slot directly instead of going through EquipItem, so the bag keeps its content
    // and no exchange takes place. It also empties the event list, so events to be checked must
    // come after it.
    void Wear(int code, ItemType slot) {
        player->equipments->equips[static_cast<int>(slot)] = Item(code, "worn");
        events.clear();
    }
    // Gives null for an empty slot, so a test may dereference the result only where it expects
    // something to be worn.
    const FieldItem* Worn(ItemType slot) const { return player->equipments->GetEquipItem(slot); }

    pf::Engine engine;
    dwtest::HudScene scene;
    ScenarioPlayerContext* player = nullptr;
    std::vector<std::string> events;
    Ingame_ItemPopup* popup = nullptr;
};

TEST_F(ScenarioContextItems, TakingAnItemStopsAtSixAndTurnsTheRingToIt) {
    Bag({kWater, kBread, kTrap, kWater, kBread});
    // Five stacks are in the bag, so this is the sixth and last that fits. It is appended at index
    // 5, which is the slot the ring turns to.
    EXPECT_TRUE(player->AddItem(Item(kSword, "new")));
    EXPECT_EQ(Codes(*player->inventory).back(), kSword);
    EXPECT_EQ(events, std::vector<std::string>{"inventory"});
    EXPECT_EQ(scene.Ring().p_slotInView(), 5) << "the slot that now shows the sword";

    events.clear();
    // The seventh item is turned down without any event, so listeners are not told of a change
    // that did not happen.
    EXPECT_FALSE(player->AddItem(Item(kShirt, "seventh")));
    EXPECT_EQ(player->inventory->FieldItems.size(), 6u);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScenarioContextItems, RemovingAndUsingUpTakeTheFirstStackOfTheCode) {
    Bag({kBread, kWater, kBread});
    // The stacks are f0 bread, f1 water and f2 bread. The water gets quantity 2 so that using it
    // once lowers the count and using it a second time removes the stack.
    player->inventory->FieldItems[1].quantity = 2;

    EXPECT_TRUE(player->SubItem(kWater));
    EXPECT_EQ(player->inventory->FieldItems[1].quantity, 1) << "quantity 2 leaves 1";
    EXPECT_TRUE(player->SubItem(kWater));
    EXPECT_EQ(Codes(*player->inventory), (std::vector<int>{kBread, kBread})) << "quantity 1 removes it";
    EXPECT_FALSE(player->SubItem(kWater));

    // The item is matched by its code and not by its instance code: "any instance" is in no stack,
    // yet the first bread, f0, goes and f2 stays.
    EXPECT_TRUE(player->RemoveItem(Item(kBread, "any instance")));
    EXPECT_EQ(player->inventory->FieldItems.size(), 1u);
    EXPECT_EQ(player->inventory->FieldItems[0].fieldItemCode, "f2");
    EXPECT_FALSE(player->RemoveItem(Item(kTrap, "absent")));
    // Three events for five calls: the two successful uses and the one successful removal report,
    // while the two calls that found nothing stay silent.
    EXPECT_EQ(events, (std::vector<std::string>{"inventory", "inventory", "inventory"}));
}

TEST_F(ScenarioContextItems, EquippingAWeaponOverAWeaponPutsTheOldOneInTheBag) {
    Bag({kBread, kSteelKnife});
    Wear(kSword, ItemType::WEAPON);

    // The argument is an element of the very bag that the exchange changes, so EquipItem must not
    // depend on that element once the bag has been touched.
    EXPECT_TRUE(player->EquipItem(player->inventory->FieldItems[1]));
    EXPECT_EQ(Worn(ItemType::WEAPON)->item, kSteelKnife);
    EXPECT_EQ(Codes(*player->inventory), (std::vector<int>{kBread, kSword}));
    // An exchange reports the bag twice. Both reports come before the one for the equipment, and
    // the familiarity report that goes with a weapon comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"inventory", "inventory", "equipments", "familiarity"}));
}

TEST_F(ScenarioContextItems, EquippingIntoAFreeSlotTakesTheItemOutOfTheBagWithoutAMasteryReport) {
    Bag({kShirt, kBread});
    // Here the item is a copy with the code and instance of the stack in the bag, not a reference
    // into it. Nothing was worn in this slot, so the bag is reported once, and armour brings no
    // familiarity report.
    EXPECT_TRUE(player->EquipItem(Item(kShirt, "f0")));
    EXPECT_EQ(Worn(ItemType::CHEST_PROTECTOR)->item, kShirt);
    EXPECT_EQ(Codes(*player->inventory), std::vector<int>{kBread});
    EXPECT_EQ(events, (std::vector<std::string>{"inventory", "equipments"}));
}

TEST_F(ScenarioContextItems, AnExchangeThatWouldOverfillTheBagIsRefusedAndLosesNothing) {
    // Worn before the bag is filled, since either helper clears the events of the other.
    Wear(kSword, ItemType::WEAPON);
    // The found knife is not in the full bag: the old sword has no room.
    Bag({kBread, kWater, kTrap, kBread, kWater, kTrap});
    // The knife comes from outside, so no place becomes free: six stacks and the old sword would
    // make seven. The check has to come before any change, because sword, bag and event list must
    // all be as they were.
    EXPECT_FALSE(player->EquipItem(Item(kSteelKnife, "found")));
    EXPECT_FALSE(player->UseItem(Item(kSteelKnife, "found"))) << "the popup hears of the refusal";
    EXPECT_EQ(Worn(ItemType::WEAPON)->item, kSword);
    EXPECT_EQ(player->inventory->FieldItems.size(), 6u);
    EXPECT_TRUE(events.empty());

    // A knife from the full bag frees its own place for the sword.
    Bag({kBread, kWater, kTrap, kBread, kWater, kSteelKnife});
    // The same full bag works when the knife is one of its six stacks: 6 - 1 + 1 is still 6, so
    // the limit has to be judged with the equipped item already counted out.
    EXPECT_TRUE(player->UseItem(player->inventory->FieldItems[5]));
    EXPECT_EQ(Worn(ItemType::WEAPON)->item, kSteelKnife);
    EXPECT_EQ(Codes(*player->inventory).back(), kSword);
}

TEST_F(ScenarioContextItems, UnequippingNeedsAnItemAndRoomInTheBag) {
    EXPECT_FALSE(player->UnEquipItem(ItemType::WEAPON)) << "nothing equipped";

    Wear(kSword, ItemType::WEAPON);
    // With six stacks there is no room for the sword, so it stays worn and nothing is reported.
    // The bag of five further down is the largest that still accepts it.
    Bag({kBread, kWater, kTrap, kBread, kWater, kTrap});
    EXPECT_FALSE(player->UnEquipItem(ItemType::WEAPON));
    EXPECT_EQ(Worn(ItemType::WEAPON)->item, kSword);
    EXPECT_TRUE(events.empty());

    Bag({kBread, kWater, kTrap, kBread, kWater});
    EXPECT_TRUE(player->UnEquipItem(ItemType::WEAPON));
    EXPECT_EQ(Worn(ItemType::WEAPON), nullptr);
    EXPECT_EQ(Codes(*player->inventory).back(), kSword);
    EXPECT_EQ(events, (std::vector<std::string>{"inventory", "equipments"}));
}

TEST_F(ScenarioContextItems, FoodAtFullHealthOrStaminaIsRefusedWithThePopupsMessage) {
    Bag({kBread, kWater});
    auto& ability = *player->ability;
    // Both bars are full, so either food is refused: bread is judged by health and water by
    // stamina, each with its own message in the title.
    ability.health = ability.maxHealth = 100;
    ability.stamina = ability.maxStamina = 100;

    EXPECT_FALSE(player->UseItem(Item(kBread, "f0")));
    EXPECT_EQ(PopupTitle(), "[DD5817FF]배불러서 더 먹을수 없어[-]");
    EXPECT_FALSE(player->UseItem(Item(kWater, "f1")));
    EXPECT_EQ(PopupTitle(), "[DD5817FF]목마르지 않아[-]");
    EXPECT_EQ(Codes(*player->inventory), (std::vector<int>{kBread, kWater})) << "nothing consumed";
    EXPECT_EQ(ability.health, 100.f);
}

TEST_F(ScenarioContextItems, EatingEndsAFieldCastFirstThenHealsAndConsumes) {
    Bag({kBread, kWater});
    auto& ability = *player->ability;
    ability.health = 80; // of 100
    // A field cast is running and its overlay is open, which is the state that eating has to end
    // before it heals.
    scene.session->game->gameStatus = GameContext::IngameStatus::FieldCasting;
    scene.Cast(CastingType::HP_CURE);
    const std::string title = PopupTitle();
    // Starts as None, a value the test does not expect, so a health event that never comes cannot
    // pass for the right order. The subscriber notes the status at the moment of healing: Idle
    // there means the cast had already ended.
    GameContext::IngameStatus statusWhenHealed = GameContext::IngameStatus::None;
    scene.session->eventManager->OnUpdateCharacterHealth.Subscribe(
        [&](float, float, float) { statusWhenHealed = scene.session->game->gameStatus; });

    EXPECT_TRUE(player->UseItem(Item(kBread, "f0")));
    EXPECT_EQ(statusWhenHealed, GameContext::IngameStatus::Idle);
    // 80 + 30 would be 110, so the maximum of 100 cuts it.
    EXPECT_EQ(ability.health, 100.f) << "30 of bread, held at the maximum";
    EXPECT_TRUE(scene.casting->IsClosed());
    EXPECT_EQ(Codes(*player->inventory), std::vector<int>{kWater});

    EXPECT_TRUE(player->UseItem(Item(kWater, "f1")));
    EXPECT_EQ(ability.stamina, 70.f) << "50 and the water's 20";
    EXPECT_TRUE(player->inventory->FieldItems.empty());
    EXPECT_EQ(PopupTitle(), title) << "no refusal shook the popup";
}

TEST_F(ScenarioContextItems, AnItemThatIsNeitherWornNorEatenIsLoggedAndLeftAlone) {
    Bag({kTrap});
    std::vector<std::string> errors;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    // The result is true although nothing was used up. False is the answer for a refusal, and this
    // item is not refused but logged as an error and left in the bag.
    EXPECT_TRUE(player->UseItem(Item(kTrap, "f0")));
    EXPECT_EQ(errors, std::vector<std::string>{"[PlayerContext] 소모 아이템이 아닙니다."});
    EXPECT_EQ(Codes(*player->inventory), std::vector<int>{kTrap});
}

TEST_F(ScenarioContextItems, BareHandsCountAsPunchOnlyWhenNothingIsWorn) {
    auto record = std::make_shared<FieldCharacter>();
    record->myWeaponType = WeaponType::NONE;
    // An empty set of equipment, not a missing one. With no weapon kind in the record and nothing
    // worn, the context settles on PUNCH.
    record->equipments.emplace();
    player->UpdateFieldCharacter(record);
    EXPECT_EQ(player->myWeaponType, WeaponType::PUNCH);

    auto armed = std::make_shared<FieldCharacter>();
    armed->myWeaponType = WeaponType::NONE;
    armed->equipments.emplace();
    // The same NONE, but now with a sword in the weapon slot. The replacement by PUNCH must not
    // happen, as the hands are not bare.
    armed->equipments->equips[static_cast<int>(ItemType::WEAPON)] = Item(kSword, "worn");
    player->UpdateFieldCharacter(armed);
    EXPECT_EQ(player->myWeaponType, WeaponType::NONE) << "the record's kind stands";
}

TEST_F(ScenarioContextItems, TheScriptsBonusesAddToTheCharactersAttackAndDefence) {
    std::vector<std::pair<float, float>> shown;
    scene.session->eventManager->OnUpdateBattleAbility.Subscribe(
        [&](float offence, float defence) { shown.emplace_back(offence, defence); });
    auto record = std::make_shared<FieldCharacter>();
    record->CharacterOffence = 10;
    record->CharacterDefence = 5;

    player->SetFieldCharacter(record);
    EXPECT_EQ(player->fieldCharacter, record);
    player->UpdateBattleAbilityOffence(3);
    player->UpdateBattleAbilityDefence(2);
    player->SetFieldCharacter(record);
    player->UpdateBattleAbility();
    // Three entries: 10 + 3 with defence 5, then defence 5 + 2 with the first bonus still on, then
    // the plain 10 and 5. Setting the record clears both bonuses but raises no event itself, which
    // is why UpdateBattleAbility is called for the last entry.
    EXPECT_EQ(shown, (std::vector<std::pair<float, float>>{{13, 5}, {13, 7}, {10, 5}})) << "bonuses reset";
}

} // namespace
