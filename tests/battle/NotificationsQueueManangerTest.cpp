// The held "Dead" and "Win": they wait while a search or the fighting of a
// fight is shown, are released one per fixed-step tick, and go at once
// everywhere else. Frames on the manual clock; the fight on screen is the
// scene's fight player (BattleManager).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "battle/notifications/NotificationTable.h"
#include "battle/facade/IngameFailureEffects.h"
#include "battle/notifications/NotificationDelivery.h"
#include "battle/notifications/Socket_Notification.h"
#include "battle/panels/BattleManager.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/app/GameSceneTypes.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "battle/connection/client/IngameClient.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using QueueStatus = GameContext::IngameStatus;

// One counter shared by TickCounter, which raises it, and Answerer, which stamps deliveries with
// it. It outlives a single test, so SetUp sets it back to 0.
int& FixedTicks() {
    static int ticks = 0;
    return ticks;
}

// Whether this runs before or after the queue within a tick does not matter: the tests compare the
// difference between two stamps, not their values.
class TickCounter : public pf::ScriptBehaviour {
public:
    void FixedUpdate() override { ++FixedTicks(); }
};

// Records each delivery with the fixed tick it came on; "Fail" throws.
class Answerer : public pf::ScriptBehaviour, public NotificationAnswerer {
public:
    bool AnswerNotification(std::string_view name, std::string_view param) override {
        // Throws before anything is recorded, so a failed delivery leaves no entry in seen or
        // ticks.
        if (name == "Fail") throw std::runtime_error("handler failed");
        if (name != "Dead" && name != "Win" && name != "UserChat") return false;
        // The param follows the name after one space, and an empty one adds nothing: "Win" stays
        // "Win", while a death with a param becomes "Dead {...}".
        seen.push_back(std::string(name) + (param.empty() ? "" : " " + std::string(param)));
        // Pushed together with seen, so the same index in both lists belongs to the same delivery.
        ticks.push_back(FixedTicks());
        return true;
    }
    std::vector<std::string> seen;
    std::vector<int> ticks;
};

class NotificationsQueueManangerTest : public ::testing::Test {
protected:
    // The order matters: the scenes are registered before one is loaded, a step lets the load take
    // effect, and only then are the session and the target made, so that they belong to the battle
    // scene.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        FixedTicks() = 0;
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene",
                                        [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(0.02f);
        RegisterBattleSession();
        ASSERT_NE(Ingame::InitScenario(), nullptr);
        MakeTarget();
    }
    // The line view is cleared here and not in the test body because TearDown also runs after a
    // failed ASSERT; the view set by a test captures that test's locals.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        ZuFirebase::SetLineView({});
    }
    // Also called by a test after it loads another scene, since the target made in SetUp belongs
    // to the scene that was left.
    void MakeTarget() {
        target = pf::SceneObject::Create("Ingame_Socket");
        target->AddComponent<TickCounter>();
        answerer = target->AddComponent<Answerer>();
    }
    void SetStatus(QueueStatus status) { Ingame::inst()->game->gameStatus = status; }
    // As the pump hands a held name over.
    void Hand(const std::string& method, std::string param = {}) {
        // The target travels as a Ref, so the queue can tell at delivery time that the object has
        // been destroyed meanwhile.
        Queue().EnqueueNoti(HeldNotification{pf::Ref<pf::SceneObject>(target), method, param});
    }
    // Looked up on each use and not kept: a scene change removes the queue, and Instance() then
    // gives a new, empty one.
    NotificationsQueueMananger& Queue() { return *NotificationsQueueMananger::Instance(); }
    // The tests rely on one frame of 0.02 seconds giving one fixed tick, so n steps are n chances
    // to release a held name.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.02f);
    }

    pf::Engine engine;
    // The scene's fight player showing a fight in this mode and step.
    void Fight(BattleMode mode, BattleSequence sequence) {
        BattleManager* fight = BattleManager::Instance();
        fight->battleMode = mode;
        fight->currentSequence = sequence;
    }
    // The scene without a fight player.
    void NoFight() {
        // Live() is used because it can return null when there is no fight player. The object is
        // destroyed immediately, so the caller can check ShouldHold without stepping the engine
        // first.
        if (BattleManager* fight = BattleManager::Live()) pf::DestroyImmediate(fight->gameObject());
    }
    pf::SceneObject* target = nullptr;
    Answerer* answerer = nullptr;
};

