// The battle controller: its set-up guards, the tutorial in front of a
// battle, the card-use gate (provoke, MYSELF, no target), the hand-offs of
// drawn cards by state, the end of a battle, and events it cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "core/Hooks.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/session/scene/ZuPvESceneView.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"
#include "data/tables/ItemData.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/expedition/BattleTurnFixture.h"

namespace {

using Duskwarden::PvE::ZuPvEBattleController;
using Guide = Duskwarden::PvE::ZuUIP_TutorialGuideUI;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvEBattleStateUseCardOrItem;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::battle::BattleTeam;
using dwtest::battle::BattleTurnFixture;
using dwtest::battle::CardList;
using dwtest::battle::CardRow;
using dwtest::battle::E;
using dwtest::battle::O;
using dwtest::battle::RowEffect;
using dwtest::battle::S;
using dwtest::battle::ScreenRecorder;
using dwtest::battle::SkillCard;
using dwtest::battle::Strings;
using dwtest::battle::Unit;
using K = ExpeditionSkillTargetType;
using T = ZuPvETeam::TeamID;
using C = ZuPvETeam::CharacterID;

constexpr ExpeditionSkillSubType kControllerProvoke = 1101;
constexpr ExpeditionSkillSubType kControllerStun = 201;

// Gives the user's side a fixed hand of three cards, all owned by its first unit, and the
// shorthands the tests share. The three card rows are default member initialisers, so they exist
// before SetUp runs and the dealing callback can read them through this.
class BattleControllerTest : public BattleTurnFixture {
public:
    void SetUp() override {
        BattleTurnFixture::SetUp();
        enemy = BattleTeam({10001, 1}, false);
        // Called whenever a hand is dealt, so a test may replace it any time before ToUserTurn.
        // The other side gets an empty list, which leaves the computer without a card to play
        // before the user's turn.
        cards->handFor = [this](T side) {
            if (side != T::BLUE) return CardList{};
            const Unit owner = user->GetCharacter(C::FIRST);
            // The first argument is the number a card has in the hand, not the id of its row:
            // number 1 is row 12, number 2 is row 13, number 3 is row 16. The lookups go by the
            // hand number, while logged errors name the row.
            return CardList{SkillCard(1, owner, strike), SkillCard(2, owner, self), SkillCard(3, owner, team)};
        };
    }
    // The user's turn to play, after the computer has ended its own.
    void ToUserTurn() {
        // An ASSERT in a void helper leaves only the helper. If the turn is never reached, the
        // failure is recorded but the calling test still runs on.
        Start(true);
        // Both conditions are needed: the state says that cards are taken, the turn check says
        // that they are taken from the user's side.
        ASSERT_TRUE(StepUntil([this] { return In(S::UseCardOrItem) && controller->p_battleData()->IsUserTurn(); }));
        Frames(2);
    }
    // An item card is found by its item code here, as its first constructor argument takes the
    // place of the small numbers used for skill cards.
    bool InHand(std::int32_t number) const { return controller->p_battleData()->FindCard(number) != nullptr; }
    Unit B(C slot) const { return user->GetCharacter(slot); }
    Unit R(C slot) const { return enemy->GetCharacter(slot); }

    ExpeditionCardData strike = CardRow(12, K::ENEMY, ZuE_CARD_TYPE::SKILL_COMBAT);
    ExpeditionCardData self = CardRow(13, K::MYSELF, ZuE_CARD_TYPE::SKILL_FIELD);
    ExpeditionCardData team = CardRow(16, K::OUR_TEAM, ZuE_CARD_TYPE::SKILL_FIELD);
};

TEST_F(BattleControllerTest, ABattleNeedsTwoTeamsOfTwoSides) {
    // Either team missing is refused without the same-side message, which is why that message is
    // expected once after three calls and not three times.
    controller->SetBattleTeam(user, nullptr, false);
    controller->SetBattleTeam(nullptr, enemy, false);
    // A second team built with the user's side flag, so both teams carry the same TeamID although
    // they are different objects with different members.
    auto twin = BattleTeam({1}, true);
    controller->SetBattleTeam(user, twin, false);
    Frames(5);
    EXPECT_TRUE(screens.empty());
    // Count is the state reported while no battle is running, so this says that none of the three
    // calls entered a state.
    EXPECT_TRUE(In(S::Count));
    EXPECT_TRUE(controller->p_battleData()->p_listTeam().empty());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Error !!! UserTeamID and EnemyTeamID are the same."), 1);
}

TEST_F(BattleControllerTest, TheBattleTutorialComesFirstOnce) {
    // A player who has not seen the battle's page, the scene's guide, and
    // what the scene is asked to show on it.
    dwtest::CoreRoles().Player().signedInPlayer = [] {
        return std::optional<dw::SignedInPlayer>(dw::SignedInPlayer{1, "Ari"});
    };
    // The guide must exist before the battle starts: the controller asks the scene to show it and
    // then waits for it to be closed.
    pf::SceneObject* guideObject = pf::SceneObject::CreateUI("UIP_Guide");
    Guide::BuildTemplate(*guideObject);
    auto* guide = guideObject->GetComponent<Guide>();
    ASSERT_NE(guide, nullptr);
    Strings toScene;
    ScreenRecorder scene(static_cast<std::int32_t>(O::SCENE), toScene);
    // Added before Start so the request is caught, and removed again below because the recorder is
    // a local of this test.
    ZuPvEScene::AddReceiver(&scene);
    Start(false);
    Frames(5);
    ZuPvEScene::RemoveReceiver(&scene);
    ASSERT_EQ(toScene, (Strings{"SHOW_TUTORIAL_GUIDE_UI"}));
    const std::string* key = scene.messages[0].param.empty() ? nullptr
                                                             : scene.messages[0].param[0].TryValue<std::string>();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*key, "PVE_TUTORIAL_BATTLE");
    EXPECT_TRUE(screens.empty()) << "the battle waits for the guide";
    // Closing the guide is what lets the waiting battle go on. Until then no screen message was
    // sent, afterwards the first state is entered.
    guide->Close();
    Frames(2);
    EXPECT_EQ(States(), (Strings{"Start"}));

