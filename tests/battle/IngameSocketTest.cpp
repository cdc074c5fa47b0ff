// The battle facade's own timers and life: the restricted-area countdown on
// the manual real clock, the receiver attached once, the battle ping against
// the development server's battle peer, and the end-of-game reward request
// against the development server's "/battle/result".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "tests/battle/ConnectionRoleDoubles.h"
#include "battle/connection/client/OvikLatencyLogger.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "battle/notifications/Observer_Socket_Notification.h"
#include "battle/notifications/Team_Socket_Notification.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuFirebase.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleRecords.h"
#include "data/records/User.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Json.h"
#include "tests/battle/IngameClientFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/UiRegistration.h"
#include "ui/popup/PopUpControl.h"

namespace {

using Duskwarden::Model::PlayMode;

// The scene manager takes plain numbers, so the scene types are cast once here.
constexpr int LobbyScene = static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene);
constexpr int IngameScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);

// --- the restricted-area countdown, on the real clock moved by hand ---

class IngameSocketCountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The countdown reads real time, so the tests replace that clock with one starting at 100
        // s and move it themselves.
        clock = pf::Time::UseManualClock(100.0);
        // Keeps the engine's frames from moving the clock. Otherwise the 0.016 s of each Step
        // would add to the seconds given to After and shift the fractions the tests count on.
        clock->SetFollowFrames(false);
        pf::SceneManager::RegisterScene(LobbyScene, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(IngameScene, "Ingame", [](pf::Scene&) {});
        // The scene is loaded before the HUD is made, since a load would take the HUD away again.
        pf::SceneManager::LoadScene(IngameScene);
        engine.Step(0.016f);
        // Has the session double answer that a battle session exists, without building one.
        dwtest::BattleSession().sessionExists = [] { return true; };
        MakeHud();
        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        engine.Step(0.016f); // the facade starts: its countdown runs from now
        // Takes the HUD's first value into `lastShown`, so that later only real changes are noted.
        NoteShown();
    }
    // Puts the normal clock back, as the manual one would otherwise stay in force for the tests
    // that follow.
    void TearDown() override { pf::Time::Reset(); }
    // The main HUD whose clock the countdown sets (a scene load takes it
    // away); each change it shows is noted in `shown`.
    static Ingame_Basic* MakeHud() {
        // Reuses a living HUD, so calling this twice does not build a second one.
        if (Ingame_Basic* live = Ingame_Basic::inst()) return live;
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*root);
        return root->GetComponent<Ingame_Basic>();
    }
    void NoteShown() {
        const Ingame_Basic* live = Ingame_Basic::inst();
        // The assignment inside push_back updates `lastShown` in the same step. Values 8, 8, 7 on
        // successive frames are noted as 8, 7; a first value of 0 is not noted, as `lastShown`
        // starts at 0.
        if (live && live->GetTimer() != lastShown) shown.push_back(lastShown = live->GetTimer());
    }
    // Moves real time, then runs one frame.
    void After(double seconds) {
        // The clock moves before the frame, so that one frame sees the whole jump, as after a long
        // stall.
        clock->Advance(seconds);
        engine.Step(0.016f);
        NoteShown();
    }

    pf::Engine engine;
    std::shared_ptr<pf::ManualClock> clock;
    Ingame_Socket* facade = nullptr;
    int lastShown = 0;
    std::vector<int> shown;
};

// The elapsed time is taken in whole seconds and the rest is kept. At 0.9 s nothing is taken; at
// 2.7 s two seconds go (10 to 8) and 0.7 s stays; 0.3 s more completes a second (8 to 7).
TEST_F(IngameSocketCountdownTest, WholeSecondsCountAndTheFractionCarriesIntoTheNextTick) {
    facade->SetLeftTime(10);
    shown.clear();
    After(0.9);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 10) << "under a second: no tick";
    After(1.8); // 2.7 s since the start
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 8);
    After(0.3); // the 0.7 s kept makes a whole second
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 7);
    // There is no 9 in the list: two seconds taken in one frame reach the HUD as one change.
    EXPECT_EQ(shown, (std::vector<int>{8, 7}));
    // Far more than the 7 seconds left, to check that the subtraction stops at zero.
    After(30);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 0) << "never below 0";
}

// Only values below zero are refused: -1 leaves the 5 in place, while 0 is a valid time and
// replaces it. The value can be read at once, with no frame between.
TEST_F(IngameSocketCountdownTest, ANegativeLeftTimeIsIgnoredAndZeroIsKept) {
    facade->SetLeftTime(5);
    facade->SetLeftTime(-1);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 5);
    facade->SetLeftTime(0);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 0);
}

