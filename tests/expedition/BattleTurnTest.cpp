// The turn cycle as the run plays it: seeded battles driven by a script of
// card uses and turn ends for each side (the computer's through its AI
// slot), read back as the states the screens were told of, the turn count,
// the passive steps run and the screens' events in order.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "expedition/battle/ExpeditionBattleRegistration.h"
#include "expedition/battle/ai/ZuAIController.h"
#include "tests/expedition/BattleTurnFixture.h"

namespace {

using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::battle::BattleTeam;
using dwtest::battle::BattleTurnFixture;
using dwtest::battle::CardList;
using dwtest::battle::CardRow;
using dwtest::battle::E;
using dwtest::battle::O;
using dwtest::battle::S;
using dwtest::battle::SkillCard;
using dwtest::battle::Strings;
using dwtest::battle::Team;
using dwtest::battle::Unit;
using K = ExpeditionSkillTargetType;
using T = ZuPvETeam::TeamID;
using C = ZuPvETeam::CharacterID;

// Two scripts drive a battle through one helper, Next. The computer's script is taken from
// whenever its AI slot is asked to act, the user's whenever RunScripts meets a new UseCardOrItem
// state in the user's turn. A script that is asked while empty ends the run, so a test lists just
// the actions it cares about and the battle halts at the turn that has none left.
class BattleTurnTest : public BattleTurnFixture {
public:
    using Action = std::function<void(BattleTurnTest&)>;

    void SetUp() override {
        // The base comes first, because the lines below write into the card double and the AI slot
        // that the fixture provides.
        BattleTurnFixture::SetUp();
        // Each side holds one combat card of its first unit, aimed at an enemy.
        // The user's hand is card 1 of B0, the computer's cards 2 and 3 of R0.
        cards->handFor = [this](T side) {
            // The lambda keeps `this` and looks up the units when a hand is dealt, so the teams
            // may be made after SetUp. A test may also replace handFor before it calls Start.
            if (side == T::BLUE) return CardList{SkillCard(1, user->GetCharacter(C::FIRST), combat)};
            const Unit owner = enemy->GetCharacter(C::FIRST);
            return CardList{SkillCard(2, owner, combat), SkillCard(3, owner, combat)};
        };
        // The team passed in is ignored, since a scripted action already names its side and slot.
        opponent = [this](ZuPvETeam&) { Next(enemyScript); };
    }

    // Runs the next action of a script, or marks the run as done when none is left. In the second
    // case nothing is posted, so the battle stays in that side's turn and can be read there.
    void Next(std::deque<Action>& script) {
        if (script.empty()) {
            scriptDone = true;
            return;
        }
        // The action is moved out and popped before it runs, so the queue already stands at the
        // following action should the call lead back into Next.
        Action action = std::move(script.front());
        script.pop_front();
        action(*this);
    }
    // Frames until a side's script has run out at its turn to play, or End.
    void RunScripts() {
        // Index of the first recorded state not yet looked at. It lives outside the lambda, so a
        // UseCardOrItem that lasts many frames takes one action, not one per frame. A card play
        // that returns to UseCardOrItem adds a new entry and so takes the next action.
        std::size_t seen = 0;
        // A failed ASSERT leaves RunScripts but not the test that called it, so the expectations
        // after the call still report what state the battle had reached.
        ASSERT_TRUE(StepUntil([&] {
            const Strings states = States();
            // The computer's UseCardOrItem entries are passed over here, because its own script is
            // served through the AI slot. States is a growing history, so a frame that adds
            // several entries has each of them examined.
            for (; seen < states.size(); ++seen)
                if (states[seen] == "UseCardOrItem" && controller->p_battleData()->IsUserTurn()) Next(userScript);
            return scriptDone || In(S::End);
        }));
        Frames(2); // what the last step posted is delivered
    }

    // The side is copied into the action, which lets the static case table below hold it before a
    // fixture exists.
    static Action EndsTurn(T side) {
        return [side](BattleTurnTest&) { EndTurn(side); };
    }
    // Card `number` of the hand on the unit in `slot` of `side`.
    static Action Plays(std::int32_t number, T side, C slot) {
        // The unit is looked up when the action runs, not when it is made: the table is built
        // before there are teams, and each test has teams of its own.
        return [number, side, slot](BattleTurnTest& t) {
            t.Play(number, (side == T::BLUE ? t.user : t.enemy)->GetCharacter(slot));
        };
    }

