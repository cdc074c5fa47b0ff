// The fight player and the area-move transition, frame by frame on the
// manual clock: how long each part of a fight is shown, what it announces,
// and that the held "Win" waits for the fight's end.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "battle/connection/facade/IngameRequestFailedHooks.h"
#include "battle/connection/facade/Ingame_Socket.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "battle/connection/notifications/NotificationDelivery.h"
#include "battle/connection/notifications/NotificationPumpHooks.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/BattlePanelsHooks.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/app/GameSceneTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EmptyScene.h"

namespace {

using Status = GameContext::IngameStatus;
using Seq = BattleSequence;
using FightList = BattleManager::FightList;

// Plays fights and area moves on an engine stepped by hand, and compares the state at chosen
// moments with the timing constants of BattleManager and MoveMapEffect. The fixture loads an
// Ingame scene, registers the session and the panels, then puts recorders on the session's event
// hub and on the HUD hooks. Both kinds of recorder append to the one `events` list, so their
// relative order can be checked too. A test typically starts a fight, runs to just before or after
// a phase boundary, and reads the sequence, the game status and that list.
constexpr float kStep = 0.05f;

// Takes "Win" as the socket object's components do.
class WinAnswerer : public pf::ScriptBehaviour, public NotificationAnswerer {
public:
    // Returning true claims the notification and false leaves any other name unanswered, so `wins`
    // counts nothing but "Win".
    bool AnswerNotification(std::string_view name, std::string_view) override {
        if (name != "Win") return false;
        ++wins;
        return true;
    }
    int wins = 0;
};

class BattlePanelsTest : public ::testing::Test {
protected:
    // The scene is loaded and stepped once, and both registrations are made, before
    // Ingame::InitScenario. The recorders come last because they need the event hub of the new
    // Ingame instance.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(kStep);
        RegisterBattleSession();
        RegisterBattlePanels();
        ASSERT_NE(Ingame::InitScenario(), nullptr);
        Ingame::inst()->game->gameStatus = Status::Idle;
        auto& hub = *Ingame::inst()->eventManager;
        hub.OnStartBattle.Subscribe(this, [this](BattleMode mode, const BattleUserInfo* enemy) {
            events.push_back("start " + PfEnumTable(mode).ToString(mode) + " " + (enemy ? enemy->nickname : "?"));
        });
        hub.OnEndBattle.Subscribe(this, [this](BattleMode mode, const BattleUserInfo*) {
            events.push_back("end " + PfEnumTable(mode).ToString(mode));
        });
        auto& hud = dw::BattlePanelsHooks::Get();
        hud.hudOnStartBattle = [this](BattleMode, const BattleUserInfo&) { events.push_back("hud start"); };
        hud.hudOnEndBattle = [this] { events.push_back("hud end"); };
        hud.hudActiveSearchCollider = [this](bool on) { searchArea = on; };
        hud.hudSetMoveButtonEnabled = [this](bool on) { moveButton = on; };
        fight = BattleManager::Instance();
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    // Steps the manual clock by about `seconds`.
    void Run(float seconds) {
        // The tolerance keeps float rounding from adding a step: Run(0.2f) stops once t is about
        // 0.2, after four steps. A length that is no multiple of kStep is rounded up, so
        // Run(0.12f) takes three steps, or 0.15 seconds.
        for (float t = 0; t < seconds - 1e-4f; t += kStep) engine.Step(kStep);
    }
    Status GameStatus() const { return Ingame::inst()->game->gameStatus; }
    static BattleUserInfo Enemy(const std::string& nickname) {
        Duskwarden::Model::EnemyInfomation enemy;
        enemy.userNickname = nickname;
        return BattleUserInfo(enemy);
    }
    // A "Win" handed to the held queue as the pump hands it.
    WinAnswerer* HandWin() {
        pf::SceneObject* target = pf::SceneObject::Create("Ingame_Socket");
        auto* answerer = target->AddComponent<WinAnswerer>();
        // Uses the pump's own hook, so no connection is needed. The component belongs to the
        // created object, so the returned pointer is good only while that object lives.
        dw::NotificationPumpHooks::Get().enqueueHeld(HeldNotification{pf::Ref<pf::SceneObject>(target), "Win", {}});
        return answerer;
    }

