// The matchmaking socket against the development server: its REST entries
// ("/ingame/matching/...", "/ingame/matchingInfo/{key}", "/tournament/enter"),
// then the matchmaking peer ("/matching/ws") answering and pushing as each
// test's scenario says.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/matching/MatchingSocket.h"
#include "battle/matching/MatchingLobbyScreens.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleOptionParam.h"
#include "data/records/MatchingUser.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Box = dwtest::RecordingMessageBox;
using Duskwarden::Model::BattleOptionParam;

// The global loading overlay, noting whether it shows.
class FakeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { shown = show; }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
};

// The lobby's matching screens, recorded: the strip's waiting changes, its
// cancels and the lobby's team chat.
class MatchingTestLobbyScreens final : public dw::MatchingLobbyScreens {
public:
    ~MatchingTestLobbyScreens() override {
        // The role is cleared only if this object still holds it, so a double that took the role
        // later is not removed by this one's end.
        if (dw::RoleOf<dw::MatchingLobbyScreens>() == this) dw::SetRole<dw::MatchingLobbyScreens>(nullptr);
    }
    // The role refers to this object itself, so it must live as long as the role is in use; the
    // destructor gives the role up.
    void Play() { dw::SetRole<dw::MatchingLobbyScreens>(this); }

    void StripStartWaiting(std::int32_t) override {}
    // Changes are kept in order as pairs of waiting and play mode, for example (true, 40) when a
    // team room opens and (false, 0) when the match starts.
    void StripSetWaiting(bool waiting, std::int32_t playMode) override { strip.emplace_back(waiting, playMode); }
    void StripCancel() override { ++cancels; }
    bool TeamRoomTabLeaving() override { return false; }
    void TeamRoomTabUpdate() override {}
    void TeamRoomChat(const std::deque<std::string>&) override {}
    // The whole list is replaced on each call, so chat holds what the lobby was last given and not
    // a sum of all calls.
    void LobbyTeamChat(const std::deque<std::string>& lines) override { chat.assign(lines.begin(), lines.end()); }
    void LobbyTournamentInfo(std::int32_t, std::int64_t) override {}
    void LobbyUpdateTournament() override {}

    std::vector<std::pair<bool, int>> strip;
    int cancels = 0;
    std::vector<std::string> chat;
};

// Runs a real MatchingSocket against two peers on one development server: "matching" plays the
// matchmaking side and the other one the battle server. A test loads a scenario, enters a queue,
// steps frames until a condition holds, then checks the socket's status, the message box and what
// the peer recorded. Replies arrive in real time, so a result is waited for rather than expected
// after a fixed number of frames.
class MatchingSocketTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        // The base class goes first here and last in TearDown, so the session it provides
        // surrounds everything this fixture adds.
        dwtest::RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        RegisterBattleConnection();
        peer.Load(nlohmann::json::object());
        // The battle server the matches hand over to answers the room request.
        battlePeer.Load({{"methods", {{"joinMatchedRoom", {{"rstFile", "battle/rooms/joinMatchedRoom.json"}}}}}});
        // The sign-in comes before the nickname is set, as the name is written into the signed-in
        // user's record. Wren is the player's own name in these tests, which decides whose break a
        // notice reports.
        SignInFreshUser();
        ZuPlayerInfo::Get().p_user()->nickname = "Wren";
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        loading = pf::SceneObject::Create("UIG_Loading")->AddComponent<FakeLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        // Scene 0 is the start scene, whose own overlays these are there.
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuUIManager::Instance().set_p_s_loading(loading);
        dwtest::LoadTemplateAssetsFromRegistry();
        // Error lines go into both lists, so lines stays the full log while errors can be cleared
        // and watched on its own.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            lines.emplace_back(std::string(text));
            if (level == dw::LogLevel::Error) errors.emplace_back(std::string(text));
        });
        // Created last, when the peers, the global screens and the log view are in place. The
        // socket has not entered any queue yet; some tests rely on that.
        socket = ZuNetworkManager::Instance().CreateMatchingSocket();
        ASSERT_NE(socket, nullptr);
    }
    void TearDown() override {
        // The log view captures this fixture, so it is taken away before the base class tears down
        // and may log again.
        ZuFirebase::SetLineView({});
        pf::Time::Reset();
        dwtest::RestSessionTest::TearDown();
    }

    // Returns false once capSeconds of real time have passed without the condition holding, so
    // callers assert on the result.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // Runs frames for a while of real time.
    void StepFor(double seconds) {
        // The condition never holds, so the full time is spent; the false that comes back is
        // expected and ignored.
        StepUntil([] { return false; }, seconds);
    }
    // The requests the peer received whose "mtd" is `method`.
    std::vector<nlohmann::json> Received(const std::string& method) const {
        std::vector<nlohmann::json> out;
        // The default "" lets a request without "mtd" pass through the comparison without
        // throwing. The copies keep the order of arrival, which the tests index into.
        for (const auto& request : peer.Requests())
            if (request.value("mtd", "") == method) out.push_back(request);
        return out;
    }
    bool Got(const std::string& method) const { return !Received(method).empty(); }
    // The REST requests the matchmaking routes recorded.
    nlohmann::json Rest() const { return peer.Log()["rest"]; }

    // A normal queue entry that reaches Matching.
    void EnterQueue() {
        socket->EnterNormalMatching(77001, 1200, BattleOptionParam{}, 3);
        ASSERT_TRUE(StepUntil([&] { return socket->matchingStatus() == MatchingStatus::Matching; }));
    }

    // Built from the base class's server while the fixture is constructed, so the server has to
    // exist before SetUp runs.
    dwtest::BattlePeer peer{*server, "matching"};
    dwtest::BattlePeer battlePeer{*server};
    Box* box = nullptr;
    FakeLoading* loading = nullptr;
    // A plain pointer that dangles once the socket is closed and a frame has passed. Tests that
    // look at the socket's end take a pf::Ref beforehand and ask that instead.
    MatchingSocket* socket = nullptr;
    std::vector<std::string> lines;  // every log line
    std::vector<std::string> errors; // the error-level ones
};