// Time spent in the lobby is held back, not dropped. Five frames of 2 s leave 60 untouched; back
// in the battle scene 0.5 s more makes 10.5 s, so the first tick takes 10 and leaves 50.
TEST_F(IngameSocketCountdownTest, TheLobbyPausesItAndTheFirstTickAfterTakesEveryWholeSecond) {
    facade->SetLeftTime(60);
    pf::SceneManager::LoadScene(LobbyScene);
    engine.Step(0.016f);
    // Without this check the unchanged 60 below could simply mean that the lobby never loaded.
    ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene));
    for (int i = 0; i < 5; ++i) After(2.0);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 60) << "the facade survives the scene load and waits";
    pf::SceneManager::LoadScene(IngameScene);
    // This frame also completes the scene load asked for just above, so the countdown ticks in the
    // same frame in which the battle scene is back.
    After(0.5);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 50);
}

// The countdown looks at the game mode after its tick: the frame that finds PLAYEND still takes
// its 3 seconds (20 to 17) and then the routine ends for good.
TEST_F(IngameSocketCountdownTest, ItEndsAtTheEndOfPlayAndWhenANewerFacadeExists) {
    facade->SetLeftTime(20);
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    After(3);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 17) << "the tick of that frame still counts";
    // Going back to PLAYING does not start the ended countdown again, so the next 3 seconds change
    // nothing.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    After(3);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 17);

    Ingame_Socket* newer = pf::SceneObject::Create("Ingame_Socket 2")->AddComponent<Ingame_Socket>();
    // Lets the new facade start, so that its own countdown runs from this frame on.
    engine.Step(0.016f);
    EXPECT_EQ(Ingame_Socket::instance(), newer);
    newer->SetLeftTime(20);
    // Both facades get the same 20, so after 4 seconds the values tell them apart: 16 where a
    // countdown runs, 20 where none does.
    facade->SetLeftTime(20);
    After(4);
    EXPECT_EQ(newer->p_fieldRestrictRemainSec(), 16);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 20) << "the older facade's countdown has ended";
}

// --- the receiver ---

class IngameSocketReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleConnection();
        // Collects each log line in `lines`, which is how the tests see what the pumps and
        // CloseSocket do.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    }
    // The view captured this fixture, so it must go before the fixture does; a later log line
    // would otherwise write into a destroyed object.
    void TearDown() override { ZuFirebase::SetLineView({}); }
    // Asks for the base type, so the team and observer receivers are counted along with the solo
    // one.
    std::size_t Receivers() const { return facade->gameObject()->GetComponents<Ingame_Socket_Notification>().size(); }

    pf::Engine engine;
    Ingame_Socket* facade = nullptr;
    std::vector<std::string> lines;
};

// The receiver is made by the first call and kept, yet every call starts a pump. The pumps cannot
// be seen directly, so they are counted by the line each one logs when it finds the client
// unconnected.
TEST_F(IngameSocketReceiverTest, ASecondCallReusesTheReceiverAndStartsAnotherPump) {
    // Beside a client that never connected, each pump says so as it starts and ends.
    facade->gameObject()->AddComponent<IngameClient>();
    facade->Notification(PlayMode::NORMAL, false);
    Ingame_Socket_Notification* first = facade->notification();
    ASSERT_NE(first, nullptr);
    facade->Notification(PlayMode::NORMAL, false);
    EXPECT_EQ(facade->notification(), first);
    EXPECT_EQ(Receivers(), 1u);
    const auto pumps = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        return line.rfind("[Notification] Invalid statement :", 0) == 0;
    });
    EXPECT_EQ(pumps, 2);
}