    // Without a guide to show (a player who has seen it, a scene without one)
    // the battle starts at once.
    pf::DestroyImmediate(guideObject);
    // The first battle has already filled the list, so without this front() would be a message of
    // that earlier start.
    screens.clear();
    Start(true);
    Frames(2);
    EXPECT_EQ(screens.front(), "BATTLE_ENEMY_UI_CREATE");
    // The role doubles are shared beyond this test, so the signed-in player is taken away again or
    // a later test would find one.
    dwtest::CoreRoles().Player().signedInPlayer = nullptr;
}

// One attempted card use and its outcome. A null toast or error means that none may appear, not
// that it goes unchecked.
struct GateCase {
    const char* name;
    std::int32_t card;
    // Sides and slots instead of units, since the table is built before any fixture has made its
    // teams. The test body turns them into units of its own teams.
    std::vector<std::pair<T, C>> targets;
    bool provoker; // R1 provokes
    bool played;
    const char* toast;
    const char* error;
};

class BattleControllerGateTest : public BattleControllerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(BattleControllerGateTest, DecidesACardUse) {
    const GateCase& c = GetParam();
    // Put on before the battle starts, so the effect has to last through the computer's turn to be
    // there when the card is used.
    if (c.provoker) R(C::SECOND)->AddEffect(RowEffect::Make(70, 8, 0, kControllerProvoke));
    ToUserTurn();
    const auto card = controller->p_battleData()->FindCard(c.card);
    ASSERT_NE(card, nullptr);
    ZuPvEBattleData::UnitList chosen;
    // The order of the case is kept, so a case can name the provoker first and still add another
    // enemy behind it.
    for (const auto& [side, slot] : c.targets) chosen.push_back((side == T::BLUE ? user : enemy)->GetCharacter(slot));
    Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, chosen))});
    Frames(6);
    EXPECT_EQ(skills->played.size(), c.played ? 1u : 0u);
    // Played and still in the hand exclude each other: a played card must have left the hand, a
    // refused one must still be there for another try.
    EXPECT_EQ(InHand(c.card), !c.played);
    EXPECT_EQ(toasts, c.toast ? Strings{c.toast} : Strings{});
    // The sample texts are not loaded: a toast's key is its text, and its
    // look-up is logged.
    Strings battleErrors;
    // rfind with position 0 can match only at the very start, so this is a prefix test. A
    // localization message that is quoted further inside another error would still be kept.
    for (const std::string& e : errors)
        if (e.rfind("[LocalizationDB]", 0) != 0) battleErrors.push_back(e);
    EXPECT_EQ(battleErrors, c.error ? Strings{c.error} : Strings{});
    EXPECT_TRUE(In(S::UseCardOrItem)); // played or not, the turn goes on
}