TEST_F(MatchingSocketTest, ANormalEntryPostsTheOptionsThenEntersTheQueueWithTheSeatKey) {
    BattleOptionParam option;
    option.SetLocation("KR");
    socket->EnterNormalMatching(77001, 1200, option, 3);
    // The overlay appears inside the call itself, before any frame has run, and goes away when
    // Matching is reached.
    EXPECT_TRUE(loading->shown);
    ASSERT_TRUE(StepUntil([&] { return socket->matchingStatus() == MatchingStatus::Matching; }));
    EXPECT_FALSE(loading->shown);
    EXPECT_EQ(MatchingSocket::Instance(), socket);
    EXPECT_EQ(socket->p_battleSeatKey(), "seat-m1");

    const nlohmann::json rest = Rest();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0]["path"], "/ingame/matching/normal");
    // The one location set on the option arrives as a list with one entry.
    EXPECT_EQ(rest[0]["body"]["tll"], nlohmann::json::array({"KR"}));

    const auto enter = Received("EnterMatching");
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0]["rid"], 1) << "the first request of the run";
    EXPECT_EQ(enter[0]["tme"], 0);
    const nlohmann::json& param = enter[0]["prm"]["matchingParam"];
    EXPECT_EQ(param["userNum"], 77001);
    EXPECT_EQ(param["rankPoint"], 1200);
    // The kind of entry decides battleMode: 20 here for a normal one, and in the tests below 30
    // for rank, 40 for the team room and 50 for the tournament.
    EXPECT_EQ(param["battleMode"], 20);
    EXPECT_EQ(param["difficulty"], 3);
    EXPECT_EQ(param["battleSeatKey"], "seat-m1");
    EXPECT_EQ(param["host"], false);
    EXPECT_TRUE(param.contains("locationCode") && param.contains("batchEnd"));
    EXPECT_TRUE(StepUntil([&] { return Got("Ping"); })) << "the ping starts with the connection";
}

TEST_F(MatchingSocketTest, TheSeatKeyNeverReachesTheLog) {
    EnterQueue();
    // The list is not cleared after SetUp, so this covers all lines from the socket's creation up
    // to Matching.
    for (const std::string& line : lines) EXPECT_EQ(line.find("seat-m1"), std::string::npos) << line;
}