// TEAM appears both with and without the flag, which shows that the flag is looked at before the
// mode. Outside the flag, TEAM and TEAM_PRIVATE share one receiver and NORMAL gets the plain one.
TEST_F(IngameSocketReceiverTest, TheObserverFlagComesFirstThenTheTeamModesPickTheirReceiver) {
    struct Case {
        PlayMode mode;
        bool observer;
        const char* receiver;
    };
    const Case cases[] = {{PlayMode::NORMAL, false, "solo"},   {PlayMode::TEAM, false, "team"},
                          {PlayMode::TEAM_PRIVATE, false, "team"}, {PlayMode::TEAM, true, "observer"},
                          {PlayMode::NORMAL, true, "observer"}};
    for (const Case& c : cases) {
        // Each case needs a facade of its own, because a facade keeps the receiver of its first
        // call.
        Ingame_Socket* socket = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        socket->Notification(c.mode, c.observer);
        // The repeated call must reuse the receiver; the count at the end of the loop would show a
        // second one.
        socket->Notification(c.mode, c.observer);
        Ingame_Socket_Notification* receiver = socket->notification();
        ASSERT_NE(receiver, nullptr);
        // The derived types are asked about first, and "solo" is what remains when neither fits.
        const char* kind = dynamic_cast<Observer_Socket_Notification*>(receiver) ? "observer"
                           : dynamic_cast<Team_Socket_Notification*>(receiver)   ? "team"
                                                                                 : "solo";
        EXPECT_STREQ(kind, c.receiver) << static_cast<int>(c.mode) << " observer " << c.observer;
        EXPECT_EQ(socket->gameObject()->GetComponents<Ingame_Socket_Notification>().size(), 1u) << "only once";
    }
}

// The facade here has no client beside it. The questions that would go to the client still have
// plain answers: no client, not reconnecting and a latency of zero.
TEST_F(IngameSocketReceiverTest, WithoutAClientTheClientQuestionsAnswerNoAndCloseSocketOnlyLogs) {
    EXPECT_EQ(facade->ingameClientComp(), nullptr);
    EXPECT_FALSE(facade->isReconnecting());
    EXPECT_EQ(facade->GetLatency(), 0.0f);
    facade->CloseSocket();
    EXPECT_EQ(lines.back(), "[Ingame_Socket.CloseSocket]Ingame_Socket");
}

// --- the battle ping, against the battle peer ---