// The provoker is the second enemy. Aiming at it alone passes, but aiming at it together with the
// first enemy fails, so every chosen target must provoke, not just one. The refusals also differ
// in what they show: provoke gives a toast, a wrong MYSELF target gives nothing, and an enemy card
// on an ally gives only a logged error with row id 12.
const GateCase kGateCases[] = {
    {"AnEnemyWithoutProvokers", 1, {{T::RED, C::FIRST}}, false, true, nullptr, nullptr},
    {"PastAProvokerShowsTheToast", 1, {{T::RED, C::FIRST}}, true, false, "PVE_BATTLE_PROVOKE_TARGET_TM", nullptr},
    {"AtTheProvoker", 1, {{T::RED, C::SECOND}}, true, true, nullptr, nullptr},
    {"AProvokerAndAnotherEnemy", 1, {{T::RED, C::SECOND}, {T::RED, C::FIRST}}, true, false,
     "PVE_BATTLE_PROVOKE_TARGET_TM", nullptr},
    {"MyselfOnItsOwner", 2, {{T::BLUE, C::FIRST}}, false, true, nullptr, nullptr},
    {"MyselfOnAnotherAllyIsDroppedSilently", 2, {{T::BLUE, C::SECOND}}, false, false, nullptr, nullptr},
    {"MyselfOnTwoUnitsIsDroppedSilently", 2, {{T::BLUE, C::FIRST}, {T::BLUE, C::SECOND}}, false, false, nullptr,
     nullptr},
    {"AnEnemyCardOnAnAllyHasNoTarget", 1, {{T::BLUE, C::SECOND}}, false, false, nullptr,
     "[BATTLE LOG] Card target type is none !! = CardID : 12"},
    {"AnOwnTeamCardReachesTheTeamWhereverDropped", 3, {{T::BLUE, C::SECOND}}, false, true, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Gate, BattleControllerGateTest, ::testing::ValuesIn(kGateCases),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST_F(BattleControllerTest, AnAcceptedCardReachesTheSkillEngineWithTheRuleTargets) {
    ToUserTurn();
    const auto card = controller->p_battleData()->FindCard(3);
    // Dropped on the second unit only. The card's rule is OUR_TEAM, so the drop point does not
    // limit the targets and the engine must receive both units.
    Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, B(C::SECOND)))});
    Frames(6);
    // An ASSERT, because the next line indexes the first play and must not run on an empty list.
    ASSERT_EQ(skills->played.size(), 1u);
    EXPECT_EQ(skills->played[0]->p_target(), (ZuPvEBattleData::UnitList{B(C::FIRST), B(C::SECOND)}));
    EXPECT_EQ(Count("BATTLE_CARD_UI_REMOVE"), 1);
    EXPECT_EQ(Count("BATTLE_BATTLE_UI_COMBAT_ACTION"), 0); // a field card plays without the combat show
}

TEST_F(BattleControllerTest, AStunnedUnitUsesItemsButNoSkillCards) {
    B(C::FIRST)->AddEffect(RowEffect::Make(80, 12, 0, kControllerStun));
    Duskwarden::Model::FieldItem bread;
    bread.item = 7001;
    bread.quantity = 1;
    // Replaces the fixture's hand with one skill card and one item card. Both are then used during
    // the same turn, so the stun is the same for both and only the kind of card differs.
    cards->handFor = [&](T side) {
        if (side != T::BLUE) return CardList{};
        return CardList{SkillCard(1, B(C::FIRST), strike), std::make_shared<ZuPvESimpleCardInfo>(7001, bread)};
    };
    ToUserTurn();
    // The turn's start filled the cost to the unit's maximum; enough for both cards.
    B(C::FIRST)->SetActionCost(3);
    const auto skill = controller->p_battleData()->FindCard(1);
    Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(skill, R(C::FIRST)))});
    Frames(6);
    // The cost is covered and the target is a plain enemy, which leaves the stun as the reason for
    // the refusal. The card must stay in the hand.
    EXPECT_TRUE(skills->played.empty());
    EXPECT_TRUE(InHand(1));
    const auto item = controller->p_battleData()->FindCard(7001);
    Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(item, B(C::FIRST)))});
    Frames(6);
    ASSERT_EQ(skills->played.size(), 1u);
    EXPECT_EQ(skills->played[0]->p_target(), (ZuPvEBattleData::UnitList{B(C::FIRST)}));
}

