// The battle client's connection watch and reconnect cycle against the
// development server: the battle peer holds the replies back, its "/probe"
// and "/status" pages answer as the scenario says, and "/battle/running/request"
// tells whether the battle still runs. The reply waits run on the manual wall
// clock; the probe, grace and attempt windows on the engine's frame time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/connection/client/IngameConnectionWatch.h"
#include "battle/connection/client/OvikLatencyLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/DataRegistration.h"
#include "data/model/ActionResults.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Time.h"
#include "platform/lib/TimeSpan.h"
#include "tests/battle/IngameClientFixture.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using Duskwarden::Model::ActionResult;
using dwtest::Answer;
using dwtest::Lines;
using nlohmann::json;

// Two clocks drive these tests separately. Wait moves only the wall clock and runs no frame, so a
// reply that has become overdue is noticed only when Frames or StepUntil steps the engine
// afterwards. A typical test sends a request the peer leaves unanswered, moves the clock past the
// limit, steps some frames and then reads the icon history, the disconnect count and the client's
// state.
class IngameConnectionWatchTest : public dwtest::IngameClientFixture {
protected:
    // The base SetUp comes first because the server and the recorded screens used below belong to
    // it. Both addresses are saved before they are overwritten, so TearDown can put them back for
    // the next test in the same process.
    void SetUp() override {
        IngameClientFixture::SetUp();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        savedRoot = ApiConstants::apiRoot;
        savedPage = ApiConstants::InternetReachabilityURL;
        ApiConstants::SetServerUrl(server->url("/"));
        ApiConstants::InternetReachabilityURL = server->url("/probe");
        RegisterData();
        // The count is shared by the whole process, so it starts from zero here and the tests can
        // expect absolute values.
        OvikLatencyLogger::disconnectCount() = 0;
        MakeBox();
        screens.sessionExists = true;
    }
    // The static state is put back before the base class tears down, roughly in the reverse of the
    // order in which SetUp changed it.
    void TearDown() override {
        ZuPlayerInfo::Clear();
        ApiConstants::apiRoot = savedRoot;
        ApiConstants::InternetReachabilityURL = savedPage;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        IngameClientFixture::TearDown();
    }

    // The box is registered as the global message box, so whatever the code under test shows is
    // recorded in its shown list. The pointer is replaced on each call, and the new box starts
    // with an empty list.
    void MakeBox() {
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
    }
    // The socket object and the box belong to their scene: new ones in the lobby.
    void EnterLobby() {
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "Lobby",
                                        [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene));
        // One frame runs between the load and the creation of the new client and box, so both are
        // made once the lobby has been stepped.
        engine.Step(0.016f);
        // From here on client means the new object. Anything a test attached to the earlier one,
        // such as the facade of the derived fixture, is not on it.
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        MakeBox();
    }

    // The running-battle check needs a signed-in player.
    void SignIn() {
        // Stays empty until the callback delivers a result, so a login that yields none ends in
        // the failed wait below and the dereferences after it are not reached.
        std::optional<UserApi::LoginResult> login;
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::login("ENC-" + std::to_string(nextUser++)), false,
            [&](std::optional<RequestDelegateError>, std::optional<UserApi::LoginResult> r) { login = r; });
        ASSERT_TRUE(StepUntil([&] { return login.has_value(); }));
        ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
        ZuPlayerInfo::Create().Initialize(login->userIdentity, login->user);
    }

    // A request the peer never answers, sent on an open socket.
    void SendUnanswered() {
        // The silence comes from the script loaded with peer.Load, so a test must load a silent
        // default before calling this.
        ASSERT_TRUE(Connect());
        client->KillEnemy(pending.Callback());
        // The request has to have reached the peer before a test moves the clock or pushes a reply
        // for request id 1.
        ASSERT_TRUE(peer.WaitForRequests(1));
    }
    void Wait(double ms) { clock.Advance(pf::TimeSpan::FromMilliseconds(ms)); }
    // A few frames, enough for the watch to look.
    void Frames(int n = 5) {
        // The default of 5 frames is 5 x 0.016 = 0.08 s of engine time, which uses up next to
        // nothing of the 2 s and 3 s windows. Frames(100) is 1.6 s, enough to outlast the
        // one-second delay before an ordinary reconnect attempt.
        for (int i = 0; i < n; ++i) engine.Step(0.016f);
    }
    // The reply of the first request, pushed by hand.
    bool Answer1() { return peer.Push({{"json", {{"rid", 1}, {"cod", 200}, {"msg", ""}, {"rst", json::object()}}}}); }
    // Looks only at the ordinary log texts and needs the whole line to match; error lines are
    // searched separately through Errors().
    bool Logged(const Lines& lines, const std::string& text) const {
        return std::find(lines.Texts().begin(), lines.Texts().end(), text) != lines.Texts().end();
    }

    // The attempts the reconnect cycle counted.
    int Reconnects() const { return client->ReconnectTryCount; }

    dwtest::RecordingMessageBox* box = nullptr;
    Answer<ActionResult> pending;
    // These references alias the records kept by the fixture's screens. The icon list is a
    // history, not a state: true is a show and false a hide, so {true, false} means shown once and
    // hidden again.
    std::vector<bool>& icon = screens.icon;
    std::vector<std::string>& reconnectUI = screens.reconnectUI;
    std::vector<std::string>& popups = screens.popups;
    std::function<void()>& popupOk = screens.popupOk;
    int& leftFight = screens.leftFight;
    std::string savedRoot, savedPage;
    // Shared by all tests in the process and raised on every SignIn, so each login uses a name no
    // earlier test has used: the first is ENC-63000, the next ENC-63001.
    static inline int nextUser = 63000;
};

