// The notification pump against the development server's battle peer: what
// the peer pushes reaches the handlers of the socket object's tables, in
// arrival order, within the frame the pump runs; nothing else of the socket
// object is reachable by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/notifications/NotificationTable.h"
#include "battle/notifications/NotificationDelivery.h"
#include "battle/notifications/Socket_Notification.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "data/model/RoomResults.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/battle/IngameClientFixture.h"

namespace {

using nlohmann::json;

struct Chat {
    std::string message;
    std::string userNick;
};
PF_JSON_FIELDS(Chat, message, userNick);

std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
}

// A receiver answering a few names; "Exception" fails as a handler reading a
// part its record lacks does.
class TestReceiver : public Socket_Notification {
public:
    void UserChat(const Chat* chat) { Seen().push_back(chat ? "chat " + chat->userNick : "chat -"); }
    void UserLeft() { Seen().push_back("left"); }
    void Dead() { Seen().push_back("dead"); }
    void Win() { Seen().push_back("win"); }
    void Exception() { throw std::runtime_error("no errorInfo"); }

    std::string DeserializeParam(const WebSocketMessage& message) override { return GetNotificationParam(message); }
    bool AnswerNotification(std::string_view name, std::string_view param) override {
        return Table().Deliver(*this, name, param);
    }
    static const NotificationTable<TestReceiver>& Table() {
        static const NotificationTable<TestReceiver> table = [] {
            NotificationTable<TestReceiver> t;
            t.On("UserChat", &TestReceiver::UserChat).On("UserLeft", &TestReceiver::UserLeft);
            t.On("Dead", &TestReceiver::Dead).On("Win", &TestReceiver::Win).On("Exception", &TestReceiver::Exception);
            return t;
        }();
        return table;
    }
};

// Stands for the facade: one table row, and operations the engine can call by
// name that a server must never reach.
class FacadeLike : public pf::ScriptBehaviour, public NotificationAnswerer {
public:
    void UserBaned() { Seen().push_back("facade baned"); }
    void CloseSocket() { Seen().push_back("facade closed"); }
    void ResetPing() { Seen().push_back("facade reset"); }
    bool AnswerNotification(std::string_view name, std::string_view param) override {
        static const NotificationTable<FacadeLike> table = [] {
            NotificationTable<FacadeLike> t;
            t.On("UserBaned", &FacadeLike::UserBaned);
            return t;
        }();
        return table.Deliver(*this, name, param);
    }
};

class NotificationPumpTest : public dwtest::IngameClientFixture {
protected:
    void SetUp() override {
        IngameClientFixture::SetUp();
        Seen().clear();
        pf::TypeRegistry::Register<FacadeLike, pf::ScriptBehaviour>("Test.FacadeLike")
            .Method("CloseSocket", &FacadeLike::CloseSocket)
            .Method("ResetPing", &FacadeLike::ResetPing);
        peer.Load(json::object());
        ASSERT_TRUE(Connect());
        facade = client->gameObject()->AddComponent<FacadeLike>();
        receiver = client->gameObject()->AddComponent<TestReceiver>();
    }

    // Pushes and steps until the client holds `count` queued notifications,
    // with no pump running.
    void Queue(const json& pushes, std::size_t count) {
        ASSERT_TRUE(peer.Push(pushes));
        ASSERT_TRUE(StepUntil([&] { return client->GetNoticeCount() == count; }));
    }
    pf::RoutineHandle StartPump() { return receiver->StartRoutine(receiver->Notification(), "Notification"); }

    FacadeLike* facade = nullptr;
    TestReceiver* receiver = nullptr;
};

TEST_F(NotificationPumpTest, NoticesQueuedBeforeAFrameAreAllDeliveredInThatFrameInArrivalOrder) {
    Queue(json::array({{{"mtd", "userChat"}, {"prmFile", "battle/notices/userChat.json"}},
                       {{"mtd", "userLeft"}, {"prm", {{"nick", "Wren"}}}, {"gzip", true}},
                       {{"mtd", "userBaned"}}}),
          3);
    const pf::RoutineHandle pump = StartPump(); // the first run is inside the start
    EXPECT_EQ(Seen(), (std::vector<std::string>{"chat Moss", "left", "facade baned"}));
    EXPECT_EQ(client->GetNoticeCount(), 0u);

    // Later arrivals are taken on the frame they are queued in.
    ASSERT_TRUE(peer.Push(json::array({{{"mtd", "userLeft"}}, {{"mtd", "userChat"}, {"prm", {{"userNick", "Ash"}}}}})));
    ASSERT_TRUE(StepUntil([&] { return Seen().size() == 5; }));
    EXPECT_EQ(Seen()[3], "left");
    EXPECT_EQ(Seen()[4], "chat Ash");
    EXPECT_EQ(client->GetNoticeCount(), 0u);
    EXPECT_TRUE(pump.IsRunning());
}