    // Used by the default hands of both sides, and by the last test as row 12 of the card table.
    ExpeditionCardData combat = CardRow(12, K::ENEMY, ZuE_CARD_TYPE::SKILL_COMBAT);
    std::deque<Action> userScript;
    std::deque<Action> enemyScript;
    // Raised by whichever side first finds its script empty. GoogleTest makes a new fixture object
    // for each test, so it needs no reset.
    bool scriptDone = false;
};

// The states of a turn up to the point where its side may act. A passive check follows both the
// start check and the init. Defined above kScripts, since objects of one source file are
// initialised in the order they stand and the table copies these.
const Strings kTurnStart = {"TurnStartCheck", "PassiveCheck", "TurnInit", "PassiveCheck", "UseCardOrItem"};
// The states from a requested turn end to the change of side. The next entry in the history is
// then the TurnStartCheck of the other side.
const Strings kTurnEnd = {"TurnEndCheck", "PassiveCheck", "TurnEnd", "PassiveCheck", "TurnChange"};

// Appends the parts in order and keeps repeats, so a history can be written turn by turn.
Strings Join(std::initializer_list<Strings> parts) {
    Strings out;
    for (const Strings& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One battle: what each side does and the complete record it must leave. The states, turn count
// and passive steps are compared whole, so a surplus state or step fails a case just as a missing
// one does.
struct ScriptCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // True throughout the table, which fixes the computer as first to move and keeps the expected
    // history free of the random choice of side.
    bool ambush;
    std::vector<std::function<void(BattleTurnTest&)>> user;
    std::vector<std::function<void(BattleTurnTest&)>> enemy;
    bool killOnPlay; // a played card fells its targets
    Strings states;
    // Turns of both sides counted together, starting at 1: computer, user, computer, user gives 4.
    std::int32_t turns;
    // Numbers of the passive steps in the order they were run, over the entire battle.
    std::vector<std::int32_t> passives;
};

std::vector<std::int32_t> Steps(std::initializer_list<std::vector<std::int32_t>> parts) {
    std::vector<std::int32_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// The four steps of kNextTurn with step 10 before them, which belongs to the PassiveCheck straight
// after Start and so comes once in a battle.
const std::vector<std::int32_t> kFirstTurn = {10, 1001, 1003, 1002, 1004};
// Run between a turn end and the next turn start. A battle that moves from turn 1 to turn 2
// therefore records 5 + 2 + 4 = 11 steps.
const std::vector<std::int32_t> kEndSteps = {1009, 1010};
const std::vector<std::int32_t> kNextTurn = {1001, 1003, 1002, 1004};

using A = BattleTurnTest;
// The user's card played while the computer's turn runs, the user's turn
// end out of turn, then the computer's own turn end.
void OutOfTurn(BattleTurnTest& t) {
    const auto card = SkillCard(1, t.user->GetCharacter(C::FIRST), t.combat);
    // Posted straight to the controller, so the play reaches it although it is not the user's
    // turn.
    BattleTurnFixture::Post(E::BATTLE_CONTROLLER_USE_CARD,
                            {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, t.enemy->GetCharacter(C::FIRST)))});
    // Both user messages go out ahead of the computer's own turn end. Had they been taken, the
    // history would show a CardAction or a further turn change, but the case expects the same
    // record as a lone computer turn end.
    BattleTurnFixture::EndTurn(T::BLUE);
    BattleTurnFixture::EndTurn(T::RED);
}

// In the second case the computer ends turn 1, the user plays and ends turn 2, the computer plays
// and ends turn 3, and the user's empty script stops the run in turn 4. Where a side is felled,
// the history goes from CardAction straight to End, with no turn-end states and no steps 1009 and
// 1010. The fourth case needs two plays: after the first a user unit still stands, so the battle
// returns to UseCardOrItem and the AI slot is asked again in the same turn.
const ScriptCase kScripts[] = {
    {"AnAmbushGivesTheComputerTheFirstTurn", true, {}, {A::EndsTurn(T::RED)}, false,
     Join({{"Start", "PassiveCheck"}, kTurnStart, kTurnEnd, kTurnStart}), 2, Steps({kFirstTurn, kEndSteps, kNextTurn})},
    {"CardsAndTurnEndsAlternate", true, {A::Plays(1, T::RED, C::FIRST), A::EndsTurn(T::BLUE)},
     {A::EndsTurn(T::RED), A::Plays(2, T::BLUE, C::SECOND), A::EndsTurn(T::RED)}, false,
     Join({{"Start", "PassiveCheck"}, kTurnStart, kTurnEnd, kTurnStart, {"CardAction", "UseCardOrItem"}, kTurnEnd,
           kTurnStart, {"CardAction", "UseCardOrItem"}, kTurnEnd, kTurnStart}),
     4, Steps({kFirstTurn, kEndSteps, kNextTurn, kEndSteps, kNextTurn, kEndSteps, kNextTurn})},
    {"TheUsersCardFellsTheOnlyEnemy", true, {A::Plays(1, T::RED, C::FIRST)}, {A::EndsTurn(T::RED)}, true,
     Join({{"Start", "PassiveCheck"}, kTurnStart, kTurnEnd, kTurnStart, {"CardAction", "End"}}), 2,
     Steps({kFirstTurn, kEndSteps, kNextTurn})},
    {"TheComputerFellsBothUserUnitsOneByOne", true, {},
     {A::Plays(2, T::BLUE, C::FIRST), A::Plays(3, T::BLUE, C::SECOND)}, true,
     Join({{"Start", "PassiveCheck"}, kTurnStart, {"CardAction", "UseCardOrItem", "CardAction", "End"}}), 1,
     kFirstTurn},
    {"PlaysAndTurnEndsOutOfTurnAreNotTaken", true, {}, {OutOfTurn}, false,
     Join({{"Start", "PassiveCheck"}, kTurnStart, kTurnEnd, kTurnStart}), 2, Steps({kFirstTurn, kEndSteps, kNextTurn})},
};

class BattleTurnScriptTest : public BattleTurnTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(BattleTurnScriptTest, MakesItsTurns) {
    const ScriptCase& c = GetParam();
    // Copied into queues, because Next consumes what it runs and the table is constant.
    userScript.assign(c.user.begin(), c.user.end());
    enemyScript.assign(c.enemy.begin(), c.enemy.end());
    if (c.killOnPlay)
        skills->onPlay = [](ZuPvESimpleUseCardInfo& use) {
            // Setting the points to zero as the card plays is what lets the case reach End. The
            // other cases leave the hook unset.
            for (const auto& target : use.p_target()) target->SetHP(0);
        };
    Start(c.ambush);
    RunScripts();
    EXPECT_EQ(States(), c.states);
    EXPECT_EQ(controller->p_battleData()->p_curTurnCount(), c.turns);
    EXPECT_EQ(skills->steps, c.passives);
}

INSTANTIATE_TEST_SUITE_P(Scripts, BattleTurnScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

// Compares the complete event list, so an extra event fails too. The run stops at the second
// UseCardOrItem of the user's turn, where its one-action script is empty.
TEST_F(BattleTurnTest, TheScreensHearOfEachStepInOrder) {
    enemyScript = {EndsTurn(T::RED)};
    userScript = {Plays(1, T::RED, C::FIRST)};
    Start(true);
    RunScripts();
    const Strings expected = Join({
        {"BATTLE_ENEMY_UI_CREATE", "BATTLE_BATTLE_UI_CHANGE_STATE:Start", "BATTLE_BATTLE_UI_CHANGE_TURN",
         "BATTLE_BATTLE_UI_CHANGE_STATE:PassiveCheck", "BATTLE_BATTLE_UI_CHANGE_STATE:TurnStartCheck",
         "BATTLE_BATTLE_UI_CHANGE_STATE:PassiveCheck", "BATTLE_BATTLE_UI_CHANGE_STATE:TurnInit",
         // its one unit's action cost filled
         "BATTLE_BATTLE_UI_UPDATE_ACTION_COST", "BATTLE_BATTLE_UI_CHANGE_STATE:PassiveCheck",
         "BATTLE_BATTLE_UI_CHANGE_STATE:UseCardOrItem",
         // the computer ends its turn
         "BATTLE_BATTLE_UI_CHANGE_STATE:TurnEndCheck", "BATTLE_BATTLE_UI_CHANGE_STATE:PassiveCheck",
         "BATTLE_BATTLE_UI_CHANGE_STATE:TurnEnd", "BATTLE_BATTLE_UI_CHANGE_STATE:PassiveCheck",
         "BATTLE_BATTLE_UI_CHANGE_STATE:TurnChange", "BATTLE_BATTLE_UI_CHANGE_TURN",
         "BATTLE_BATTLE_UI_CHANGE_STATE:TurnStartCheck", "BATTLE_BATTLE_UI_CHANGE_STATE:PassiveCheck",
         // the user's two units' action cost filled, and its draw puts its cards in place
         "BATTLE_BATTLE_UI_CHANGE_STATE:TurnInit", "BATTLE_BATTLE_UI_UPDATE_ACTION_COST",
         "BATTLE_BATTLE_UI_UPDATE_ACTION_COST", "BATTLE_CARD_UI_REPOSITION",
         "BATTLE_BATTLE_UI_CHANGE_STATE:PassiveCheck", "BATTLE_BATTLE_UI_CHANGE_STATE:UseCardOrItem",
         // the user's combat card leaves the hand and plays
         "BATTLE_CARD_UI_REMOVE", "BATTLE_BATTLE_UI_CHANGE_STATE:CardAction", "BATTLE_BATTLE_UI_COMBAT_ACTION",
         "BATTLE_BATTLE_UI_CHANGE_STATE:UseCardOrItem"},
    });
    EXPECT_EQ(screens, expected);
    EXPECT_TRUE(controller->p_battleData()->p_listCard().empty()); // the card was played
}

TEST_F(BattleTurnTest, TheUserMovesFirstInAboutSixOfTenBattlesUnlessAmbushed) {
    // An opponent that does nothing leaves the battle with the side that got the first turn.
    opponent = [](ZuPvETeam&) {};
    int userFirst = 0;
    constexpr int kBattles = 400;
    for (int i = 0; i < kBattles; ++i) {
        // A fixed seed per battle, 1000 to 1399, makes the count the same on each run.
        pf::EngineRandom::InitState(1000 + static_cast<std::uint64_t>(i));
        Start(false);
        Frames(2);
        if (controller->p_battleData()->IsUserTurn()) ++userFirst;
    }
    // 240 of 400 with a margin of 25, so 215 to 265 passes.
    EXPECT_NEAR(userFirst, kBattles * 6 / 10, kBattles / 16);
    // With an ambush the seed must make no difference: one user start among the 50 fails the test.
    for (int i = 0; i < 50; ++i) {
        pf::EngineRandom::InitState(5000 + static_cast<std::uint64_t>(i));
        Start(true);
        Frames(2);
        EXPECT_FALSE(controller->p_battleData()->IsUserTurn());
    }
}

TEST_F(BattleTurnTest, TheStartWaitsOneSecondOfTheMonotonicClock) {
    opponent = [](ZuPvETeam&) {};
    auto clock = pf::Time::UseManualClock();
    // Cuts the clock loose from the frames, so stepping and elapsed time can be told apart.
    clock->SetFollowFrames(false);
    Start(true);
    Frames(100); // two seconds of frames, no real time passes
    EXPECT_TRUE(In(S::Start));
    clock->Advance(0.99);
    Frames(3);
    EXPECT_TRUE(In(S::Start));
    // Brings the total to exactly one second, which must be enough. At 0.99 the state was still
    // Start.
    clock->Advance(0.01);
    Frames(3);
    EXPECT_TRUE(In(S::PassiveCheck));
    // Step 10 alone has run, so the steps of the first turn have not begun yet.
    EXPECT_EQ(skills->steps, (std::vector<std::int32_t>{10}));
}

TEST_F(BattleTurnTest, AComputerPlayTheGateRefusesEndsItsTurn) {
    // An OUR card aimed at the user's unit gives no target.
    const ExpeditionCardData own = CardRow(14, K::OUR, ZuE_CARD_TYPE::SKILL_COMBAT);
    cards->handFor = [&](T side) {
        const Team& team = side == T::BLUE ? user : enemy;
        return CardList{SkillCard(side == T::BLUE ? 1 : 2, team->GetCharacter(C::FIRST), own)};
    };
    // The script holds no turn end. Arriving at the user's turn therefore shows that the refused
    // play itself closed the computer's turn.
    enemyScript = {Plays(2, T::BLUE, C::FIRST)};
    Start(true);
    RunScripts();
    // The user's turn has come.
    EXPECT_TRUE(In(S::UseCardOrItem));
    EXPECT_TRUE(controller->p_battleData()->IsUserTurn());
    EXPECT_TRUE(skills->played.empty());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[BATTLE LOG] Card target type is none !! = CardID : 14"),
              errors.end());
}

TEST_F(BattleTurnTest, AComputerPlayItCannotPayEndsItsTurn) {
    // Aimed at an enemy like the ordinary combat card, so the target is valid and the refusal
    // comes from the cost of 50.
    const ExpeditionCardData dear = CardRow(15, K::ENEMY, ZuE_CARD_TYPE::SKILL_COMBAT, 50);
    cards->handFor = [&](T side) {
        const Team& team = side == T::BLUE ? user : enemy;
        return CardList{SkillCard(side == T::BLUE ? 1 : 2, team->GetCharacter(C::FIRST), dear)};
    };
    enemyScript = {Plays(2, T::BLUE, C::FIRST)};
    Start(true);
    RunScripts();
    // The user's turn has come.
    EXPECT_TRUE(In(S::UseCardOrItem));
    EXPECT_TRUE(controller->p_battleData()->IsUserTurn());
    EXPECT_TRUE(skills->played.empty());
}

TEST_F(BattleTurnTest, AComputerOpponentWithoutCardsEndsEveryTurnItGets) {
    scriptedAI = false;
    Start(true);
    // Waits for the state and the side together, because the computer passes through UseCardOrItem
    // in its turn as well. Count 2 means the computer held turn 1 and gave it up.
    ASSERT_TRUE(StepUntil([this] { return In(S::UseCardOrItem) && controller->p_battleData()->IsUserTurn(); }));
    EXPECT_EQ(controller->p_battleData()->p_curTurnCount(), 2);
}

// The card screen: it shows the user's drawn cards and says when they are
// made.
class CardScreenStandIn : public Duskwarden::Event::IEventReceiver {
public:
    std::int32_t objId() const override { return static_cast<std::int32_t>(O::BATTLE_CARD_UI); }
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override {
        // The parameter list is checked before param[0] is read for the reply. Other events sent
        // to the card screen are ignored.
        if (message.eventId != static_cast<std::int32_t>(E::BATTLE_CARD_UI_CREATE_CARD) || message.param.empty()) return;
        // Hands the first parameter back as it came, so the controller gets the very thing it
        // asked to have shown.
        ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_COMPLETE_CREATE_CARD, O::BATTLE_CARD_UI, O::BATTLE_CONTROLLER,
                                {message.param[0]});
    }
};