// --- The watch ------------------------------------------------------------------

TEST_F(IngameConnectionWatchTest, AWaitOfExactlyTheLimitIsNotOverdue) {
    struct Case {
        const char* scene;
        ZuE_GAMESCENE_TYPE type;
        // In milliseconds of wall clock time, the unit Wait takes.
        double limit;
    };
    const Case cases[] = {
        {"battle", ZuE_GAMESCENE_TYPE::Ingame, 2000},
        {"lobby", ZuE_GAMESCENE_TYPE::LobbyScene, 500000},
    };
    // The battle case has to come first: it runs in the scene the fixture starts in, and
    // EnterLobby then replaces the client and the box for the second case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        if (c.type == ZuE_GAMESCENE_TYPE::LobbyScene) EnterLobby();
        // The battle case leaves one icon entry and a disconnect count of 1 behind, which would
        // spoil the lobby's expectations.
        icon.clear();
        OvikLatencyLogger::disconnectCount() = 0;
        peer.Load({{"default", {{"silent", true}}}});
        // A fresh answer for each case, so the call count checked at the end belongs to this
        // case's request alone.
        Answer<ActionResult> unanswered;
        ASSERT_TRUE(Connect());
        client->KillEnemy(unanswered.Callback());
        ASSERT_TRUE(peer.WaitForRequests(1));
        // The limit follows the current scene, so this also confirms that the scene change has
        // taken effect before the timing is tested.
        EXPECT_EQ(IngameConnectionWatch::Limit(), static_cast<std::int32_t>(c.limit));

        // The comparison is strict. In battle a wait of 2000 ms against a limit of 2000 is still
        // in time, and the extra millisecond below, 2001, makes it overdue.
        Wait(c.limit);
        Frames();
        EXPECT_EQ(OvikLatencyLogger::disconnectCount(), 0);
        EXPECT_TRUE(icon.empty());

        Wait(1);
        Frames();
        EXPECT_EQ(OvikLatencyLogger::disconnectCount(), 1);
        if (c.type == ZuE_GAMESCENE_TYPE::LobbyScene) {
            // The lobby probes nothing: the socket goes and the reconnect, in
            // the lobby, restarts the game.
            EXPECT_TRUE(icon.empty());
            EXPECT_EQ(client->State(), IngameClientStates::Closed);
            ASSERT_EQ(box->shown.size(), 1u);
            EXPECT_EQ(box->shown[0].message, "서버와 접속이 끊겨 게임을 재시작합니다.");
            EXPECT_EQ(unanswered.calls, 1);
            EXPECT_EQ(unanswered.result, nullptr);
        } else {
            // In battle an overdue reply does not close the socket yet: the icon appears, both
            // probes start and the connection stays open while they run.
            EXPECT_EQ(icon, std::vector<bool>{true});
            EXPECT_NE(client->Watch().Probe(0), nullptr);
            EXPECT_NE(client->Watch().Probe(1), nullptr);
            EXPECT_EQ(client->State(), IngameClientStates::Connected);
        }
    }
}