TEST_F(BattleControllerTest, AThrownWeaponCardNeedsNoWeaponOrAThrownOne) {
    using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
    const auto row = [](std::int32_t code, Weapon weapon) {
        ItemData item;
        item.code = code;
        item.itemTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON);
        item.weaponType = weapon;
        item.initialBundleQty = 1;
        return item;
    };
    ItemDB::Model model;
    // The card to use is 8101. The thrown weapon already held is a separate item, 8103, so the
    // accepted case rests on the weapon type and not on holding the same item.
    model.items = {row(8101, Weapon::THROW), row(8102, Weapon::BOW), row(8103, Weapon::THROW)};
    GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    const auto item = [](std::int32_t code) {
        Duskwarden::Model::FieldItem field;
        field.item = code;
        field.quantity = 1;
        return field;
    };
    struct Case {
        const char* name;
        // The code of an item in the table above.
        std::int32_t held; // 0: no weapon
        bool used;
    };
    for (const Case c : {Case{"no weapon", 0, true}, Case{"a bow", 8102, false}, Case{"a thrown weapon", 8103, true}}) {
        SCOPED_TRACE(c.name);
        const Unit thrower = B(C::SECOND);
        // The units live through all rounds of the loop, so the weapon of the round before has to
        // come off first. Otherwise the bow would still be there in the third round.
        thrower->RemoveEquipItem(static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON));
        if (c.held) thrower->EquipFieldItem(item(c.held));
        cards->handFor = [&](T side) {
            return side == T::BLUE ? CardList{std::make_shared<ZuPvESimpleCardInfo>(8101, item(8101))} : CardList{};
        };
        skills->played.clear();
        toasts.clear();
        ToUserTurn();
        // Set after the turn has opened, because the turn's start writes the cost too. With 3 to
        // spend, the cost does not decide the outcome and only the held weapon does.
        thrower->SetActionCost(3);
        const auto card = controller->p_battleData()->FindCard(8101);
        Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, thrower))});
        Frames(6);
        EXPECT_EQ(skills->played.size(), c.used ? 1u : 0u);
        EXPECT_EQ(toasts, c.used ? Strings{} : Strings{"PVE_BATTLE_THROW_CHANGE_FAIL_TM"});
        // Ends this round's battle so that the next ToUserTurn starts a new one with the hand of
        // its own case.
        controller->ClearController();
        Frames(2);
    }
}

TEST_F(BattleControllerTest, FoodCostsNothingWhileTheWearersFoodItemSkillApplies) {
    using Skill = Duskwarden::Model::Skill;
    const std::string table = "<PvEItemSkillData><BAKERS_DOZEN UpdateUIType=\"Main\" /></PvEItemSkillData>";
    // The callback holds the table by reference, so it must not outlive this test; it is unset at
    // the end. Any other asset name is answered as not found.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [&](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "PvEItemSkillData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(table.begin(), table.end());
    };
    ZuPvEItemSkillDB::Instance().Load();
    RegisterExpeditionItemSkills();
    SkillDB::Model skillRows;
    SkillData skillRow;
    skillRow.id = static_cast<std::int32_t>(Skill::BAKERS_DOZEN);
    skillRow.skillId = skillRow.id;
    skillRows.skillData.push_back(skillRow);
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skillRows)));
    const auto row = [](std::int32_t code, Duskwarden::Model::ItemType type, std::int32_t skill) {
        ItemData item;
        item.code = code;
        item.itemTypeCode = static_cast<std::int32_t>(type);
        item.skillId = skill;
        item.initialBundleQty = 1;
        item.properties = {ItemBaseStat(Duskwarden::Model::ItemBaseAbility::ITEM_AP, 10)};
        return item;
    };
    ItemDB::Model model;
    // The food itself carries no skill. The skill sits on the trinket, so wearing or not wearing
    // item 7100 is the one thing that turns the free meal on and off.
    model.items = {row(7001, Duskwarden::Model::ItemType::HEALTH_FOOD, 0),
                   row(7100, Duskwarden::Model::ItemType::TRINKET, static_cast<std::int32_t>(Skill::BAKERS_DOZEN))};
    GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    const auto item = [](std::int32_t code) {
        Duskwarden::Model::FieldItem field;
        field.item = code;
        field.quantity = 1;
        return field;
    };
    // The cost requests the controller gets, beside the controller itself.
    Strings toController;
    ScreenRecorder requests(static_cast<std::int32_t>(O::BATTLE_CONTROLLER), toController);
    ZuPvEScene::AddReceiver(&requests);
    // Picks the cost requests out of everything sent to the controller, which includes the
    // card-use event itself. Parameter 0 is the unit and parameter 1 the amount.
    const auto costsAsked = [&requests] {
        std::vector<std::int32_t> costs;
        for (const auto& m : requests.messages)
            if (m.eventId == static_cast<std::int32_t>(E::BATTLE_CONTROLLER_CONSUME_ACTION_COST))
                costs.push_back(*m.param.at(1).TryValue<std::int32_t>());
        return costs;
    };
    struct Case {
        const char* name;
        bool wearsTheSkill;
        std::int32_t actionCost;
        // Also gives the number of plays expected: one entry means one play, an empty list means
        // that the card was refused.
        std::vector<std::int32_t> paid; // none: not used
    };
    // A free meal still sends a request, for 0, so {0} and {} are different results. With the
    // skill, 0 is paid from 0. Without it, 0 cannot cover the price of 1 and nothing is sent. With
    // 2 in hand, 1 is paid and 1 is left.
    for (const Case& c : {Case{"with the skill and no action cost", true, 0, {0}},
                         Case{"without it and no action cost", false, 0, {}},
                         Case{"without it, paying 1", false, 2, {1}}}) {
        SCOPED_TRACE(c.name);
        const Unit eater = B(C::SECOND);
        eater->RemoveEquipItem(static_cast<std::int32_t>(Duskwarden::Model::ItemType::TRINKET));
        if (c.wearsTheSkill) eater->EquipFieldItem(item(7100));
        cards->handFor = [&](T side) {
            return side == T::BLUE ? CardList{std::make_shared<ZuPvESimpleCardInfo>(7001, item(7001))} : CardList{};
        };
        // Dropped before the turn opens, so requests and plays of the round before are not counted
        // again.
        requests.messages.clear();
        skills->played.clear();
        ToUserTurn();
        eater->SetActionCost(c.actionCost);
        const auto card = controller->p_battleData()->FindCard(7001);
        Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, eater))});
        Frames(6);
        const std::vector<std::int32_t> paid = costsAsked();
        EXPECT_EQ(paid, c.paid);
        // Compares with the amount actually requested, so it shows that the controller took the
        // cost and did not merely receive the request.
        EXPECT_EQ(eater->p_ActionCost(), c.actionCost - (paid.empty() ? 0 : paid[0])) << "the cost is taken";
        EXPECT_EQ(skills->played.size(), c.paid.size());
        controller->ClearController();
        Frames(2);
    }
    ZuPvEScene::RemoveReceiver(&requests);
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
}