    pf::Engine engine;
    BattleManager* fight = nullptr;
    std::vector<std::string> events;
    bool searchArea = true;
    bool moveButton = true;
};

TEST_F(BattlePanelsTest, AnAttackShowsOneStepPerExchangeThenEndsIdle) {
    // StartBattle has no parameter for the enemy, so the name in the start event comes from
    // enemyInfo, set beforehand.
    fight->enemyInfo = Enemy("Moss");
    const FightList two(2);
    fight->StartBattle(two, &two[0], &two[1], {}, Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE);
    EXPECT_TRUE(fight->IsBattle());
    EXPECT_EQ(fight->currentSequence, Seq::Fighting);
    EXPECT_EQ(GameStatus(), Status::Battle);
    EXPECT_EQ(events, (std::vector<std::string>{"start NormalAttack Moss", "hud start"}));

    // Stops 0.1 seconds, or two steps, before the second exchange is over: one is counted as
    // played and the second is still being shown. The next 0.2 seconds end 0.1 past that boundary,
    // and this margin carries over into the post-process run.
    Run(BattleManager::kExchangeSeconds * 2 - 0.1f);
    EXPECT_EQ(fight->PlayedExchanges(), 1);
    EXPECT_EQ(fight->currentSequence, Seq::Fighting);
    Run(0.2f);
    EXPECT_EQ(fight->PlayedExchanges(), 2);
    EXPECT_EQ(fight->currentSequence, Seq::PostProcess);
    Run(BattleManager::kPostProcessSeconds);
    EXPECT_FALSE(fight->IsBattle());
    EXPECT_EQ(GameStatus(), Status::Idle);
    EXPECT_EQ(events,
              (std::vector<std::string>{"start NormalAttack Moss", "hud start", "end NormalAttack", "hud end"}));
}

// An empty list does not skip the exchange phase: the fight is still in Fighting 0.1 seconds
// before one kExchangeSeconds is up, and is over 0.1 seconds after the post-process time.
TEST_F(BattlePanelsTest, AnAttackWithoutExchangesStillShowsOneStep) {
    fight->StartBattle({}, nullptr, nullptr, {}, Duskwarden::Model::ZuE_WEAPON_TYPE::NONE);
    Run(BattleManager::kExchangeSeconds - 0.1f);
    EXPECT_EQ(fight->currentSequence, Seq::Fighting);
    Run(0.1f + BattleManager::kPostProcessSeconds + 0.1f);
    EXPECT_FALSE(fight->IsBattle());
}

TEST_F(BattlePanelsTest, AWinArrivingDuringTheExchangesWaitsForTheFightsEnd) {
    const FightList one(1);
    fight->Counter(one, &one[0], nullptr, {}, Enemy("Ash"));
    EXPECT_EQ(fight->battleMode, BattleMode::CounterAttack);
    WinAnswerer* win = HandWin();
    Run(BattleManager::kExchangeSeconds + 0.1f);
    EXPECT_EQ(win->wins, 0) << "held while the fight is shown";
    Run(BattleManager::kPostProcessSeconds + 0.1f);
    EXPECT_FALSE(fight->IsBattle());
    // Two more steps give the held queue time to hand over the "Win" once the fight has ended.
    // Exactly 1 also rules out a second delivery.
    Run(0.1f);
    EXPECT_EQ(win->wins, 1) << "released by the fight's end";
}

TEST_F(BattlePanelsTest, AnEncounterWaitsForThePlayerWhoseAttackTakesItOver) {
    // An empty list and null pointers make this a NormalAttack; the surprise test passes one
    // exchange and a pointer to it, and gets SurpriseAttack.
    fight->Encounter({}, nullptr, nullptr, {}, Enemy("Moss"));
    EXPECT_EQ(fight->currentSequence, Seq::Encounter);
    EXPECT_EQ(fight->battleMode, BattleMode::NormalAttack);
    Run(BattleManager::kEncounterSeconds + 0.1f);
    EXPECT_EQ(fight->currentSequence, Seq::Attack) << "the player's turn";
    fight->CancelEncounterSequence();
    EXPECT_TRUE(fight->IsBattle()) << "cancelling only ends an encounter being shown";
    Run(3.0f);
    EXPECT_EQ(fight->currentSequence, Seq::Attack) << "the turn waits";

    const FightList one(1);
    // An attack made during the player's turn continues the running fight, so neither the hub nor
    // the HUD is told of a second start.
    fight->StartBattle(one, &one[0], nullptr, {}, Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE);
    EXPECT_EQ(fight->currentSequence, Seq::Fighting);
    Run(BattleManager::kExchangeSeconds + BattleManager::kPostProcessSeconds + 0.1f);
    EXPECT_FALSE(fight->IsBattle());
    EXPECT_EQ(events,
              (std::vector<std::string>{"start NormalAttack Moss", "hud start", "end NormalAttack", "hud end"}))
        << "one fight: announced once at its start and once at its end";
}

TEST_F(BattlePanelsTest, ASurpriseAttackHoldsTheWinThroughThePlayersTurn) {
    const FightList one(1);
    fight->Encounter(one, nullptr, &one[0], {}, Enemy("Ash"));
    EXPECT_EQ(fight->battleMode, BattleMode::SurpriseAttack);
    Run(BattleManager::kEncounterSeconds + 0.1f);
    EXPECT_EQ(fight->currentSequence, Seq::Fighting);
    // The surprise exchange leads to the player's turn, where a fight begun by StartBattle goes on
    // to PostProcess. The fight is therefore still on, and a "Win" handed over now has to be held.
    Run(BattleManager::kExchangeSeconds);
    EXPECT_EQ(fight->currentSequence, Seq::Attack);
    WinAnswerer* win = HandWin();
    Run(1.0f);
    EXPECT_EQ(win->wins, 0);
    fight->ForceEndBattle();
    Run(0.1f);
    EXPECT_EQ(win->wins, 1);
}

TEST_F(BattlePanelsTest, EndingAtOnceStopsTheFightAndEndsItOnlyOnce) {
    fight->ForceEndBattle();
    fight->CancelEncounterSequence();
    EXPECT_TRUE(events.empty()) << "no fight, nothing to end";

    fight->Encounter({}, nullptr, nullptr, {}, Enemy("Moss"));
    // Cancelling while the encounter is still shown ends the fight in full, with both end events
    // and the status back to Idle. The same call during Attack changes nothing.
    fight->CancelEncounterSequence();
    EXPECT_FALSE(fight->IsBattle());
    EXPECT_EQ(GameStatus(), Status::Idle);

    const FightList two(2);
    fight->StartBattle(two, nullptr, nullptr, {}, Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE);
    Run(0.1f);
    fight->ForceEndBattle();
    // Gives any timed step left over from the stopped fight the chance to fire, which would show
    // as extra entries in `events`.
    Run(3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start NormalAttack Moss", "hud start", "end NormalAttack", "hud end",
                                                "start NormalAttack Moss", "hud start", "end NormalAttack",
                                                "hud end"}))
        << "the stopped exchanges end nothing a second time";
}

