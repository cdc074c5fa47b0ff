// The battle states at the end of a battle (who wins when, what the screens
// and the result messages get) and the order of the turn start's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "tests/expedition/BattleTurnFixture.h"

namespace {

using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::battle::BattleTeam;
using dwtest::battle::BattleTurnFixture;
using dwtest::battle::E;
using dwtest::battle::O;
using dwtest::battle::RowEffect;
using dwtest::battle::S;
using dwtest::battle::ScreenRecorder;
using dwtest::battle::Strings;
using dwtest::battle::Unit;
using T = ZuPvETeam::TeamID;
using C = ZuPvETeam::CharacterID;

// Plays battles on the shared fixture up to a chosen point and compares what the controller sent
// to the recorded receivers. For the endings, ToUserTurn brings the battle to the user's card
// phase and empties the record, the test makes units fall and posts the turn end, and the outcome
// is read from the End state's parameter and the recorded lines. A table of cases covers who wins,
// and single tests cover the order, receivers and contents of the messages. The last two tests
// start the battle directly, because they watch its opening.
constexpr ExpeditionSkillGroupId kStatesPlayDead = 39;

// Inherits publicly so that the fall functions outside the class can reach both teams through a
// reference to the test.
class BattleStatesTest : public BattleTurnFixture {
public:
    void ToUserTurn() {
        Start(true);
        // The state alone is not enough: the computer starts and passes through UseCardOrItem too,
        // before its scripted opponent ends the turn.
        ASSERT_TRUE(StepUntil([this] { return In(S::UseCardOrItem) && controller->p_battleData()->IsUserTurn(); }));
        // The bus delivers once per fixed step, so two more frames let messages already under way
        // arrive before the record is emptied. Only the shared lines are cleared; each recorder's
        // own messages still reach back to the start.
        Frames(2);
        screens.clear();
    }
    // The End state's first parameter: whether the user won.
    std::optional<bool> UserWon() const {
        const auto& param = controller->p_battleData()->p_curParam();
        // None covers another state, a missing parameter and a first parameter that is not a bool,
        // so a case that expects a winner demands both End and a proper result.
        if (!In(S::End) || param.empty()) return std::nullopt;
        const bool* win = param[0].TryValue<bool>();
        return win ? std::optional<bool>(*win) : std::nullopt;
    }
};

struct EndCase {
    const char* name;
    // The order sets the slots: in {10001, 7} the unit of class 7 is C::SECOND.
    std::vector<std::int32_t> enemyClasses;
    std::function<void(BattleStatesTest&)> fall; // who falls before the user's turn end
    std::optional<bool> userWins;                 // none: the battle goes on
    Strings screens;                              // after the turn end, less the state changes
    bool itemDataReset = false;                   // the user's worn item forgets its battle counts
};

constexpr std::int32_t kStatesWornBlade = 7101;

class BattleStatesEndTest : public BattleStatesTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BattleStatesEndTest, EndsWhenASideFalls) {
    const EndCase& c = GetParam();
    // Has to happen before the battle starts, since Start gives the team its scripted AI and hands
    // it to the controller.
    enemy = BattleTeam(c.enemyClasses, false);
    // A worn blade whose stat is an item effect, with counts of this battle.
    ItemDB::Model items;
    ItemData bladeRow;
    bladeRow.code = kStatesWornBlade;
    bladeRow.itemTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON);
    bladeRow.properties = {ItemBaseStat(Duskwarden::Model::ItemBaseAbility::CHR_AP, 10)};
    items.items = {bladeRow};
    GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
    const Unit wearer = user->GetCharacters().front();
    Duskwarden::Model::FieldItem blade;
    blade.item = kStatesWornBlade;
    blade.quantity = 1;
    blade.fieldItemCode = "worn-blade";
    wearer->EquipFieldItem(blade);
    // Guards the setup: the counts below are meant to belong to an item that really gives an equip
    // effect.
    ASSERT_FALSE(wearer->GetEquipEffectList(*wearer->FindFieldItem(kStatesWornBlade)).empty());
    // Non-zero values make a reset visible. They are set before the battle starts, so the cases
    // without a reset also show that starting and playing turns leaves them alone.
    wearer->FindFieldItem(kStatesWornBlade)->p_pveItemSkillData().useCardCount = 3;
    wearer->FindFieldItem(kStatesWornBlade)->p_pveItemSkillData().cumulativeDamage = 40;
    ToUserTurn();
    // A fall only sets HP to 0; the battle is judged after the turn end, so the order of these two
    // calls matters.
    c.fall(*this);
    EndTurn(T::BLUE);
    if (c.userWins) {
        Frames(6);
    } else {
        // The turn passes to the computer.
        EXPECT_TRUE(UntilIn(S::TurnChange, 20));
        Frames(2);
    }
    EXPECT_EQ(UserWon(), c.userWins);
    Strings events;
    // State changes are dropped by their prefix, whatever state name follows it, so the table
    // lists only popups, result messages and turn changes.
    for (const std::string& line : screens)
        if (line.rfind("BATTLE_BATTLE_UI_CHANGE_STATE", 0) != 0) events.push_back(line);
    EXPECT_EQ(events, c.screens);
    const Duskwarden::Model::ZuPvEItemSkillData& counts = wearer->FindFieldItem(kStatesWornBlade)->p_pveItemSkillData();
    EXPECT_EQ(counts.useCardCount, c.itemDataReset ? 0 : 3);
    EXPECT_FLOAT_EQ(counts.cumulativeDamage, c.itemDataReset ? 0.f : 40.f);
    // The item table is global and would otherwise stay in place for later tests.
    GameDB::set_item(nullptr);
}