TEST_F(IngameConnectionWatchTest, AReplyInTheProbeWindowEndsTheWaitAndNothingIsReleased) {
    // The probes take longer than the window: only the reply can end it.
    peer.Load({{"default", {{"silent", true}}}, {"probe", {{"status", 200}, {"delayMs", 1500}}}});
    SendUnanswered();
    Wait(2001);
    Frames();
    ASSERT_EQ(icon, std::vector<bool>{true});
    ASSERT_TRUE(Answer1());
    ASSERT_TRUE(StepUntil([&] { return pending.calls == 1; }));
    // Taken in engine time, since the grace period the next check rules out is measured in frames
    // and not on the wall clock.
    const float answeredAt = pf::Time::TimeSinceStart();
    Frames();
    // The grace ends at once: the icon goes within a few frames, not 3 s.
    EXPECT_EQ(icon, (std::vector<bool>{true, false}));
    EXPECT_LT(pf::Time::TimeSinceStart() - answeredAt, 0.5f);
    EXPECT_NE(pending.result, nullptr);
    EXPECT_EQ(client->State(), IngameClientStates::Connected);
    EXPECT_EQ(Reconnects(), 0);
    // The probe is dropped although its page is still holding back the answer, so a late result
    // cannot act on a wait that has already ended.
    EXPECT_EQ(client->Watch().Probe(0), nullptr);
    EXPECT_TRUE(client->InternetCheckEnabled());
}

TEST_F(IngameConnectionWatchTest, AProbeThatFailsInTheSecondWindowIsOfflineAtOnce) {
    // Only the status page fails here; the other probe keeps the peer's default answer. One failed
    // probe of the two is enough to count as offline.
    peer.Load({{"default", {{"silent", true}}}, {"status", {{"status", 500}}}});
    Lines lines;
    SendUnanswered();
    Wait(2001);
    Frames();
    ASSERT_EQ(icon, std::vector<bool>{true});
    const float probedAt = pf::Time::TimeSinceStart();
    // The first window waits its 2 s even with a failed probe.
    ASSERT_TRUE(StepUntil([&] { return pf::Time::TimeSinceStart() - probedAt > 1.9f; }));
    // At about 1.9 s the first window is still open, so the failure must not have started a
    // reconnect yet.
    EXPECT_EQ(Reconnects(), 0);
    ASSERT_TRUE(StepUntil([&] { return Reconnects() == 1; }));
    EXPECT_LT(pf::Time::TimeSinceStart() - probedAt, 4.0f); // not the 10 s
    EXPECT_TRUE(Logged(lines, "[InternetReachabilityCheck] Internet is offline."));
    EXPECT_EQ(icon, (std::vector<bool>{true, false}));
    EXPECT_EQ(client->State(), IngameClientStates::Closed);
    // Closing the socket finishes the outstanding request: its callback runs exactly once, with a
    // null result, so the caller is not left waiting.
    EXPECT_EQ(pending.calls, 1);
    EXPECT_EQ(pending.result, nullptr);
}