TEST_F(NotificationPumpTest, NoticesPastTheCapBeforeTheJoinAreDroppedAndTheKeptOnesDrainInOrderAfterIt) {
    IngameClient::MaxQueuedNotices = 4;
    dwtest::Lines log;
    json pushes = json::array();
    for (int i = 0; i < 7; ++i)
        pushes.push_back({{"mtd", "userChat"}, {"prm", {{"userNick", "n" + std::to_string(i)}}}});
    ASSERT_TRUE(peer.Push(pushes));
    ASSERT_TRUE(StepUntil([&] { return client->DroppedNoticeCount() == 3; }));
    EXPECT_EQ(client->GetNoticeCount(), 4u);
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors().front(), "[IngameClient.OnMessage] 4 notifications wait, the most kept: userChat dropped");
    EXPECT_LT(log.Errors().size(), 3u) << "not a line per dropped notice";
    EXPECT_EQ(client->State(), IngameClientStates::Connected);

    // The join's reply starts the pump, as the facade's does.
    pf::RoutineHandle pump;
    int joined = 0;
    client->JoinMatchedRoom(
        5, "R00M", "S3AT",
        [&](const std::shared_ptr<IngameRequest>&, std::shared_ptr<Duskwarden::Model::JoinMatchedRoomResult>) {
            ++joined;
            pump = StartPump();
        });
    ASSERT_TRUE(StepUntil([&] { return Seen().size() == 4; }));
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"chat n0", "chat n1", "chat n2", "chat n3"}));

    // The queue takes again once drained.
    ASSERT_TRUE(peer.Push({{"mtd", "userChat"}, {"prm", {{"userNick", "n7"}}}}));
    ASSERT_TRUE(StepUntil([&] { return Seen().size() == 5; }));
    EXPECT_EQ(Seen().back(), "chat n7");
    EXPECT_EQ(client->DroppedNoticeCount(), 3u);
}

TEST_F(NotificationPumpTest, AFailingHandlerIsLoggedAndTheNextNoticeOfTheFrameStillArrives) {
    dwtest::Lines log;
    Queue(json::array({{{"mtd", "exception"}, {"prm", json::object()}}, {{"mtd", "userLeft"}}}), 2);
    StartPump();
    EXPECT_EQ(Seen(), std::vector<std::string>{"left"});
    const auto& lines = log.Texts();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("[Notification] exception failed: no errorInfo") != std::string::npos;
    }));
    EXPECT_TRUE(log.Errors().empty()) << "a failing handler is a debug line";
}

TEST_F(NotificationPumpTest, OnlyTableHandlersAreReachableByNameAndUnknownNamesDropSilently) {
    // The facade's operations are callable by name through the engine...
    ASSERT_NE(pf::FindNamedMethod(*facade, "CloseSocket"), nullptr);
    dwtest::Lines log;
    // ...but a server naming them, the client, or nothing known reaches none.
    Queue(json::array({{{"mtd", "closeSocket"}},
                       {{"mtd", "resetPing"}, {"prm", json::object()}},
                       {{"mtd", "update"}},
                       {{"mtd", "onDestroy"}},
                       {{"mtd", "forceChangeStance"}, {"prm", {{"stance", 2}}}},
                       {{"mtd", "userChat"}, {"prm", {{"userNick", "Moss"}}}}}),
          6);
    StartPump();
    EXPECT_EQ(Seen(), std::vector<std::string>{"chat Moss"});
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(client->State(), IngameClientStates::Connected);
}

TEST_F(NotificationPumpTest, AParamThatDoesNotDecodeReachesTheHandlerAsNull) {
    dwtest::Lines log;
    Queue(json::array({{{"mtd", "userChat"}, {"prm", {{"userNick", 12}}}}, {{"mtd", "userChat"}, {"prm", nullptr}},
                       {{"mtd", "userChat"}}}),
          3);
    StartPump();
    EXPECT_EQ(Seen(), (std::vector<std::string>{"chat -", "chat -", "chat -"}));
    ASSERT_EQ(log.Errors().size(), 1u) << "only the undecodable param is logged";
    EXPECT_NE(log.Errors().front().find("userNick"), std::string::npos) << log.Errors().front();
}