void KillEnemies(BattleStatesTest& t) { BattleTurnFixture::Kill(t.enemy); }
void KillUsers(BattleStatesTest& t) { BattleTurnFixture::Kill(t.user); }
void KillBoth(BattleStatesTest& t) {
    BattleTurnFixture::Kill(t.enemy);
    BattleTurnFixture::Kill(t.user);
}
// The effect is added before the units fall, so it is in place when the turn end is judged. The
// slots are captured by value because the returned function runs long after this call has ended.
std::function<void(BattleStatesTest&)> KillEnemiesPlayingDead(std::vector<C> slots) {
    return [slots](BattleStatesTest& t) {
        for (const C slot : slots)
            t.enemy->GetCharacter(slot)->AddEffect(RowEffect::Make(90, kStatesPlayDead, 0, 0));
        BattleTurnFixture::Kill(t.enemy);
    };
}

const Strings kResultPopup = {"ALL_CLOSE_POPUP", "BATTLE_BATTLE_UI_OPEN_RESULT_UI"};
// Also used for the loss: a recorded line holds the event's name but not its receiver, so the win
// and loss messages read the same here. The test on the loss screen tells the receivers apart.
const Strings kWinMessage = {"ALL_CLOSE_POPUP", "SHOW_GAME_RESULT_UI_MESSAGE"};

// A unit of class 7 or 30007 at 0 HP without the play-dead effect keeps its side in the battle,
// even when the user's units have all fallen too. With the effect on the second slot, {10001, 7}
// counts as beaten. If both sides are beaten, the user wins. The worn item's counts are reset only
// in the cases that open the result popup, not after the boss win or the loss.
const EndCase kEndCases[] = {
    {"NoSideFallsTheTurnGoesOn", {10001}, [](BattleStatesTest&) {}, std::nullopt, {"BATTLE_BATTLE_UI_CHANGE_TURN"}},
    {"TheEnemiesFallThePopupOpens", {10001, 1}, KillEnemies, true, kResultPopup, true},
    {"TheUsersFallTheLossMessage", {10001}, KillUsers, false, kWinMessage},
    {"BothSidesFallTheUserWins", {10001}, KillBoth, true, kResultPopup, true},
    {"ABossFallsTheWinMessage", {10001, 30001}, KillEnemies, true, kWinMessage},
    {"AFallenJennyNotPlayingDeadFightsOn", {10001, 7}, KillEnemies, std::nullopt, {"BATTLE_BATTLE_UI_CHANGE_TURN"}},
    {"AFallenBossJennyNotPlayingDeadFightsOn", {30007}, KillEnemies, std::nullopt, {"BATTLE_BATTLE_UI_CHANGE_TURN"}},
    {"AJennyPlayingDeadEndsIt", {10001, 7}, KillEnemiesPlayingDead({C::SECOND}), true, kResultPopup, true},
    {"BothSidesFallWithAJennyStandingTheBattleGoesOn", {7}, KillBoth, std::nullopt, {"BATTLE_BATTLE_UI_CHANGE_TURN"}},
};

// GoogleTest builds the test names from these, so each case name must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(End, BattleStatesEndTest, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(BattleStatesTest, TheResultReachesItsScreenBeforeTheChangeToEnd) {
    ToUserTurn();
    Kill(enemy);
    EndTurn(T::BLUE);
    Frames(6);
    EXPECT_EQ(screens, (Strings{"ALL_CLOSE_POPUP", "BATTLE_BATTLE_UI_OPEN_RESULT_UI", "BATTLE_BATTLE_UI_CHANGE_STATE:End"}));
    // Recorder 0 listens on BATTLE_BATTLE_UI, the first id in the fixture's list. Its last message
    // is the change to End, held here as popup; the result that opens the screen is the one before
    // it.
    const auto& popup = recorders[0]->messages.back();
    ASSERT_EQ(popup.eventId, static_cast<std::int32_t>(E::BATTLE_BATTLE_UI_CHANGE_STATE));
    const auto* opened = &recorders[0]->messages[recorders[0]->messages.size() - 2];
    ASSERT_EQ(opened->eventId, static_cast<std::int32_t>(E::BATTLE_BATTLE_UI_OPEN_RESULT_UI));
    // Units are shared pointers, so equality means the very same unit objects in the same order,
    // not units with equal values.
    EXPECT_EQ(*opened->param.at(0).TryValue<std::vector<Unit>>(), user->GetCharacters());
    EXPECT_EQ(*opened->param.at(1).TryValue<std::vector<Unit>>(), enemy->GetCharacters());
}