TEST_F(IngameConnectionWatchTest, AReachableNetworkGivesTheReplyThreeSecondsOfGrace) {
    // Only the socket replies are held back. Both probe pages keep their default answers, which
    // the watch takes as a reachable network.
    peer.Load({{"default", {{"silent", true}}}});
    Lines lines;
    SendUnanswered();
    Wait(2001);
    Frames();
    // A probe can be null before the watch starts it, so the pointer is tested before its state is
    // read.
    const auto done = [](const std::shared_ptr<Tolvane::Http::HttpRequest>& probe) {
        return probe && Tolvane::Http::HttpRequestStatesExtensions::IsFinal(probe->State());
    };
    ASSERT_TRUE(StepUntil([&] { return done(client->Watch().Probe(0)) && done(client->Watch().Probe(1)); }));
    const float onlineAt = pf::Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return Reconnects() == 1; }, 10.0));
    // The bounds around 3 s leave room for frame granularity. The upper one also shows that the
    // grace runs from the end of the probes and is not added to a full first window.
    EXPECT_GE(pf::Time::TimeSinceStart() - onlineAt, 2.9f);
    EXPECT_LT(pf::Time::TimeSinceStart() - onlineAt, 3.2f);
    // An expired grace is reported as an error line, while the offline outcome is an ordinary one,
    // which is why the two checks search different lists.
    EXPECT_NE(std::find(lines.Errors().begin(), lines.Errors().end(), "[InternetReachabilityCheck] WebSokect is expired."),
              lines.Errors().end());
    EXPECT_FALSE(Logged(lines, "[InternetReachabilityCheck] Internet is offline."));
    EXPECT_EQ(icon, (std::vector<bool>{true, false}));
    EXPECT_EQ(client->State(), IngameClientStates::Closed);
}

TEST_F(IngameConnectionWatchTest, NothingIsWatchedWhileAReconnectIsUnderWay) {
    peer.Load({{"default", {{"silent", true}}}});
    SendUnanswered();
    // Set by hand to stand for a running cycle. The request is then 60000 ms old against a limit
    // of 2000, so only this flag can keep the watch quiet.
    client->isReconnecting = true;
    Wait(60000);
    Frames();
    EXPECT_EQ(OvikLatencyLogger::disconnectCount(), 0);
    // Calling the timeout handler directly shows that it refuses by itself, and not merely because
    // the frame loop skipped it.
    client->Watch().OnRequestTimeout();
    EXPECT_EQ(client->State(), IngameClientStates::Connected);
    EXPECT_EQ(Reconnects(), 0);
}

TEST_F(IngameConnectionWatchTest, SwitchingTheWatchOffHidesTheIconsAndForgetsTheProbes) {
    peer.Load({{"default", {{"silent", true}}}, {"probe", {{"status", 200}, {"delayMs", 1500}}}});
    SendUnanswered();
    Wait(2001);
    Frames();
    // The delayed page keeps the probe alive, so the watch is switched off in the middle of a
    // check.
    ASSERT_NE(client->Watch().Probe(0), nullptr);
    client->EnableInternetCheck(false);
    EXPECT_FALSE(client->InternetCheckEnabled());
    EXPECT_EQ(icon, (std::vector<bool>{true, false}));
    EXPECT_EQ(client->Watch().Probe(0), nullptr);
    Wait(60000);
    Frames();
    // The 1 is the timeout from before the switch; the further minute added nothing although the
    // request is still unanswered.
    EXPECT_EQ(OvikLatencyLogger::disconnectCount(), 1);
    client->EnableInternetCheck(true);
    client->EnableInternetCheck(true); // a second start is no second watch
    Frames();
    // The old request is still overdue, so the restarted watch counts it at once, from 1 to 2. Two
    // watches running side by side would have reached 3.
    EXPECT_EQ(OvikLatencyLogger::disconnectCount(), 2);
}

// --- The reconnect cycle ----------------------------------------------------------