TEST_F(MatchingSocketTest, ASecondSocketContinuesTheRequestCount) {
    EnterQueue();
    // Read directly before the close, with no frame in between, so that no further request can
    // move the count.
    const std::int64_t last = MatchingSocket::LastRequestId();
    const pf::Ref<MatchingSocket> first(socket);
    socket->Close();
    // Destruction takes effect with the next frame, not inside Close, which is why a step is
    // needed before the reference is checked.
    engine.Step(0.016f);
    ASSERT_FALSE(first) << "closing destroys the socket, so the next one is new";
    MatchingSocket* second = ZuNetworkManager::Instance().CreateMatchingSocket();
    ASSERT_NE(second, nullptr);
    second->EnterRankMatching(77001, 1200, BattleOptionParam{});
    ASSERT_TRUE(StepUntil([&] { return Received("EnterMatching").size() == 2; }));
    // The count belongs to the class and not to one socket: the new socket's first request takes
    // the number after the old one's last.
    EXPECT_EQ(Received("EnterMatching")[1]["rid"], last + 1);
    EXPECT_EQ(Received("EnterMatching")[1]["prm"]["matchingParam"]["battleMode"], 30);
    // A rank entry takes no difficulty argument, and the request carries 0 for it.
    EXPECT_EQ(Received("EnterMatching")[1]["prm"]["matchingParam"]["difficulty"], 0);
}

// Each entry's path, with room keys that would change a path spliced in raw.
TEST_F(MatchingSocketTest, EachEntryPostsItsPathAndARoomKeyStaysOneSegment) {
    struct Case {
        std::function<void(MatchingSocket&)> enter;
        // The path as it was sent, before decoding. Comparing the decoded form would not tell
        // "a%2Fb" from "a/b".
        std::string rawPath;
        std::optional<std::string> roomKey;
    };
    // The lambdas hold this by reference, so it has to stay alive until the last case has run.
    const BattleOptionParam option;
    const std::vector<Case> cases = {
        {[&](MatchingSocket& s) { s.EnterRankMatching(1, 1, option); }, "/ingame/matching/rank", {}},
        {[&](MatchingSocket& s) { s.EnterTournamentMatching(1, 1, option); }, "/tournament/enter", {}},
        {[&](MatchingSocket& s) { s.CreateTeamMatchingPrepareRoom(1, "Wren", 1, option, 2); },
         "/ingame/matching/team", {}},
        {[&](MatchingSocket& s) { s.JoinTeamMatchingPrepareRoom(1, "Wren", 1, option, 2, "a/b"); },
         "/ingame/matchingInfo/a%2Fb", "a/b"},
        {[&](MatchingSocket& s) { s.JoinTeamMatchingPrepareRoom(1, "Wren", 1, option, 2, "q?x=1"); },
         "/ingame/matchingInfo/q%3Fx%3D1", "q?x=1"},
        {[&](MatchingSocket& s) { s.JoinTeamMatchingPrepareRoom(1, "Wren", 1, option, 2, "100%"); },
         "/ingame/matchingInfo/100%25", "100%"},
        {[&](MatchingSocket& s) { s.JoinTeamMatchingPrepareRoom(1, "Wren", 1, option, 2, "../../user"); },
         "/ingame/matchingInfo/..%2F..%2Fuser", "../../user"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].rawPath);
        MatchingSocket* s = ZuNetworkManager::Instance().CreateMatchingSocket();
        cases[i].enter(*s);
        // Each case adds exactly one REST note, so the case at index i finds its own note at index
        // i.
        ASSERT_TRUE(StepUntil([&] { return Rest().size() == i + 1; }));
        const nlohmann::json note = Rest()[i];
        EXPECT_EQ(note["rawPath"], cases[i].rawPath);
        if (cases[i].roomKey) {
            // The encoding must also be undone correctly: "100%" travels as "100%25" and has to be
            // read as "100%" again.
            EXPECT_EQ(note["roomKey"], *cases[i].roomKey);
        }
        // Waiting for Matching makes sure that the case's socket request has been received before
        // the close; the counts after the loop depend on it. The step after Close then lets the
        // next case start with a new socket.
        ASSERT_TRUE(StepUntil([&] { return s->matchingStatus() == MatchingStatus::Matching; }));
        s->Close();
        engine.Step(0.016f);
    }
    const auto prepare = Received("PrepareMatching");
    // One room creation and four joins make five. The rank and tournament cases use EnterMatching
    // instead, which puts the tournament at index 1 there.
    ASSERT_EQ(prepare.size(), 5u);
    EXPECT_EQ(prepare[0]["prm"]["matchingParam"]["host"], true) << "the room's creator";
    EXPECT_EQ(prepare[1]["prm"]["matchingParam"]["host"], false);
    // This join was made with the key "a/b", yet the request carries the key from the REST reply
    // and not the one that was typed in.
    EXPECT_EQ(prepare[1]["prm"]["roomKey"], "room-m1") << "the reply's room key";
    EXPECT_EQ(prepare[1]["prm"]["nickname"], "Wren");
    EXPECT_EQ(prepare[1]["prm"]["matchingParam"]["battleMode"], 40);
    EXPECT_EQ(Received("EnterMatching")[1]["prm"]["matchingParam"]["battleMode"], 50);
}