class IngameSocketPingTest : public dwtest::IngameClientFixture {
protected:
    void SetUp() override {
        IngameClientFixture::SetUp();
        // An empty object gives the peer a scenario with nothing special set.
        peer.Load(nlohmann::json::object());
        // The facade looks for its client on its own object, so it is added to the client's; the
        // next line checks that it found it.
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
        ASSERT_EQ(facade->ingameClientComp(), client);
        ASSERT_TRUE(Connect());
    }
    // Steps frames of a third of a second (the longest the scaled clock
    // takes) until `seconds` of game time have passed.
    void Play(float seconds) {
        // Runs whole frames, so it may pass `seconds` by up to one frame. The tests therefore keep
        // at least half a second away from each thirty-second mark.
        for (float t = 0; t < seconds; t += 1.0f / 3) {
            engine.Step(1.0f / 3);
            // Frames run far faster than the game time they stand for. The short sleep gives the
            // connection's real traffic some time to be handled between them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Counts since the connection began, so the tests expect 1 and then 2, not one new ping each
    // time.
    int Pings() const {
        const auto methods = peer.RequestMethods();
        return static_cast<int>(std::count(methods.begin(), methods.end(), "ping"));
    }

    Ingame_Socket* facade = nullptr;
};

TEST_F(IngameSocketPingTest, NoPingAtTheStartThenOneEveryThirtySeconds) {
    facade->StartPing();
    Play(29);
    // A ping already on its way would not be in the log yet. Waiting 200 ms for one and not
    // getting it makes the absence mean something.
    EXPECT_FALSE(peer.WaitFor([&](const nlohmann::json&) { return Pings() > 0; }, std::chrono::milliseconds(200)));
    // Brings the total to 30.5 s, past the first mark; the 30 s after that reach 60.5 s, past the
    // second.
    Play(1.5f);
    EXPECT_TRUE(peer.WaitFor([&](const nlohmann::json&) { return Pings() == 1; }));
    Play(30);
    EXPECT_TRUE(peer.WaitFor([&](const nlohmann::json&) { return Pings() == 2; }));
    EXPECT_TRUE(facade->p_isPingScheduled());
}

// ResetPing at 20 s ends the first chain and begins another, so the marks move from 30 s and 60 s
// to 50 s and 80 s after the start. The plays end at 40, 51 and 81 s.
TEST_F(IngameSocketPingTest, AfterResetThenNextPingIsThirtySecondsLater) {
    facade->StartPing();
    Play(20);
    facade->ResetPing();
    Play(20); // 40 s from the start: the first chain would have sent
    EXPECT_FALSE(peer.WaitFor([&](const nlohmann::json&) { return Pings() > 0; }, std::chrono::milliseconds(200)));
    Play(11);
    EXPECT_TRUE(peer.WaitFor([&](const nlohmann::json&) { return Pings() == 1; }));
    Play(30);
    EXPECT_TRUE(peer.WaitFor([&](const nlohmann::json&) { return Pings() == 2; }));
}

// A tick that finds no connection skips the send but still plans the next one, so pings can go on
// once there is a connection again.
TEST_F(IngameSocketPingTest, ATickWhileNotConnectedSendsNothingAndTheChainGoesOn) {
    facade->StartPing();
    ASSERT_TRUE(peer.Drop({{"code", 1000}, {"reason", "bye"}}));
    // The drop reaches the client over the network, so frames run until its state has changed;
    // only then is the ping tick sure to meet an unconnected client.
    ASSERT_TRUE(StepUntil([&] { return client->State() != IngameClientStates::Connected; }));
    Play(31);
    EXPECT_EQ(Pings(), 0);
    EXPECT_TRUE(facade->p_isPingScheduled());
}

// --- the reward request, against the development server ---

class IngameSocketResultTest : public ::testing::Test {
protected:
    // One server process serves the whole suite. The tests stay apart because each reloads the
    // scenario and logs in as another user.
    static void SetUpTestSuite() { server = new dwtest::DevServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleConnection();
        // The request factory and the error handler keep static state, so they are reset both
        // before and after each test.
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        savedRoot = ApiConstants::apiRoot;
        // Has to come before the login, so that this request and those after it go to the
        // development server.
        ApiConstants::SetServerUrl(server->url("/"));
        // Reloading the scenario also empties the server's log, so Posted counts only what this
        // test sends.
        Scenario("{}");
        bool done = false;
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::login("ENC-" + std::to_string(nextUser++)), false,
            [&](std::optional<RequestDelegateError> error, std::optional<UserApi::LoginResult> login) {
                // An assertion in a callback leaves only the callback. On a login error `done`
                // therefore stays false and the wait below fails SetUp when its time is up.
                ASSERT_FALSE(error) << error->message;
                // Later requests are sent under the session this login returned.
                ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
                done = true;
            });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        Duskwarden::Model::User user;
        // The number the report must carry as "unn"; it is set here on its own and does not come
        // from the login.
        user.userNum = 77001;
        ZuPlayerInfo::Get().UpdateUserData(user);
        // The battle scene's popup, built from its blocks' templates.
        RegisterUi();
        // Makes the registered templates loadable as assets, which has to be in place before the
        // popup is built from them.
        dwtest::LoadTemplateAssetsFromRegistry();
        PopUpControl::SetInstance(
            pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopUpControl"))->GetComponent<PopUpControl>());
        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        // The address is a static shared with other suites, so the saved one is put back.
        ApiConstants::apiRoot = savedRoot;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::Time::Reset();
    }
    // Tells the server how to answer from now on. The call blocks until the answer is there, so
    // the scenario is in force when it returns.
    static void Scenario(const std::string& json) {
        pf::HttpRequest request;
        request.method = "POST";
        request.url = server->url("/_dev/battle/scenario");
        request.body = json;
        request.contentType = "application/json";
        ASSERT_EQ(pf::HttpTransportPool::Perform(request).status, 200);
    }
    // Runs frames by real time until `done` holds or the cap is reached, and returns whether it
    // held. With a predicate that is never true it serves as a plain wait.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 10) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // The bodies of "/battle/result" the server received, in order.
    static std::vector<pf::JsonValue> Posted() {
        // Reads the log from the server itself, so the tests check what arrived and not what the
        // client believes it sent.
        const pf::HttpResult r = pf::HttpGetSync(server->url("/_dev/battle/log"));
        const pf::JsonValue rest = pf::JsonValue::Parse(r.body).Get("rest");
        std::vector<pf::JsonValue> bodies;
        for (std::size_t i = 0; i < rest.Size(); ++i)
            if (rest.At(i).Get("path").AsString() == "/battle/result") bodies.push_back(rest.At(i).Get("body"));
        return bodies;
    }
    // A callback that counts its calls and keeps what it got.
    Ingame_Socket::BattleResultCallback Recorder() {
        // A null result also raises `calls`, so the count tells a callback without a result from
        // no callback at all.
        return [this](std::shared_ptr<Duskwarden::Model::BattleResult> result) {
            ++calls;
            last = std::move(result);
        };
    }

    static inline dwtest::DevServer* server = nullptr;
    // Raised at each login, so every test of the suite logs in under a new name.
    static inline std::int64_t nextUser = 77000;
    pf::Engine engine;
    std::string savedRoot;
    Ingame_Socket* facade = nullptr;
    int calls = 0;
    std::shared_ptr<Duskwarden::Model::BattleResult> last;
};

// The second call joins the request the first one started. The server sees one report, and both
// callbacks get the same object, which is why the pointers themselves are compared.
TEST_F(IngameSocketResultTest, TwoCallsInOneBattleSendOneReportAndBothAreCalledBackWithTheReward) {
    // A count other than zero shows up twice: as "dicn" in the report, and as a 0 afterwards once
    // the statistics are reset.
    OvikLatencyLogger::disconnectCount() = 2;
    std::vector<std::shared_ptr<Duskwarden::Model::BattleResult>> got;
    const auto keep = [&](std::shared_ptr<Duskwarden::Model::BattleResult> result) { got.push_back(result); };
    facade->GetGameResult(keep);
    facade->GetGameResult(keep);
    // Stays below the 0.3 s the facade waits before sending, with both calls already made.
    engine.Step(0.2f);
    EXPECT_TRUE(Posted().empty()) << "nothing before the 0.3 s wait";
    ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
    // Half a second more, so that a surplus callback or a second report would have time to turn up
    // before the counts are checked.
    StepUntil([] { return false; }, 0.5);
    ASSERT_EQ(got.size(), 2u) << "the caller that came while the request was under way is answered too";
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0]->rank, 2);
    EXPECT_TRUE(facade->BanExitResult);
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_EQ(ZuPlayerInfo::Get().p_carnivorousTenPlay, 1);
    const auto bodies = Posted();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].Get("unn").AsInt64(), 77001);
    EXPECT_EQ(bodies[0].Get("dicn").AsInt64(), 2);
    EXPECT_EQ(bodies[0].Get("lacn").AsInt64(), 0);
    EXPECT_TRUE(bodies[0].Get("isgm").AsBool());
    EXPECT_EQ(OvikLatencyLogger::disconnectCount(), 0) << "the statistics start again after the report";
}