TEST_F(BattleControllerTest, ABattleFromTheContinueSaveHoldsItsSidesAndStartsNothing) {
    // Unlike a normal set-up, this only stores the two teams: no state is entered, no screen is
    // told and no cards are drawn.
    controller->SetContinueBattleTeam(user, enemy);
    Frames(5);
    EXPECT_EQ(controller->GetUserTeam(), user);
    EXPECT_EQ(controller->GetEnemyTeam(), enemy);
    EXPECT_TRUE(In(S::Count));
    EXPECT_TRUE(screens.empty());
    EXPECT_EQ(cards->turnStartDraws, 0);
}

TEST_F(BattleControllerTest, ACardItsUnitCannotPayIsNotPlayed) {
    // The last argument is the card's cost. At 4 it is one more than the 3 the unit is given
    // below, the closest case that must fail.
    const ExpeditionCardData dear = CardRow(17, K::ENEMY, ZuE_CARD_TYPE::SKILL_COMBAT, 4);
    cards->handFor = [&](T side) { return side == T::BLUE ? CardList{SkillCard(1, B(C::FIRST), dear)} : CardList{}; };
    ToUserTurn();
    B(C::FIRST)->SetActionCost(3);
    const auto card = controller->p_battleData()->FindCard(1);
    Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, R(C::FIRST)))});
    Frames(6);
    EXPECT_TRUE(skills->played.empty());
    EXPECT_TRUE(InHand(1));
    EXPECT_EQ(Count("BATTLE_CARD_UI_REMOVE"), 0);
    EXPECT_TRUE(In(S::UseCardOrItem)); // the user's turn stays open
}

TEST_F(BattleControllerTest, ATurnEndWhileACardPlaysIsIgnored) {
    // Keeps the card's play open until Finish is called, which holds the battle in CardAction long
    // enough to send a turn end into it.
    skills->holdCards = true;
    ToUserTurn();
    Play(1, R(C::FIRST));
    ASSERT_TRUE(UntilIn(S::CardAction, 20));
    EndTurn(T::BLUE);
    Frames(10);
    EXPECT_TRUE(In(S::CardAction));
    skills->Finish();
    Frames(4);
    // The turn end was dropped, not put off: once the card is done the battle is back at taking
    // cards. A new request is needed, and that one works.
    EXPECT_TRUE(In(S::UseCardOrItem));
    const Strings states = States();
    EXPECT_EQ(std::count(states.begin(), states.end(), "TurnEndCheck"), 1); // only the computer's
    EndTurn(T::BLUE);
    EXPECT_TRUE(UntilIn(S::TurnEndCheck, 10));
}