class IngameReconnectTest : public IngameConnectionWatchTest {
protected:
    void SetUp() override {
        IngameConnectionWatchTest::SetUp();
        // The facade sits on the client's own object and takes over once a battle is found to be
        // still running. A client made later by EnterLobby has none.
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
    }
    Ingame_Socket* facade = nullptr;
};

TEST_F(IngameReconnectTest, TheGameHavingEndedOnlyLogs) {
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    client->Watch().Reconnect();
    // 1.6 s of frames, so an attempt scheduled with the usual one-second delay would have shown
    // itself by now.
    Frames(100);
    EXPECT_EQ(client->ReconnectTryCount, 0);
    EXPECT_FALSE(client->isReconnecting);
    EXPECT_TRUE(box->shown.empty());
    // The game manager outlives the test, so the ended state is taken back for the tests that
    // follow.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
}

TEST_F(IngameReconnectTest, InTheLobbyTheGameRestarts) {
    EnterLobby();
    client->Watch().Reconnect();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "서버와 접속이 끊겨 게임을 재시작합니다.");
    EXPECT_EQ(box->shown[0].title, "알림");
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    EXPECT_EQ(client->ReconnectTryCount, 0);
}

TEST_F(IngameReconnectTest, ARunningBattleIsHandedToTheFacadeASecondLater) {
    SignIn();
    // The running battle names this same peer as its host, so the rejoin arrives where the test
    // can see it. Leaving reJoinRoom silent keeps that request pending for inspection.
    peer.Load({{"running", {{"rst", {{"battleHost", peer.Address()}, {"isChatRestricted", true}}}}},
               {"methods", {{"reJoinRoom", {{"silent", true}}}}}});
    client->Watch().Reconnect();
    EXPECT_EQ(client->ReconnectTryCount, 1);
    EXPECT_TRUE(client->isReconnecting);
    const float startedAt = pf::Time::TimeSinceStart();
    // A second attempt while this one runs is not counted.
    client->Watch().Reconnect();
    EXPECT_EQ(client->ReconnectTryCount, 1);

    ASSERT_TRUE(StepUntil([&] { return leftFight == 1; }));
    // leftFight rises when the attempt itself starts, not when it is counted, so the time between
    // the two is the delay.
    EXPECT_GE(pf::Time::TimeSinceStart() - startedAt, 1.0f);
    // The facade connects to the running battle's host and rejoins there.
    ASSERT_TRUE(StepUntil([&] { return client->State() == IngameClientStates::Connected && !client->PendingRequests().empty(); }));
    ASSERT_TRUE(peer.WaitFor([](const json& log) {
        for (const json& r : log["received"])
            if (r["message"].is_object() && r["message"]["mtd"] == "reJoinRoom") return true;
        return false;
    }));
    EXPECT_EQ(client->PendingRequests().front()->RequestMethod(), "reJoinRoom");
    EXPECT_EQ(reconnectUI, (std::vector<std::string>{"show 20", "hide"}));
    // Cleared by the rejoin's ready reply, not here.
    EXPECT_TRUE(client->isReconnecting);
}

TEST_F(IngameReconnectTest, NoRunningBattleEndsInTheBoxAndCountsNothingMore) {
    SignIn();
    peer.Load(json::object()); // no "running" entry: 10006
    // ReconnectInternal is the attempt without the counting, which is why the count is still 0 at
    // the end. The flag that Reconnect would have set is set by hand on the next line.
    client->Watch().ReconnectInternal();
    client->isReconnecting = true;
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->shown[0].message, "게임이 이미 종료되었습니다.\\n타이틀화면으로 돌아갑니다.");
    EXPECT_EQ(box->shown[0].title, "재접속 실패");
    EXPECT_EQ(reconnectUI, (std::vector<std::string>{"show 20", "hide"}));
    EXPECT_TRUE(client->isReconnecting);
    // Refused because the flag is still up: once the box has told the player the battle is over,
    // no further attempt may begin.
    client->Watch().Reconnect();
    EXPECT_EQ(client->ReconnectTryCount, 0);
}