TEST_F(NotificationsQueueManangerTest, HeldDuringASearchAndReleasedOnePerFixedTickInArrivalOrder) {
    SetStatus(QueueStatus::Searching);
    Hand("Dead", R"({"leftUserCount":1})");
    Hand("Win");
    EXPECT_TRUE(answerer->seen.empty());
    EXPECT_TRUE(Queue().IsRemainQue());
    EXPECT_TRUE(DefaultEffects().HasHeldNotifications());
    // Ticks alone release nothing; a held name waits for ExecuteNotification.
    Steps(3);
    EXPECT_TRUE(answerer->seen.empty()) << "held until released";

    SetStatus(QueueStatus::Idle);
    // The release delivers the first name within the call itself, on the current tick t. The
    // second follows on the next fixed tick, t + 1, which the stamps below confirm.
    DefaultEffects().ExecuteNotification();
    EXPECT_EQ(answerer->seen, std::vector<std::string>{R"(Dead {"leftUserCount":1})"}) << "the first at the release";
    EXPECT_TRUE(Queue().IsRunningDeque());
    Steps(1);
    EXPECT_EQ(answerer->seen, (std::vector<std::string>{R"(Dead {"leftUserCount":1})", "Win"}));
    ASSERT_EQ(answerer->ticks.size(), 2u);
    EXPECT_EQ(answerer->ticks[1], answerer->ticks[0] + 1) << "consecutive fixed ticks";
    // The drain is not required to end on the very tick that delivers the last name, so two more
    // ticks pass before the running flag is checked.
    Steps(2);
    EXPECT_FALSE(Queue().IsRunningDeque());
    EXPECT_FALSE(DefaultEffects().HasHeldNotifications());
}

// With the status at Battle, the step Fighting holds in the normal and counter modes, and a
// surprise attack holds even in Encounter and PostProcess, where a counter attack does not.
TEST_F(NotificationsQueueManangerTest, AFightHoldsOnlyWhileFightingOrInASurpriseAttack) {
    struct Case {
        BattleMode mode;
        BattleSequence sequence;
        bool held;
    };
    const Case cases[] = {
        {BattleMode::NormalAttack, BattleSequence::Fighting, true},
        {BattleMode::CounterAttack, BattleSequence::Fighting, true},
        {BattleMode::SurpriseAttack, BattleSequence::Encounter, true},
        {BattleMode::SurpriseAttack, BattleSequence::PostProcess, true},
        {BattleMode::NormalAttack, BattleSequence::Attack, false},
        {BattleMode::NormalAttack, BattleSequence::Attacked, false},
        {BattleMode::CounterAttack, BattleSequence::Encounter, false},
        {BattleMode::CounterAttack, BattleSequence::PostProcess, false},
        {BattleMode::NormalAttack, BattleSequence::None, false},
    };
    SetStatus(QueueStatus::Battle);
    for (const Case& c : cases) {
        Fight(c.mode, c.sequence);
        EXPECT_EQ(NotificationsQueueMananger::ShouldHold(), c.held)
            << static_cast<int>(c.mode) << "/" << static_cast<int>(c.sequence);
    }
    // The status is still Battle here, so the missing fight player alone makes the answer false.
    NoFight();
    EXPECT_FALSE(NotificationsQueueMananger::ShouldHold()) << "no fight player, nothing to wait for";
    // Searching is left out of this list because it does hold, as the first test shows.
    for (QueueStatus status : {QueueStatus::None, QueueStatus::Idle, QueueStatus::FieldCasting, QueueStatus::WaitingResponse}) {
        SetStatus(status);
        EXPECT_FALSE(NotificationsQueueMananger::ShouldHold()) << static_cast<int>(status);
    }
}