TEST_F(BattleStatesTest, TheLossMessageGoesToTheLossScreenAndTheWinToTheWinScreen) {
    ToUserTurn();
    Kill(user);
    EndTurn(T::BLUE);
    Frames(6);
    // The indexes follow the fixture's id list, so an id inserted earlier there would shift both.
    // The messages are never cleared, which makes this the only one since the battle began.
    ASSERT_EQ(recorders[5]->messages.size(), 1u); // GAME_RESULT_UI_MESSAGE_LOSE
    EXPECT_TRUE(recorders[4]->messages.empty());  // GAME_RESULT_UI_MESSAGE_WIN
}

TEST_F(BattleStatesTest, TheStartHandsTheCardMakerTheBagsBattleItems) {
    const auto row = [](std::int32_t code, Duskwarden::Model::ItemType type) {
        ItemData item;
        item.code = code;
        item.itemTypeCode = static_cast<std::int32_t>(type);
        return item;
    };
    ItemDB::Model model;
    model.items = {row(7001, Duskwarden::Model::ItemType::HEALTH_FOOD),
                   row(7002, Duskwarden::Model::ItemType::TRINKET)};
    GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // The trinket goes in first, which puts the food at index 1 of the bag.
    for (const std::int32_t code : {7002, 7001}) {
        Duskwarden::Model::FieldItem item;
        item.item = code;
        item.quantity = 2;
        run->p_Bag.FieldItems.push_back(item);
    }
    ScreenRecorder cardMaker(static_cast<std::int32_t>(O::BATTLE_CARD_CONTROLLER), screens);
    // Registered before the start, or the message would be missed.
    ZuPvEScene::AddReceiver(&cardMaker);
    Start(true);
    Frames(2);
    ASSERT_EQ(cardMaker.messages.size(), 1u);
    const auto& items = cardMaker.messages[0].param.at(0).TryValue<std::vector<Duskwarden::Model::FieldItem*>>();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 1u); // the food, not the trinket
    // The list points into the bag's own vector instead of holding copies, so the addresses hold
    // only while that vector does not grow.
    EXPECT_EQ(items->at(0), &run->p_Bag.FieldItems[1]);
    EXPECT_EQ(*cardMaker.messages[0].param.at(1).TryValue<bool>(), true);
    // The recorder is a local variable, so the scene must let go of it before the test returns.
    ZuPvEScene::RemoveReceiver(&cardMaker);
}

TEST_F(BattleStatesTest, ATurnStartCountsEffectsDownBeforeItsPassives) {
    // The computer's side starts: its unit's action cost is spent, and an
    // effect it laid on the user's unit counts down in its turns.
    const Unit giver = enemy->GetCharacters().front();
    const Unit holder = user->GetCharacters().front();
    ExpeditionSkillData row;
    row.expeditionSkillId = 90;
    row.skillGroupId = 40;
    row.duration = 3;
    const auto laid = std::make_shared<RowEffect>(row);
    laid->Initialize(Duskwarden::PvE::ZuPvESkillEffectSimpleData(giver, holder, row));
    holder->AddEffect(laid);
    // A cost below zero marks the point before the refill, which the recorded lines show as
    // "spent".
    giver->SetActionCost(-1);
    Strings order;
    // Each passive step notes the turns left and the action cost at the moment it runs, which
    // places the countdown and the refill between the steps.
    skills->onPassive = [&](ExpeditionSkillStep step) {
        order.push_back("passive " + std::to_string(static_cast<int>(step)) + " turns " +
                        std::to_string(laid->p_turnCount()) + (giver->p_ActionCost() < 0 ? " spent" : " full"));
    };
    Start(true);
    // Stops in the computer's own first turn, so the list holds the steps of a single turn start.
    ASSERT_TRUE(UntilIn(S::UseCardOrItem));
    // Step 10 still sees 3 turns; the countdown to 2 comes before step 1001, and the action cost
    // is refilled between 1003 and 1002.
    EXPECT_EQ(order, (Strings{"passive 10 turns 3 spent", "passive 1001 turns 2 spent", "passive 1003 turns 2 spent",
                              "passive 1002 turns 2 full", "passive 1004 turns 2 full"}));
}

} // namespace