TEST_F(IngameReconnectTest, AnotherFailureOfTheCheckCountsTheNextAttempt) {
    SignIn();
    peer.Load({{"running", {{"status", 503}}}});
    client->Watch().Reconnect();
    // Reconnect counts the first attempt and the refused check counts the second, 1 to 2. Unlike
    // the answer that no battle is running, a server error is worth another try and shows no box.
    ASSERT_TRUE(StepUntil([&] { return client->ReconnectTryCount == 2; }));
    EXPECT_TRUE(client->isReconnecting);
    EXPECT_TRUE(box->shown.empty());
    EXPECT_NE(client->State(), IngameClientStates::Connecting) << "nothing was handed to the facade";
}

TEST_F(IngameReconnectTest, TheEleventhAttemptAsksFirstAndRunsAtOnceOnConfirm) {
    SignIn();
    peer.Load(json::object());
    // Ten attempts count as already made, so the next call makes it 11 and crosses from the timed
    // retries to asking the player.
    client->ReconnectTryCount = 10;
    client->Watch().Reconnect();
    EXPECT_EQ(client->ReconnectTryCount, 11);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], "네트워크 오류|서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.");
    Frames(100); // no delayed attempt waits behind it
    EXPECT_EQ(leftFight, 0);
    popupOk();
    // Checked with no frame in between, so the confirmed attempt has to start inside the popup's
    // callback.
    EXPECT_EQ(leftFight, 1);
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->shown[0].title, "재접속 실패");
}

// With nobody to ask, the late attempts run from the frame loop: each waits
// longer than the one before, and the last failure restarts the game instead
// of starting another. A check that cannot even be sent fails inside the
// attempt; one the server refuses fails a few frames later.
TEST_F(IngameReconnectTest, WithNobodyToAskTheLateAttemptsWaitLongerAndTheLastRestarts) {
    // None removes the screens role altogether. RegisteredWithoutPopup installs the regular battle
    // registration, where the role exists but has no popup to show. Both must fall back to the
    // timed attempts.
    enum class Asker { None, RegisteredWithoutPopup };
    struct Case {
        const char* name;
        Asker asker;
        bool sendable;
    };
    const Case cases[] = {
        {"no popup, the check cannot be sent", Asker::None, false},
        {"no popup, the check is refused", Asker::None, true},
        {"the registered screens with no popup kit, the check is refused", Asker::RegisteredWithoutPopup, true},
    };
    SignIn();
    peer.Load({{"running", {{"status", 503}}}});
    // Kept because the unsendable case overwrites it with text that is no address, and the later
    // cases need the real one again.
    const std::string root = ApiConstants::RootHttpsUrl;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asker == Asker::None) dw::SetRole<dw::ConnectionBattleScreens>(nullptr);
        else RegisterBattleSession();
        ApiConstants::RootHttpsUrl = c.sendable ? root : "no root";
        box->shown.clear();
        // A finished case leaves its client with the reconnect flag set and the count at 15, and
        // such a client would refuse to start, so each case gets a new one with its own facade.
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        client->gameObject()->AddComponent<Ingame_Socket>();
        client->ReconnectTryCount = 10;

        // The engine time at which each attempt was counted.
        std::vector<float> countedAt;
        client->Watch().Reconnect();
        countedAt.push_back(pf::Time::TimeSinceStart());
        // Steps in larger frames of 0.1 s, because the waits add up to 2 + 4 + 8 + 16 + 30 = 60 s
        // of engine time, about 600 frames. The guard is real time and only stops a run that never
        // finishes.
        const auto steps = [&](const std::function<bool()>& done) {
            const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!done() && std::chrono::steady_clock::now() < guard) {
                engine.Step(0.1f);
                // With one entry recorded the threshold is 10 + 1 = 11, so a count of 12 adds the
                // second time, 13 the third, and so on. Each attempt is noted in the frame that
                // counted it.
                if (client->ReconnectTryCount > 10 + static_cast<int>(countedAt.size()))
                    countedAt.push_back(pf::Time::TimeSinceStart());
                // The server answers in real time, so each frame gives it a moment; otherwise
                // engine time would run far ahead of the replies.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return done();
        };
        ASSERT_TRUE(steps([&] { return !box->shown.empty(); }));
        const float gaveUpAt = pf::Time::TimeSinceStart();
        EXPECT_EQ(client->ReconnectTryCount, 15);
        ASSERT_EQ(countedAt.size(), 5u);
        // Seconds of engine time after attempts 11 to 15: doubled each time, with the last held at
        // 30 where doubling would give 32.
        const float waits[] = {2, 4, 8, 16, 30};
        for (std::size_t i = 0; i < 5; ++i) {
            // The last attempt has no successor, so its wait is measured up to the moment the
            // restart box appeared.
            const float next = i + 1 < countedAt.size() ? countedAt[i + 1] : gaveUpAt;
            // Only a lower bound, since a refused check adds a few frames before the next attempt
            // is counted. The 0.05 s covers rounding in the summed frame times.
            EXPECT_GE(next - countedAt[i], waits[i] - 0.05f) << "attempt " << 11 + i;
        }
        EXPECT_EQ(box->shown[0].message, "서버와 접속이 끊겨 게임을 재시작합니다.");
        EXPECT_EQ(box->shown[0].title, "알림");
        // The flag stays up after giving up, and that is what turns away the reconnect asked for
        // below.
        EXPECT_TRUE(client->isReconnecting);

        // Given up: a minute more counts nothing, and a reconnect asked for
        // while the box shows is refused.
        const auto later = pf::Time::TimeSinceStart() + 60.0f;
        steps([&] { return pf::Time::TimeSinceStart() > later; });
        client->Watch().Reconnect();
        EXPECT_EQ(client->ReconnectTryCount, 15);
        EXPECT_EQ(box->shown.size(), 1u);
    }
    ApiConstants::RootHttpsUrl = root;
}