// Every code of a refused entry: the box, the room key kept or cleared, and
// the socket gone.
TEST_F(MatchingSocketTest, ARefusedEntryShowsTheBoxOfItsCodeAndClosesTheSocket) {
    struct Case {
        int code;
        std::string message;
        std::string title;
        // Three codes, 2006, 2007 and 2011, empty the stored room key; the others keep it.
        bool keyCleared;
    };
    const std::string cannot = "서버에 접속할 수 없습니다";
    std::vector<Case> cases;
    for (int code : {2000, 2001, 2003, 2004, 2005, 2009, 2010, 5000}) cases.push_back({code, cannot, "", false});
    cases.push_back({2006, "방을 찾을 수 없습니다.", "", true});
    cases.push_back({2007, "방을 찾을 수 없습니다.", "", true});
    cases.push_back({2008, "대기방이 가득 찼습니다", "", false});
    cases.push_back({2011, "강퇴당한 방입니다.", "", true});
    cases.push_back({2002, cannot, "2002", false}); // no name: the generic box, the number as title
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The REST entry still succeeds; the refusal comes as the code in the reply to
        // EnterMatching.
        peer.Load({{"methods", {{"EnterMatching", {{"cod", c.code}}}}}});
        // The key is filled anew for each case, as an earlier case may have cleared it and would
        // make the check below meaningless.
        ZuNetworkManager::Instance().secretRoomKey = "room-7";
        box->shown.clear();
        MatchingSocket* s = ZuNetworkManager::Instance().CreateMatchingSocket();
        pf::Ref<MatchingSocket> alive(s);
        s->EnterNormalMatching(77001, 1200, BattleOptionParam{}, 1);
        ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
        const Box::Shown& shown = box->Last();
        EXPECT_EQ(shown.message, c.message);
        EXPECT_EQ(shown.title, c.title);
        // The known codes use a game text with an OK box. 2002 falls through to the generic error
        // box, whose title is the bare number.
        EXPECT_EQ(shown.fromGameText(), c.code != 2002);
        EXPECT_EQ(shown.type, c.code == 2002 ? ZuE_MESSAGE_BOX_TYPE::ERROR_OK : ZuE_MESSAGE_BOX_TYPE::OK);
        EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey.empty(), c.keyCleared);
        EXPECT_FALSE(loading->shown);
        engine.Step(0.016f);
        EXPECT_FALSE(alive) << "the socket object is destroyed";
        EXPECT_EQ(MatchingSocket::Instance(), nullptr);
    }
}

TEST_F(MatchingSocketTest, AFullTeamRoomSaysSo) {
    peer.LoadSample("room-full");
    pf::Ref<MatchingSocket> alive(socket);
    socket->JoinTeamMatchingPrepareRoom(77001, "Wren", 1200, BattleOptionParam{}, 1, "room-m1");
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    // The same text as for code 2008 above, reached here through the join of a team room.
    EXPECT_EQ(box->Last().message, "대기방이 가득 찼습니다");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);
    engine.Step(0.016f);
    EXPECT_FALSE(alive) << "never Matching; the socket is gone";
}