TEST_F(BattlePanelsTest, TheFightViewAnswersTheHeldQueueOnlyWhileAFightPlayerIsThere) {
    const auto& view = dw::NotificationsQueueManangerHooks::Get().fightView;
    ASSERT_TRUE(view);
    fight->Encounter({}, nullptr, nullptr, {}, Enemy("Moss"));
    ASSERT_TRUE(view().has_value());
    EXPECT_EQ(view()->currentSequence, Seq::Encounter);
    // The slot is called again after the object is destroyed and must give an empty optional.
    // `fight` points to a destroyed component from here on, so nothing later in the test may use
    // it.
    pf::DestroyImmediate(fight->gameObject());
    EXPECT_FALSE(view().has_value());
}

TEST_F(BattlePanelsTest, AnAreaMoveFreesTheFacadeAfterTheFadeInAndTheSearchAreaAtTheEnd) {
    auto* facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    facade->SetMovingMap(true);
    int finished = 0;
    MoveMapEffect::Instance()->OnStartMoveEffect(23, [&finished] { ++finished; });
    EXPECT_FALSE(searchArea);
    EXPECT_FALSE(moveButton);
    // The facade and the move button come free after fade-in plus settling, while the search area
    // waits for the fade-out too. The checks sit 0.1 seconds before and after the first boundary,
    // and the last run ends 0.1 seconds past the whole effect.
    const float free = MoveMapEffect::kFadeInSeconds + MoveMapEffect::kSettleSeconds;
    Run(free - 0.1f);
    EXPECT_TRUE(facade->GetMovingMap());
    Run(0.2f);
    EXPECT_FALSE(facade->GetMovingMap());
    EXPECT_TRUE(moveButton);
    EXPECT_FALSE(searchArea);
    Run(MoveMapEffect::kFadeOutSeconds);
    EXPECT_TRUE(searchArea);
    EXPECT_EQ(finished, 1);
}

TEST_F(BattlePanelsTest, ASecondMoveReplacesTheFirstWhoseCallbackNeverRuns) {
    std::vector<int> finished;
    MoveMapEffect::Instance()->OnStartMoveEffect(23, [&finished] { finished.push_back(23); });
    Run(0.3f);
    MoveMapEffect::Instance()->OnStartMoveEffect(7, [&finished] { finished.push_back(7); });
    Run(3.0f);
    EXPECT_EQ(finished, std::vector<int>{7});
    EXPECT_EQ(MoveMapEffect::Live()->FieldType(), 7);
    EXPECT_TRUE(searchArea);
}

} // namespace

namespace {

TEST_F(BattlePanelsTest, AFailedReplyAndACutCastEndTheFightThroughTheirSlots) {
    auto& failed = dw::IngameRequestFailedHooks::Get();
    ASSERT_TRUE(failed.isBattlePlaying && failed.forceEndBattle);
    EXPECT_FALSE(failed.isBattlePlaying());
    fight->Encounter({}, nullptr, nullptr, {}, Enemy("Moss"));
    EXPECT_TRUE(failed.isBattlePlaying());
    failed.forceEndBattle();
    EXPECT_FALSE(fight->IsBattle());

    const FightList one(1);
    fight->StartBattle(one, nullptr, nullptr, {}, Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE);
    // The HUD slot is tried during Fighting, the failed-request slot during an encounter. Either
    // way the fight ends within the call, without a step of the clock.
    dw::IngameHudHooks::Get().battleManagerForceEndBattle();
    EXPECT_FALSE(fight->IsBattle());
    EXPECT_EQ(GameStatus(), Status::Idle);
}

} // namespace