TEST_F(BattleTurnTest, TheRegisteredBattleTurnsWithItsCardMakerActionsAndComputerOpponent) {
    ExpeditionCardDB::Model cardRows;
    // Rows 11 and 12, the two card numbers that both unit rows list under cdl.
    cardRows.expeditionCard = {CardRow(11, K::ENEMY, ZuE_CARD_TYPE::NORMAL), combat};
    GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(std::move(cardRows)));
    GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(
        R"({"expeditionUnit":[{"uc":1,"ug":201,"ht":200,"st":100,"cdl":[11,12]},
                              {"uc":10001,"ug":201,"ht":80,"st":40,"cdl":[11,12]}]})")));
    RegisterExpeditionBattle();
    // Cleared before the controller is built from the engines, so that it starts without the
    // fixture's card double.
    engines->card = nullptr; // the real card maker
    scriptedAI = false;
    CardScreenStandIn screen;
    ZuPvEScene::AddReceiver(&screen);
    controller = std::make_shared<ZuPvEBattleController>(engines);
    controller->Initialize();
    ZuPvEScene::p_sGameManager()->p_battleController = controller;
    // Two units from the same row against one enemy, which gives the hand of 2 * 2 + 2 = 6 checked
    // below.
    user = BattleTeam({1, 1}, true);
    enemy = BattleTeam({10001}, false);

    const auto userTurn = [this] {
        return StepUntil([this] { return In(S::UseCardOrItem) && controller->p_battleData()->IsUserTurn(); });
    };
    Start(true);
    ASSERT_TRUE(userTurn());
    EXPECT_EQ(controller->p_battleData()->p_curTurnCount(), 2);
    const CardList hand = controller->p_battleData()->p_listCard();
    ASSERT_EQ(hand.size(), 6u); // two per unit and two more
    // What the computer team played in its own first turn.
    const std::size_t playedBefore = skills->played.size();
    Post(E::BATTLE_CONTROLLER_USE_CARD,
         {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(hand[0], enemy->GetCharacter(C::FIRST)))});
    ASSERT_TRUE(UntilIn(S::CardAction, 20));
    ASSERT_TRUE(UntilIn(S::UseCardOrItem, 20));
    // Counted from playedBefore, as the computer may have played cards of its own in turn 1.
    EXPECT_EQ(skills->played.size(), playedBefore + 1);
    EXPECT_EQ(controller->p_battleData()->p_listCard().size(), 5u);
    EXPECT_EQ(controller->p_battleData()->FindCard(hand[0]->p_cardNum()), nullptr);

    EndTurn(T::BLUE);
    // Lets the turn end take effect first. Without these frames the wait below could be met at
    // once by the turn that is just ending.
    Frames(5);
    ASSERT_TRUE(userTurn());
    // Computer 1, user 2, computer 3, user 4. The hand is back at 6 although 5 cards were left.
    EXPECT_EQ(controller->p_battleData()->p_curTurnCount(), 4);
    EXPECT_EQ(controller->p_battleData()->p_listCard().size(), 6u); // a new turn's hand
    // The receiver is a local object, so it is withdrawn before it goes out of scope.
    ZuPvEScene::RemoveReceiver(&screen);
}

} // namespace