TEST_F(MatchingSocketTest, TheTeamRoomFillsFromItsNoticesAndChatsThenIsMatched) {
    peer.LoadSample("team-room");
    MatchingTestLobbyScreens lobby;
    lobby.Play();
    // References into the double, so they show the current contents at each check without being
    // fetched again.
    const auto& strip = lobby.strip;
    const auto& chat = lobby.chat;
    socket->CreateTeamMatchingPrepareRoom(77001, "Wren", 1200, BattleOptionParam{}, 2);
    // Two users are the creator and Moss. The second one comes from a notice, so the list can
    // still be short when the room has just been entered.
    ASSERT_TRUE(StepUntil([&] { return ZuNetworkManager::Instance().p_teamRoomUserList().size() == 2; }));
    EXPECT_EQ(socket->matchingStatus(), MatchingStatus::Matching);
    EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, "room-m1");
    EXPECT_EQ(ZuNetworkManager::Instance().p_teamRoomUserList()[1]->nickname, "Moss");
    EXPECT_TRUE(ZuNetworkManager::Instance().p_teamRoomUserList()[0]->isHost);
    ASSERT_FALSE(strip.empty());
    EXPECT_EQ(strip.front(), std::make_pair(true, 40));

    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    socket->SendChatMessage("");
    socket->SendChatMessage("go");
    ASSERT_TRUE(StepUntil([&] { return !chat.empty(); }));
    // The whole list is compared, so the player's own "go" must not have been added on the
    // client's side.
    EXPECT_EQ(chat, std::vector<std::string>{"Moss : ready?"});
    // Two messages were handed to the socket and one arrived. The empty one was sent first, so it
    // would have been recorded by now.
    ASSERT_EQ(Received("chat").size(), 1u) << "an empty message is not sent";
    EXPECT_EQ(Received("chat")[0]["prm"], (nlohmann::json{{"message", "go"}, {"chatType", 0}, {"chatSubType", 0}}));

    socket->StartTeamMatching("room-m1");
    ASSERT_TRUE(StepUntil([&] { return socket->matchingStatus() == MatchingStatus::Matched; }));
    EXPECT_EQ(Received("StartMatching")[0]["prm"]["roomKey"], "room-m1");
    EXPECT_EQ(strip.back(), std::make_pair(false, 0)) << "MatchingStart clears the strip's waiting";
    // The match hands over to a new battle socket object, and the matchmaking socket stops being
    // the instance.
    ASSERT_NE(Ingame_Socket::instance(), nullptr);
    EXPECT_EQ(Ingame_Socket::instance()->gameObject()->Name(), "Ingame_Socket_Matched");
    EXPECT_EQ(socket->State(), MatchingSocketState::Closed) << "its own connection is released";
    EXPECT_EQ(MatchingSocket::Instance(), nullptr);
    // The server may notice the close a little later than the client, so this waits for the peer's
    // log to carry a closing time rather than reading it once.
    EXPECT_TRUE(peer.WaitFor([](const nlohmann::json& log) { return !log["connections"][0]["closedAt"].is_null(); }));
}

TEST_F(MatchingSocketTest, TheChatKeepsTheLastHundredLines) {
    // The lines are added directly, without a connection. 101 is one more than the limit, so just
    // the oldest line, "1", falls out and "2" moves to the front.
    for (int i = 1; i <= 101; ++i) socket->CreateChat("Moss", std::to_string(i));
    ASSERT_EQ(socket->p_chatQueue().size(), 100u);
    EXPECT_EQ(socket->p_chatQueue().front(), "Moss : 2");
    EXPECT_EQ(socket->p_chatQueue().back(), "Moss : 101");
}