// A card that reaches the battle after it stopped taking cards, behind a turn
// end asked for in the same frame or while another card plays, is refused:
// the card stays in the hand, the hand is laid out again and nothing more plays.
class BattleControllerLateCardTest : public BattleControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BattleControllerLateCardTest, StaysInTheHand) {
    const bool behindTurnEnd = GetParam();
    skills->holdCards = true;
    ToUserTurn();
    if (behindTurnEnd) {
        // No frame runs between this request and the card below, so both wait together and the
        // turn end comes first.
        EndTurn(T::BLUE);
    } else {
        Play(1, R(C::FIRST));
        ASSERT_TRUE(UntilIn(S::CardAction, 20));
    }
    // The hand may have been laid out already while the turn opened, so the test compares with
    // this count and does not expect a fixed number.
    const int repositions = Count("BATTLE_CARD_UI_REPOSITION");
    const auto card = controller->p_battleData()->FindCard(2);
    ASSERT_NE(card, nullptr);
    // Card 2 on its own owner is a use the gate accepts at other times, so only its lateness can
    // be the cause of the refusal.
    Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, B(C::FIRST)))});
    Frames(6);
    // While another card plays, that card is itself the one recorded play. Behind a turn end there
    // is none.
    EXPECT_EQ(skills->played.size(), behindTurnEnd ? 0u : 1u) << "the late card is not among the plays";
    EXPECT_TRUE(InHand(2));
    EXPECT_GT(Count("BATTLE_CARD_UI_REPOSITION"), repositions);
}

INSTANTIATE_TEST_SUITE_P(LateCard, BattleControllerLateCardTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "BehindTheTurnsEnd" : "WhileAnotherCardPlays";
                         });

TEST_F(BattleControllerTest, ReenteringTheCurrentStateRunsItsStartAgainWithoutLeavingIt) {
    ToUserTurn();
    // Counts the state machine's own log lines for entering the state. A re-entry must add none,
    // while the list of started states below does grow.
    const auto enters = [this] {
        return std::count(lines.begin(), lines.end(), "[ZuStateMachine] Enter [UseCardOrItem]");
    };
    const auto entersBefore = enters();
    const CardList other{SkillCard(9, B(C::SECOND), strike)};
    // The second parameter is itself a parameter list, handed to the state. Its one entry is the
    // card list that becomes the new hand.
    Post(E::BATTLE_CONTROLLER_CHANGE_STATE, {pf::Box(S::UseCardOrItem), pf::Box(ZuPvEBattleController::Params{pf::Box(other)})});
    Frames(3);
    EXPECT_EQ(enters(), entersBefore);
    EXPECT_EQ(controller->p_battleData()->p_listCard(), other);
    auto state = std::dynamic_pointer_cast<ZuPvEBattleStateUseCardOrItem>(controller->GetState(S::UseCardOrItem));
    EXPECT_EQ(state->p_listCard(), other);
    const Strings states = States();
    // The same state twice in a row at the end of the list is the mark of a start that was run
    // again without another state in between.
    EXPECT_EQ(states[states.size() - 1], "UseCardOrItem");
    EXPECT_EQ(states[states.size() - 2], "UseCardOrItem");
}

TEST_F(BattleControllerTest, DrawnCardsReachTheHandOnlyInTheStatesThatPlay) {
    const CardList drawn{SkillCard(21, B(C::FIRST), strike), SkillCard(22, B(C::SECOND), strike)};
    // What the card double returns for a draw. The opening hand still comes from handFor, so the
    // hand changes only when a draw is accepted.
    cards->drawHand = drawn;
    ToUserTurn();
    // In UseCardOrItem a draw becomes the hand and the state's list.
    Post(E::BATTLE_CONTROLLER_CREATE_CARD, {pf::Box(B(C::FIRST)), pf::Box(K::ENEMY), pf::Box(2)});
    Frames(3);
    EXPECT_EQ(controller->p_battleData()->p_listCard(), drawn);
    auto state = std::dynamic_pointer_cast<ZuPvEBattleStateUseCardOrItem>(controller->GetState(S::UseCardOrItem));
    EXPECT_EQ(state->p_listCard(), drawn);
    // A card made for a unit reaches the hand only in PassiveCheck.
    cards->drawHand = CardList{SkillCard(23, B(C::FIRST), strike)};
    // The state here is UseCardOrItem, so the new card 23 is not taken and the hand remains the
    // two cards drawn before.
    controller->CreateTargetCard(B(C::FIRST), 12);
    Frames(3);
    EXPECT_EQ(controller->p_battleData()->p_listCard(), drawn);
    // Outside the playing states a draw changes nothing, but its callback runs.
    Kill(enemy);
    // With the enemy dead, ending the turn leads to End instead of to the other side's turn.
    EndTurn(T::BLUE);
    ASSERT_TRUE(UntilIn(S::End, 10));
    bool called = false;
    // Whoever asked for the draw may be waiting on the callback, so it has to run even when the
    // cards are thrown away.
    controller->CreateCard(B(C::FIRST), K::ENEMY, 1, [&] { called = true; });
    Frames(3);
    EXPECT_TRUE(called);
    EXPECT_EQ(controller->p_battleData()->p_listCard(), drawn);
}