// The result is kept on the facade until ForgetBattleResult. A later call is answered from it with
// the same object and the server still counts one report; after forgetting, the next call sends a
// second.
TEST_F(IngameSocketResultTest, ACallAfterTheResultArrivedGetsTheKeptResultWithoutAnotherRequest) {
    facade->GetGameResult(Recorder());
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    const auto first = last;
    facade->GetGameResult(Recorder());
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
    EXPECT_EQ(last, first);
    EXPECT_EQ(Posted().size(), 1u);

    facade->ForgetBattleResult();
    facade->GetGameResult(Recorder());
    ASSERT_TRUE(StepUntil([&] { return calls == 3; }));
    EXPECT_EQ(Posted().size(), 2u) << "a new battle asks for its own result";
}

// A failed request is not kept: BanExitResult stays false and the next call asks the server again.
// The caller is still answered, with a null result, so whoever waits on it can go on.
TEST_F(IngameSocketResultTest, AMissingResultShowsNullResultCallsBackWithNoneAndAllowsAnotherTry) {
    Scenario(R"({"result": {"cod": 9011, "msg": "no reward"}})");
    // The popup must start closed, or finding it open later would prove nothing.
    ASSERT_FALSE(PopUpControl::inst()->isOpened());
    facade->GetGameResult(Recorder());
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_EQ(last, nullptr);
    EXPECT_FALSE(facade->BanExitResult);
    EXPECT_TRUE(PopUpControl::inst()->isOpened()) << "the error popup";

    // Restores the normal answer, so the second try can succeed.
    Scenario("{}");
    facade->GetGameResult(Recorder());
    ASSERT_TRUE(StepUntil([&] { return calls > 1; }));
    EXPECT_NE(last, nullptr);
    EXPECT_EQ(Posted().size(), 1u) << "the scenario's reload forgot the first";
}

// In the guided tutorial the facade ends play and switches the result screen to the scenario's
// result itself. It neither sends a report nor calls the caller back.
TEST_F(IngameSocketResultTest, InAGuidedTutorialTheScenarioResultShowsAndNothingIsSent) {
    dwtest::TutorialState tutorial;
    tutorial.Play(true);
    Ingame_Result::BuildTemplate(*pf::SceneObject::Create("Ingame_Result"));
    Ingame_Result* screen = Ingame_Result::inst();
    ASSERT_NE(screen, nullptr);
    facade->GetGameResult(Recorder());
    // Well past the 0.3 s wait, so a report would have been sent by now if one were coming.
    StepUntil([] { return false; }, 0.8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(screen->ResultStatus(), Result_Status::SCENARIO) << "the result screen shows the scenario's result";
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_TRUE(Posted().empty());
}

} // namespace