TEST_F(MatchingSocketTest, ACompleteNoticeOnlyCountsWhileTheExitIsNotDone) {
    peer.LoadSample("queue-wait");
    // Matching: the battle room is joined.
    EnterQueue();
    ASSERT_TRUE(peer.Push({{"mtd", "MatchingComplete"}, {"prm", {{"roomKey", "room-b1"}, {"host", "$battleWs"}}}}));
    ASSERT_TRUE(StepUntil([&] { return socket->matchingStatus() == MatchingStatus::Matched; }));
    ASSERT_NE(Ingame_Socket::instance(), nullptr);

    // WaitingExit: the overlay goes, the room is joined, the 1 s exit is blocked.
    socket = ZuNetworkManager::Instance().CreateMatchingSocket();
    EnterQueue();
    bool exited = false;
    socket->ExitMatching([&] { exited = true; });
    // The status changes within the call, before the peer has replied.
    EXPECT_EQ(socket->matchingStatus(), MatchingStatus::WaitingExit);
    EXPECT_TRUE(loading->shown);
    // The match is pushed only after the exit request has arrived, so it reaches the client while
    // the exit is under way.
    ASSERT_TRUE(StepUntil([&] { return Got("ExitMatching"); }));
    ASSERT_TRUE(peer.Push({{"mtd", "MatchingComplete"}, {"prm", {{"roomKey", "room-b2"}, {"host", "$battleWs"}}}}));
    ASSERT_TRUE(StepUntil([&] { return socket->matchingStatus() == MatchingStatus::Matched; }));
    EXPECT_FALSE(loading->shown);
    pf::Ref<MatchingSocket> emptied(socket);
    // 80 steps of 0.016 s make 1.28 s of engine time, enough for the blocked exit to have fired if
    // it were still pending.
    for (int frame = 0; frame < 80; ++frame) engine.Step(0.016f); // past the 1 s exit
    EXPECT_FALSE(exited);
    EXPECT_EQ(socket->matchingStatus(), MatchingStatus::Matched);
    EXPECT_TRUE(box->shown.empty());
    ASSERT_TRUE(StepUntil([&] { return !emptied; })) << "the 10 s exit removes the emptied object";

    // A match that overtakes the exit's reply wins without an error box.
    peer.Load({{"methods", {{"ExitMatching", {{"delayMs", 300}}}}}});
    socket = ZuNetworkManager::Instance().CreateMatchingSocket();
    EnterQueue();
    socket->ExitMatching({});
    ASSERT_TRUE(StepUntil([&] { return Got("ExitMatching"); }));
    ASSERT_TRUE(peer.Push({{"mtd", "MatchingComplete"}, {"prm", {{"roomKey", "room-b3"}, {"host", "$battleWs"}}}}));
    ASSERT_TRUE(StepUntil([&] { return socket->matchingStatus() == MatchingStatus::Matched; }));
    // The exit's reply is held back by 300 ms, so half a second lets it arrive after the match. It
    // must then change nothing and show no box.
    StepFor(0.5);
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(MatchingSocketTest, ACompleteNoticeAfterTheExitOrWithoutAHostIsIgnored) {
    // The running-battle check answers late, so the connection is still open once Exited.
    peer.Load({{"checkRunning", {{"delayMs", 400}}}});
    EnterQueue();
    // Emptied so that the next error can only come from the notice without a host, which is pushed
    // on the next line.
    errors.clear();
    ASSERT_TRUE(peer.Push({{"mtd", "MatchingComplete"}, {"prm", {{"roomKey", "room-b1"}}}}));
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(socket->matchingStatus(), MatchingStatus::Matching);
    EXPECT_EQ(Ingame_Socket::instance(), nullptr);

    pf::Ref<MatchingSocket> alive(socket);
    bool exited = false;
    socket->ExitMatching([&] { exited = true; });
    // Exited is reached before the callback runs. The late answer of the running-battle check
    // keeps that gap open, and the match is pushed into it.
    ASSERT_TRUE(StepUntil([&] { return socket->matchingStatus() == MatchingStatus::Exited; }));
    ASSERT_TRUE(peer.Push({{"mtd", "MatchingComplete"}, {"prm", {{"roomKey", "room-b1"}, {"host", "$battleWs"}}}}));
    ASSERT_TRUE(StepUntil([&] { return exited; }));
    ASSERT_TRUE(alive);
    EXPECT_EQ(socket->matchingStatus(), MatchingStatus::Exited);
    EXPECT_EQ(Ingame_Socket::instance(), nullptr) << "no battle room after the exit";
    EXPECT_EQ(Received("ExitMatching").size(), 1u);
    bool checked = false;
    // The notes also hold the queue entry, so all of them are searched rather than one position.
    for (const auto& note : Rest()) checked = checked || note["path"] == "/checkRunningBattle";
    EXPECT_TRUE(checked) << "the server is asked whether a battle runs";
    EXPECT_EQ(socket->State(), MatchingSocketState::Closed);
}

TEST_F(MatchingSocketTest, ExitOutsideTheQueueSendsNothingAndNeverCallsBack) {
    peer.LoadSample("queue-wait");
    bool called = false;
    // Tried twice: here before any entry, and again below with the status set to Matched by hand.
    // Neither is a state in which an exit can be asked for.
    socket->ExitMatching([&] { called = true; });
    EnterQueue();
    socket->set_matchingStatus(MatchingStatus::Matched);
    socket->ExitMatching([&] { called = true; });
    // Nothing marks the absence of a request, so some real time is given in which a wrongly sent
    // one would arrive.
    StepFor(0.3);
    EXPECT_FALSE(Got("ExitMatching"));
    EXPECT_FALSE(called);
}

TEST_F(MatchingSocketTest, ARequestUnansweredForFiveSecondsEndsTheConnection) {
    peer.LoadSample("silent-ping");
    pf::Ref<MatchingSocket> alive(socket);
    EnterQueue();
    // The limit is 12 s because the timeout itself takes 5 s from the unanswered request; the
    // usual cap of 5 s could end the wait first.
    ASSERT_TRUE(StepUntil([&] { return !alive; }, 12));
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[MatchingSocket] Timeout"), errors.end());
    EXPECT_EQ(box->Last().message, "서버와 접속이 끊겨 게임을 재시작합니다.");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
}

TEST_F(MatchingSocketTest, ARequestOnASocketThatIsNotOpenFailsAtOnce) {
    pf::Ref<MatchingSocket> alive(socket);
    // The socket has not entered a queue, so it has no open connection. The callback fails the
    // test if it is called at all.
    socket->UserBan("Moss", [] { ADD_FAILURE() << "a ban that was not sent does not call back"; });
    socket->SendChatMessage("hello");
    EXPECT_TRUE(box->shown.empty()) << "a chat line or a ban is dropped without a box";
    // Starting the match is treated more strictly than a chat line or a ban: it shows the network
    // error box and ends the socket, which is gone after one frame.
    socket->StartTeamMatching("room-m1");
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->Last().message, "서버에 접속할 수 없습니다");
    EXPECT_EQ(box->Last().title, "네트워크 오류.");
    EXPECT_FALSE(loading->shown);
    engine.Step(0.016f);
    EXPECT_FALSE(alive);
}