// Also shows that arrival order is kept only among held names: a chat that arrives after the death
// is shown before it.
TEST_F(NotificationsQueueManangerTest, ASurpriseAttackKeepsTheDeathUntilTheFightEnds) {
    SetStatus(QueueStatus::Battle);
    Fight(BattleMode::SurpriseAttack, BattleSequence::Encounter);
    Hand("Dead");
    // The search result of the surprise attack is applied: no release yet,
    // and what comes meanwhile is shown at once.
    DeliverNotification(*target, "UserChat", "");
    Steps(2);
    EXPECT_EQ(answerer->seen, std::vector<std::string>{"UserChat"});
    // The fight view ends: status back to Idle, then the release.
    Fight(BattleMode::NormalAttack, BattleSequence::None);
    SetStatus(QueueStatus::Idle);
    // No step is needed before the check, as the first held name goes out within this call.
    Queue().ExecuteNotification();
    EXPECT_EQ(answerer->seen, (std::vector<std::string>{"UserChat", "Dead"}));
}

TEST_F(NotificationsQueueManangerTest, OutsideTheBattleSceneBothGoAtOnce) {
    // This status would hold both names in the battle scene, so their immediate delivery below
    // comes from the scene and not from the status.
    SetStatus(QueueStatus::Searching);
    pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene));
    engine.Step(0.02f);
    MakeTarget();
    Hand("Dead");
    Hand("Win");
    EXPECT_EQ(answerer->seen, (std::vector<std::string>{"Dead", "Win"}));
    EXPECT_FALSE(Queue().IsRemainQue());
}

// The queue holds four entries: Fail, a Dead for a destroyed target, Dead and Win. The release
// takes Fail, and the next three ticks take one entry each, so two errors are logged and the last
// two names are delivered on consecutive ticks.
TEST_F(NotificationsQueueManangerTest, AFailedDeliveryIsLoggedAndTheDrainGoesOnAsOneDrain) {
    std::vector<std::string> errors;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    pf::SceneObject* gone = pf::SceneObject::Create("Old socket");
    SetStatus(QueueStatus::Searching);
    Hand("Fail");
    Queue().EnqueueNoti(HeldNotification{pf::Ref<pf::SceneObject>(gone), "Dead", ""});
    Hand("Dead");
    Hand("Win");
    // Destroy needs a frame to take effect, hence the step. The status is still Searching and no
    // release was asked for, so that step delivers nothing.
    pf::Destroy(gone);
    engine.Step(0.02f);
    SetStatus(QueueStatus::Idle);

    Queue().ExecuteNotification(); // the failing handler
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[Noti_Que] Dequeue.Exception = handler failed");
    EXPECT_TRUE(Queue().IsRunningDeque()) << "a failure does not end the drain";
    // A release while draining after a failure starts no second drain: still
    // one per tick.
    for (int i = 0; i < 4; ++i) {
        // Asking again before every tick would bring Dead and Win closer together if each call
        // delivered a name or started its own drain; the stamps below must still differ by one.
        Queue().ExecuteNotification();
        engine.Step(0.02f);
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("[Noti_Que] Dequeue.Exception = the target of Dead no longer exists"), std::string::npos)
        << errors[1];
    // Only one "Dead" appears: the entry for the destroyed target went to the error log and not to
    // the live answerer.
    EXPECT_EQ(answerer->seen, (std::vector<std::string>{"Dead", "Win"}));
    ASSERT_EQ(answerer->ticks.size(), 2u);
    EXPECT_EQ(answerer->ticks[1], answerer->ticks[0] + 1);
}

TEST_F(NotificationsQueueManangerTest, AReleaseWithNothingHeldEndsAtOnceAndASceneChangeDropsTheHeld) {
    Queue().ExecuteNotification();
    EXPECT_FALSE(Queue().IsRunningDeque());
    EXPECT_FALSE(DefaultEffects().HasHeldNotifications());

    SetStatus(QueueStatus::Searching);
    Hand("Dead");
    ASSERT_TRUE(Queue().IsRemainQue());
    // Loading the same scene again is enough to drop the queue; the held death does not carry over
    // into the new copy.
    pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
    engine.Step(0.02f);
    // Live() has to be checked before Queue() is used again, because Queue() goes through
    // Instance(), which would create a queue. HasHeldNotifications answers false while there is
    // none.
    EXPECT_EQ(NotificationsQueueMananger::Live(), nullptr);
    EXPECT_FALSE(DefaultEffects().HasHeldNotifications());
    EXPECT_FALSE(Queue().IsRemainQue()) << "a fresh, empty queue";
}