TEST_F(BattleControllerTest, CardsDrawnByTurnStartPassivesOpenTheTurn) {
    const CardList passiveDraw{SkillCard(31, B(C::FIRST), strike)};
    cards->drawHand = passiveDraw;
    struct Case {
        ExpeditionSkillStep at;
        bool reachesTheTurn;
    };
    for (const Case c : {Case{ExpeditionSkillStep::START_MY_TURN, true},
                         Case{ExpeditionSkillStep::INITIAL_START_MY_TURN, false}}) {
        SCOPED_TRACE(static_cast<int>(c.at));
        skills->onPassive = [&](ExpeditionSkillStep step) {
            // Passives run on the computer's turn as well, so the turn check keeps the draw to the
            // user's own turn start.
            if (step == c.at && controller->p_battleData()->IsUserTurn()) controller->CreateTargetCard(B(C::FIRST), 12);
        };
        ToUserTurn();
        auto state = std::dynamic_pointer_cast<ZuPvEBattleStateUseCardOrItem>(controller->GetState(S::UseCardOrItem));
        // A draw at START_MY_TURN replaces the dealt hand: the turn opens with card 31 and card 1
        // is gone. A draw at INITIAL_START_MY_TURN does not last, and the turn opens with the
        // dealt hand, card 1 included.
        EXPECT_EQ(state->p_listCard() == passiveDraw, c.reachesTheTurn);
        EXPECT_EQ(controller->p_battleData()->FindCard(1) != nullptr, !c.reachesTheTurn);
        controller->ClearController();
        Frames(2);
    }
}

TEST_F(BattleControllerTest, TheResultScreensConfirmEndsAndClearsTheBattle) {
    // Writes into the same list as the screens' messages, so the expectation below can check the
    // order between the scene and the battle's screens.
    auto sceneRecorder = std::make_unique<ScreenRecorder>(static_cast<std::int32_t>(O::SCENE), screens);
    ZuPvEScene::AddReceiver(sceneRecorder.get());
    ToUserTurn();
    Kill(enemy);
    EndTurn(T::BLUE);
    ASSERT_TRUE(UntilIn(S::End, 10));
    Frames(2);
    screens.clear();
    // The finish reports the result to the scene and the initialise then empties the battle. The
    // scene's message carries both teams, so it has to go out while they are still held.
    Post(E::BATTLE_CONTROLLER_FINISH_BATTLE);
    Post(E::BATTLE_CONTROLLER_INITIALIZE);
    Frames(3);
    // Closing the battle fills the user's units' action cost again.
    EXPECT_EQ(screens, (Strings{"SEARCH_END_BATTLE", "BATTLE_BATTLE_UI_UPDATE_ACTION_COST",
                                "BATTLE_BATTLE_UI_UPDATE_ACTION_COST", "BATTLE_BATTLE_UI_INITIALIZE"}));
    // The recorder's own messages were not cleared above, so index 0 also shows that the scene was
    // sent nothing earlier in the battle.
    const auto& ended = sceneRecorder->messages.at(0);
    EXPECT_EQ(ended.param.at(0).TryObject<ZuPvETeam>(), user);
    EXPECT_EQ(ended.param.at(1).TryObject<ZuPvETeam>(), enemy);
    EXPECT_TRUE(controller->p_battleData()->p_listTeam().empty());
    EXPECT_EQ(controller->p_battleData()->p_curTurnCount(), 0);
    ZuPvEScene::RemoveReceiver(sceneRecorder.get());
}

// A state asked for after the battle has ended (a delayed job, a late
// turn end) finds the battle finished but does not end it a second time:
// the result would open twice.
TEST_F(BattleControllerTest, AFinishedBattleEndsOnce) {
    ToUserTurn();
    Kill(enemy);
    EndTurn(T::BLUE);
    ASSERT_TRUE(UntilIn(S::End, 10));
    Frames(2);
    for (const S late : {S::TurnEndCheck, S::TurnChange}) {
        // Asks the controller directly instead of posting an event, as a delayed job would, so no
        // event handler stands in front of the check.
        controller->ChangeState(late, {});
        Frames(2);
    }
    EXPECT_TRUE(In(S::End));
    // Nothing was cleared since the battle began, so these counts cover the real end and both late
    // requests.
    EXPECT_EQ(Count("BATTLE_BATTLE_UI_CHANGE_STATE:End"), 1);
    EXPECT_EQ(Count("BATTLE_BATTLE_UI_OPEN_RESULT_UI"), 1);
}