TEST_F(MatchingSocketTest, ABreakByAnotherPlayerIsShownAndEveryBreakCancelsAWaitingQueue) {
    peer.LoadSample("break");
    // The strip double asks this variable through a reference, so it is declared before the double
    // and outlives it.
    bool waiting = true;
    MatchingTestLobbyScreens lobby;
    lobby.Play();
    const int& cancels = lobby.cancels;
    dwtest::MatchingStripDouble strip;
    strip.waiting = [&] { return waiting; };
    const dwtest::ScopedRole<dw::BattleMatchingStrip> playing(strip);
    EnterQueue();
    ASSERT_TRUE(StepUntil([&] { return cancels == 1; }));
    EXPECT_EQ(box->Last().message, "SB_FM_025") << "the key's text with the nickname";

    box->shown.clear();
    // Wren is the signed-in player's name. The waiting is cancelled again, raising the count to 2,
    // but no box tells the player about their own action.
    ASSERT_TRUE(peer.Push({{"mtd", "MatchingBreak"}, {"prm", {{"nickname", "Wren"}, {"matchingStart", false}}}}));
    ASSERT_TRUE(StepUntil([&] { return cancels == 2; }));
    EXPECT_TRUE(box->shown.empty()) << "the player's own break shows nothing";
}

TEST_F(MatchingSocketTest, CompressedAndUnreadableFramesAreHandledOrDropped) {
    peer.LoadSample("queue-wait");
    EnterQueue();
    errors.clear();
    // Three frames that cannot be used are followed by a good, compressed one. Once the good line
    // is in the chat, the bad ones before it have been dealt with, and the connection must have
    // survived them.
    ASSERT_TRUE(peer.Push({{"text", "not json"}}));
    ASSERT_TRUE(peer.Push({{"binaryBase64", "AAEC"}}));
    ASSERT_TRUE(peer.Push({{"mtd", "Chat"}, {"prm", "not a chat"}}));
    ASSERT_TRUE(peer.Push({{"mtd", "Chat"}, {"gzip", true}, {"prm", {{"message", "hi"}, {"userNick", "Moss"}}}}));
    // The size must be exactly 1, so the Chat notice whose param is a plain string has left no
    // line behind.
    ASSERT_TRUE(StepUntil([&] { return socket->p_chatQueue().size() == 1; }));
    EXPECT_EQ(socket->p_chatQueue().front(), "Moss : hi");
    EXPECT_EQ(socket->State(), MatchingSocketState::Connected);
    EXPECT_GE(errors.size(), 2u) << "the text and the param are logged";
}

} // namespace