TEST_F(NotificationPumpTest, DeadAndWinGoToTheHeldQueueAndTheRestAtOnce) {
    // A search on screen: the held queue keeps them.
    Ingame* session = Ingame::InitScenario();
    ASSERT_NE(session, nullptr);
    session->game->gameStatus = GameContext::IngameStatus::Searching;
    Queue(json::array({{{"mtd", "dead"}, {"prm", {{"leftUserCount", 1}}}},
                       {{"mtd", "userChat"}, {"prm", {{"userNick", "Moss"}}}},
                       {{"mtd", "win"}},
                       {{"mtd", "Dead"}}}),
          4);
    StartPump();
    NotificationsQueueMananger* queue = NotificationsQueueMananger::Live();
    ASSERT_NE(queue, nullptr);
    std::vector<std::string> held;
    for (const HeldNotification& model : queue->Held()) {
        EXPECT_EQ(model.target.Get(), client->gameObject());
        held.push_back(model.method + " " + model.param);
    }
    EXPECT_EQ(held, (std::vector<std::string>{"Dead {\"leftUserCount\":1}", "Win ", "Dead "}));
    EXPECT_EQ(Seen(), std::vector<std::string>{"chat Moss"});

    // Nothing on screen to wait for: at once, behind none of the held ones.
    session->game->gameStatus = GameContext::IngameStatus::Idle;
    ASSERT_TRUE(peer.Push(json::array({{{"mtd", "win"}}, {{"mtd", "dead"}}})));
    ASSERT_TRUE(StepUntil([&] { return Seen().size() == 3; }));
    EXPECT_EQ(Seen()[1], "win");
    EXPECT_EQ(Seen()[2], "dead");
    EXPECT_EQ(queue->HeldCount(), 3u);
    Ingame::Destroy();
}

TEST_F(NotificationPumpTest, ThePumpRunsOnlyOnAConnectedClientAndEndsWhenItCloses) {
    const pf::RoutineHandle pump = StartPump();
    ASSERT_TRUE(pump.IsRunning());
    ASSERT_TRUE(peer.Drop({{"code", 1000}, {"reason", "bye"}}));
    ASSERT_TRUE(StepUntil([&] { return client->State() == IngameClientStates::Closed; }));
    engine.Step(0.016f);
    EXPECT_FALSE(pump.IsRunning());

    dwtest::Lines log;
    const pf::RoutineHandle late = StartPump();
    EXPECT_FALSE(late.IsRunning());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[Notification] Invalid statement :Closed"});
}

TEST_F(NotificationPumpTest, TwoPumpsOnOneReceiverHandleEachNoticeOnce) {
    StartPump();
    StartPump();
    ASSERT_TRUE(peer.Push(json::array({{{"mtd", "userLeft"}}, {{"mtd", "userChat"}, {"prm", {{"userNick", "Ash"}}}}})));
    ASSERT_TRUE(StepUntil([&] { return Seen().size() >= 2; }));
    engine.Step(0.016f);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"left", "chat Ash"}));
}

TEST_F(NotificationPumpTest, ReleasingTheSocketDeliversWhatIsQueuedAtOnceDeadAndWinIncluded) {
    RegisterBattleConnection();
    // A search on screen would hold them, but a release does not wait.
    Ingame* session = Ingame::InitScenario();
    ASSERT_NE(session, nullptr);
    session->game->gameStatus = GameContext::IngameStatus::Searching;
    Queue(json::array({{{"mtd", "dead"}}, {{"mtd", "userChat"}, {"prm", {{"userNick", "Moss"}}}}, {{"mtd", "win"}}}),
          3);
    ASSERT_TRUE(peer.Drop({{"code", 1000}, {"reason", "bye"}}));
    ASSERT_TRUE(StepUntil([&] { return client->State() == IngameClientStates::Closed; }));
    EXPECT_EQ(Seen(), (std::vector<std::string>{"dead", "chat Moss", "win"}));
    const NotificationsQueueMananger* queue = NotificationsQueueMananger::Live();
    EXPECT_TRUE(!queue || queue->HeldCount() == 0);
    Ingame::Destroy();
}

} // namespace