// The headless view shows the battle's turn while one is on; a cleared
// battle shows none.
TEST_F(BattleControllerTest, TheViewShowsTheTurnOfTheBattleOnHand) {
    // Describes the run anew at each call, so the same lambda serves before, during and after the
    // battle.
    const auto view = [] { return Duskwarden::PvE::DescribeExpeditionRun(ZuPvEScene::p_sGameManager()); };
    EXPECT_EQ(view().find(" turn="), std::string::npos) << view();
    ToUserTurn();
    const std::int32_t turn = controller->p_battleData()->p_curTurnCount();
    EXPECT_GE(turn, 2) << "the computer's turn, then the player's";
    // After the team, before the bag (the run's own team is not set here).
    EXPECT_NE(view().find(" team=- turn=" + std::to_string(turn) + " bag=["), std::string::npos) << view();
    Kill(enemy);
    EndTurn(T::BLUE);
    ASSERT_TRUE(UntilIn(S::End, 10));
    Post(E::BATTLE_CONTROLLER_FINISH_BATTLE);
    Post(E::BATTLE_CONTROLLER_INITIALIZE);
    Frames(3);
    EXPECT_EQ(view().find(" turn="), std::string::npos) << view();
}

TEST_F(BattleControllerTest, AutoPlayHandsTheCurrentSideToItsAI) {
    ToUserTurn();
    EXPECT_FALSE(user->p_isAI);
    aiStates.clear();
    // The id carried is not read: the side whose turn it is goes to auto play.
    Post(E::BATTLE_CONTROLLER_SET_AI, {pf::Box(T::RED), pf::Box(true)});
    Frames(2);
    EXPECT_TRUE(user->p_isAI);
    // Exactly one entry since the clear: switching to auto play passes the current state to the AI
    // at once, without waiting for the next state change.
    EXPECT_EQ(aiStates, (std::vector<std::int32_t>{1})); // UseCardOrItem for the user's side
    EndTurn(T::BLUE);
    ASSERT_TRUE(UntilIn(S::TurnEndCheck, 10));
    EXPECT_EQ(aiStates.back(), 0); // Wait at every other state
}

TEST_F(BattleControllerTest, EventsItCannotUseDoNothing) {
    ToUserTurn();
    // The turn's battle log names the units, which this suite's empty text
    // table does not hold.
    errors.clear();
    const Strings before = States();
    // The events below carry a wrong type, too few parameters or none at all. Each must be dropped
    // before it touches the battle; a string that spells a side or a state is not converted into
    // one.
    Post(E::BATTLE_CONTROLLER_TURN_END, {pf::Box(std::string("BLUE"))});
    Post(E::BATTLE_CONTROLLER_CHANGE_STATE, {pf::Box(std::string("End"))});
    Post(E::BATTLE_CONTROLLER_CHANGE_STATE);
    Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(5)});
    Post(E::BATTLE_CONTROLLER_USE_CARD);
    Post(E::BATTLE_CONTROLLER_CREATE_CARD, {pf::Box(3)});
    Post(E::BATTLE_CONTROLLER_REMOVE_CARD, {pf::Box(T::BLUE)});
    Post(E::BATTLE_CONTROLLER_SET_ITEM_CARD, {pf::Box(1)});
    ZuPvEScene::RegistEvent(4242, 20100, 20000);
    Frames(4);
    // The full list of states is compared, not only the current one, so a state that was left and
    // entered again would show up too.
    EXPECT_EQ(States(), before);
    EXPECT_TRUE(In(S::UseCardOrItem));
    EXPECT_TRUE(InHand(1));
    EXPECT_EQ(errors, Strings{});
}

TEST_F(BattleControllerTest, TheActionsEventsAreAppliedWithoutAnyRegistration) {
    ToUserTurn();
    const Unit target = R(C::FIRST);
    const Unit spender = B(C::FIRST);
    const float hp = target->p_CurHP();
    spender->SetActionCost(3);
    // Cleared after SetActionCost, so the single cost update counted below can only come from the
    // consume event.
    screens.clear();
    Post(E::BATTLE_CONTROLLER_ACTION_DAMAGE,
         {pf::Box(Duskwarden::PvE::ZuPvEDamageData(spender, target, 10, Duskwarden::PvE::ZuE_DAMAGE_TYPE::DEBUFF))});
    Post(E::BATTLE_CONTROLLER_CONSUME_ACTION_COST, {pf::Box(spender), pf::Box(2)});
    Frames(2);
    // Only a loss is checked, not its size, so the test does not depend on how the 10 is turned
    // into damage. The cost is exact: 3 less 2 leaves 1.
    EXPECT_LT(target->p_CurHP(), hp);
    EXPECT_EQ(spender->p_ActionCost(), 1);
    EXPECT_EQ(Count("BATTLE_BATTLE_UI_UPDATE_ACTION_COST"), 1);
}

} // namespace