TEST_F(IngameReconnectTest, DuringATutorialTheBoxSendsThePlayerBack) {
    dwtest::TutorialState tutorial;
    tutorial.Play(true);
    // No player is signed in and no running battle is scripted: in a tutorial the box appears
    // within the call itself, before any answer could arrive.
    client->Watch().ReconnectInternal();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_TRUE(box->shown[0].fromGameText());
    EXPECT_EQ(box->shown[0].message, "서버와 접속이 끊어졌습니다.\\n 네트워크 상태를 확인하신 후 재시작해주세요.");
    EXPECT_EQ(box->shown[0].title, "시나리오 재접속 요청 실패");
    Frames(100);
    EXPECT_NE(client->State(), IngameClientStates::Connecting) << "nothing was handed to the facade";
}

TEST_F(IngameReconnectTest, AFailedRejoinStartsTheNextAttempt) {
    client->ReconnectTryCount = 3;
    client->isReconnecting = true;
    // A plain Reconnect would be refused while the flag is set, but a failed rejoin still moves
    // the count from 3 to 4 and leaves the cycle marked as running.
    client->Watch().RejoinFailed("ready failed");
    EXPECT_EQ(client->ReconnectTryCount, 4);
    EXPECT_TRUE(client->isReconnecting);
}

// --- A connection the server ends ---------------------------------------------------

TEST_F(IngameConnectionWatchTest, AConnectionLostUncleanlyInBattleReconnects) {
    peer.Load(json::object());
    ASSERT_TRUE(Connect());
    // The wall clock is not moved in this test, so the reconnect comes from the lost connection
    // itself and not from an overdue reply.
    ASSERT_TRUE(peer.Drop({{"abort", true}}));
    ASSERT_TRUE(StepUntil([&] { return client->State() == IngameClientStates::Closed; }));
    Frames();
    // The attempt is counted as soon as the cycle starts, so 0.08 s of frames is enough and the
    // delayed part has not run yet.
    EXPECT_EQ(Reconnects(), 1);
}

} // namespace