TEST_F(NotificationsQueueManangerTest, AHandedOverDeathWhileNothingPlaysIsDeliveredAtOnce) {
    SetStatus(QueueStatus::Idle);
    Hand("Dead");
    EXPECT_EQ(answerer->seen, std::vector<std::string>{"Dead"});
    EXPECT_FALSE(Queue().IsRemainQue());
}

} // namespace

// The pump and the held queue together, against the battle peer.

namespace {

// A minimal receiver for the real pump. Its handlers take no record, so the tests see only which
// names arrived and in what order.
class SoloLike : public Socket_Notification {
public:
    void Dead() { seen.push_back("dead"); }
    void UserChat() { seen.push_back("chat"); }
    // Passes on the param of each message whatever its name, so nothing is filtered out before the
    // queue or the table sees it.
    std::string DeserializeParam(const WebSocketMessage& message) override { return GetNotificationParam(message); }
    bool AnswerNotification(std::string_view name, std::string_view param) override {
        static const NotificationTable<SoloLike> table = [] {
            NotificationTable<SoloLike> t;
            t.On("Dead", &SoloLike::Dead).On("UserChat", &SoloLike::UserChat);
            return t;
        }();
        // Returns false for a name without a row, which tells the caller that this component did
        // not answer.
        return table.Deliver(*this, name, param);
    }
    std::vector<std::string> seen;
};

// A client on the battle scene connected to the battle peer; real sockets
// need real time, so stepping sleeps between frames.
class HeldThroughThePumpTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(0.016f);
        // The receiver is later added to this same object, so the pump's deliveries to the
        // client's object reach it.
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
    }
    // Returns false when the condition has not come true within the limit, so a lost message fails
    // the test and does not hang it.
    bool StepUntil(const std::function<bool()>& done) {
        return dwtest::StepUntilReal(engine, done, 5);
    }
    bool Connect() {
        bool called = false;
        client->Connect(peer.Address(), [&] { called = true; });
        // The callback only says that the attempt has ended; the state says whether it succeeded,
        // so both are needed.
        return StepUntil([&] { return called; }) && client->State() == IngameClientStates::Connected;
    }

    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    IngameClient* client = nullptr;
};

TEST_F(HeldThroughThePumpTest, ADeathDuringASearchComesAfterTheSearchAndAfterALaterChat) {
    RegisterBattleSession();
    ASSERT_NE(Ingame::InitScenario(), nullptr);
    // Set before connecting, so the death cannot arrive while the status would let it through.
    Ingame::inst()->game->gameStatus = GameContext::IngameStatus::Searching;
    peer.Load(nlohmann::json::object());
    ASSERT_TRUE(Connect());
    auto* receiver = client->gameObject()->AddComponent<SoloLike>();
    // The pump starts only once the receiver is in place, so no message is taken before something
    // can answer it.
    receiver->StartRoutine(receiver->Notification(), "Notification");
    // Both notices go in one push with the death first, so once the chat has been seen the death
    // has already been handled and put on hold. The pump turns "dead" into the row name "Dead".
    ASSERT_TRUE(peer.Push(nlohmann::json::array(
        {{{"mtd", "dead"}, {"prmFile", "battle/notices/deadMine.json"}}, {{"mtd", "userChat"}}})));
    ASSERT_TRUE(StepUntil([&] { return !receiver->seen.empty(); }));
    EXPECT_EQ(receiver->seen, std::vector<std::string>{"chat"});
    ASSERT_TRUE(NotificationsQueueMananger::Instance()->IsRemainQue());

    // The search result has been shown and applied.
    Ingame::inst()->game->gameStatus = GameContext::IngameStatus::Idle;
    // The held death reaches the receiver within this call, with no further frame or socket
    // traffic.
    NotificationsQueueMananger::Instance()->ExecuteNotification();
    EXPECT_EQ(receiver->seen, (std::vector<std::string>{"chat", "dead"}));
    Ingame::Destroy();
}

} // namespace
