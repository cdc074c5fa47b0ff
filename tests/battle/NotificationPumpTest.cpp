// The notification pump against the development server's battle peer: what
// the peer pushes reaches the handlers of the socket object's tables, in
// arrival order, within the frame the pump runs; nothing else of the socket
// object is reachable by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/connection/client/IngameClientOwner.h"
#include "battle/connection/messages/WebSocketMessage.h"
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

// Counts the client's asks for a receiver.
class OwnerLike : public pf::ScriptBehaviour, public dw::IngameClientOwner {
public:
    void DestroySocket(float) override {}
    void StartRejoinRoom(const std::string&, bool, bool) override {}
    void EndSocketMessage(const WebSocketMessage&) override {}
    void CheckAndAddNotiSocket() override { ++asked; }
    int asked = 0;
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

// The socket object's components change between notices (an owner or a
// receiver added, one destroyed and waiting for the end of the frame): each
// notice reaches the components there at its time, as a finder sees them.
TEST_F(NotificationPumpTest, EachNoticeReachesTheComponentsTheSocketObjectHasWhenItArrives) {
    pf::SceneObject& socket = *client->gameObject();
    const std::string notice = R"({"mtd":"userBaned"})";
    client->OnMessage(notice);
    auto* first = socket.AddComponent<OwnerLike>();
    client->OnMessage(notice);
    EXPECT_EQ(first->asked, 1);
    pf::Destroy(first); // dying until the frame ends: no longer found
    client->OnMessage(notice);
    auto* second = socket.AddComponent<OwnerLike>();
    client->OnMessage(notice);
    EXPECT_EQ(first->asked, 1);
    EXPECT_EQ(second->asked, 1);
    EXPECT_EQ(client->GetNoticeCount(), 4u);

    EXPECT_EQ(DeliverNotification(socket, "UserBaned", ""), 1);
    auto* another = socket.AddComponent<FacadeLike>();
    EXPECT_EQ(DeliverNotification(socket, "UserBaned", ""), 2);
    pf::Destroy(facade);
    EXPECT_EQ(DeliverNotification(socket, "UserBaned", ""), 1);
    engine.Step(0.016f);
    EXPECT_EQ(DeliverNotification(socket, "UserBaned", ""), 1);
    pf::Destroy(another);
    EXPECT_EQ(DeliverNotification(socket, "UserBaned", ""), 0);
    EXPECT_EQ(std::count(Seen().begin(), Seen().end(), "facade baned"), 5);
}

// The param the pump hands on, as the envelope's decode took it out and as
// reading the whole text again gives it (a message made without Decode):
// the same text, the same refusal of the envelope, the same log lines. The
// texts cover every kind of param and its place among the keys, and texts
// near the limits the envelope's reading enforces (nesting, a number's range,
// surrogate escapes).
TEST(NotificationParamTest, TheEnvelopesDecodeGivesTheParamThatReadingTheWholeTextGives) {
    const auto nested = [](int levels) {
        return R"({"mtd":"deep","prm":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    const std::string longNumber(400, '7');
    struct Case {
        std::string text;
        const char* param; // the known answer; null: only the same as the whole text's
    };
    const std::vector<Case> cases = {
        {R"({"mtd":"userChat","tme":5,"prm":{"message":"hi","userNick":"Moss"}})",
         R"({"message":"hi","userNick":"Moss"})"},
        {R"({"mtd":"restrictField","prm":[1,4,{"x":[7]}]})", R"([1,4,{"x":[7]}])"},
        {R"({"mtd":"note","prm":"say \"hi\" } { ] ["})", R"("say \"hi\" } { ] [")"},
        {R"({"mtd":"count","prm":-12.5})", "-12.5"},
        {R"({"mtd":"flag","prm":true})", "true"},
        {R"({"mtd":"userLeft","prm":null})", ""},
        {R"({"mtd":"userLeft"})", ""},
        {R"({"mtd":"empty","prm":""})", R"("")"},
        {R"({"mtd":"nested","prm":{"s":"}{\"][\\","n":{"m":{"k":"{","l":["}"]}}}})",
         R"({"s":"}{\"][\\","n":{"m":{"k":"{","l":["}"]}}})"},
        {R"({"prm":{"a":1},"mtd":"first","tme":7,"rid":0})", R"({"a":1})"},
        {R"({"tme":7,"cod":0,"msg":"m","mtd":"last","prm":{"a":1}})", R"({"a":1})"},
        // A container keeps the space up to the next token, as a raw member takes it.
        {" { \"mtd\" : \"spaced\" , \"prm\" : { \"a\" : [ 1 , 2 ] }\n, \"tme\" : 1 } ", "{ \"a\" : [ 1 , 2 ] }\n"},
        {"{\"mtd\":\"spaced\",\"prm\":[ 1 ,\t2 ]  ,\"tme\":1}", nullptr},
        {"{\"mtd\":\"spaced\",\"prm\": \"s\" \n}", "\"s\""},
        {"{\"mtd\":\"spaced\",\"prm\":12 }", "12"},
        {R"({"mtd":"twice","prm":{"a":1},"prm":{"b":2}})", R"({"b":2})"},
        {R"({"mtd":"unicode","prm":{"m":"안녕 \u00e9"}})", R"({"m":"안녕 \u00e9"})"},
        {"\xEF\xBB\xBF" R"({"mtd":"bom","prm":{"a":1}})", R"({"a":1})"},
        {R"({"rid":3,"cod":200,"rst":{"prm":1}})", ""},
        {R"({"mtd":"exponent","prm":{"x":1.5e3,"y":2E-2}})", R"({"x":1.5e3,"y":2E-2})"},
        {R"({"mtd":"huge","prm":{"x":1e999}})", nullptr},
        {R"({"mtd":"tiny","prm":{"x":1e-999}})", nullptr},
        {R"({"mtd":"long","prm":[)" + longNumber + "]}", nullptr},
        {R"({"mtd":"long","prm":[0.)" + longNumber + "]}", nullptr},
        {R"({"mtd":"pair","prm":{"e":"\ud83d\ude00"}})", R"({"e":"\ud83d\ude00"})"},
        {R"({"mtd":"high","prm":{"e":"\ud83d"}})", nullptr},
        {R"({"mtd":"low","prm":{"e":"\uDE00x"}})", nullptr},
        {R"({"mtd":"key","prm":{"\ud800":1}})", nullptr},
        {R"({"mtd":"nul","prm":{"e":"\u0000"}})", R"({"e":"\u0000"})"},
        {nested(64), nullptr},
        {nested(65), nullptr},
        {nested(254), nullptr},
        {nested(255), nullptr},
        {nested(256), nullptr},
        {nested(300), nullptr},
        {R"({"mtd":"broken","prm":{"a":}})", nullptr},
        {R"({"mtd":"broken","prm":[1,]})", nullptr},
        {R"({"mtd":7,"prm":{}})", nullptr},
        {R"({"mtd":"after","prm":{}} x)", nullptr},
        {R"([{"mtd":"array"}])", nullptr},
    };
    std::vector<std::string> logged;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) { logged.emplace_back(text); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size() > 120 ? c.text.substr(0, 120) + "..." : c.text);
        // The envelope as it was always read, then "prm" out of the whole text.
        WebSocketMessage whole;
        std::string wholeRefusal, decodedRefusal;
        try {
            whole = pf::FromJson<WebSocketMessage>(c.text);
        } catch (const pf::JsonException& error) {
            wholeRefusal = error.what();
        }
        WebSocketMessage decoded;
        try {
            decoded = WebSocketMessage::Decode(c.text);
        } catch (const pf::JsonException& error) {
            decodedRefusal = error.what();
        }
        EXPECT_EQ(decodedRefusal, wholeRefusal);
        if (!wholeRefusal.empty() || !decodedRefusal.empty()) {
            EXPECT_EQ(c.param, nullptr) << "a text with a known param was refused: " << wholeRefusal;
            continue;
        }
        whole.json = c.text;
        logged.clear();
        const std::string fromWhole = Socket_Notification::GetNotificationParam(whole);
        const std::vector<std::string> wholeLines = std::exchange(logged, {});
        const std::string fromDecode = Socket_Notification::GetNotificationParam(decoded);
        EXPECT_EQ(fromDecode, fromWhole);
        EXPECT_EQ(logged, wholeLines);
        if (c.param) {
            EXPECT_EQ(fromDecode, c.param);
        }
        EXPECT_EQ(std::tie(decoded.method, decoded.id, decoded.time, decoded.code, decoded.msg),
                  std::tie(whole.method, whole.id, whole.time, whole.code, whole.msg));
        EXPECT_EQ(decoded.json, c.text);
    }
    ZuFirebase::SetLineView({});
}

} // namespace
