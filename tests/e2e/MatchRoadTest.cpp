// A queued normal match end to end: the client binary signs in, reaches the
// lobby, queues (its --script), is handed to the battle peer, moves,
// searches, meets an enemy, attacks once and wins, and reports the result
// once. Read through the client's output (script lines, game log, boxes,
// the headless view) and through what the development server's peers saw.
//
// The run keeps a paced manual clock (--speed): the sockets' replies take
// real milliseconds, which an unpaced run would stretch past the battle's
// overdue-reply watch.
//
// A build or server without the matchmaking queue skips these tests with the
// reason; they say what the match needs of the client and of the server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lib/HttpTransport.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

// Game seconds per real second, and the frames of a whole run at that pace.
constexpr const char* kSpeed = "6";
constexpr long kFrames = 3000;
const std::string kMatchScript = std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/match-normal.steps";
const char* const kCannotQueue = "cannot queue in this build";

class MatchRoad : public e2e::RoadTest {
protected:
    // The server with the battle peer playing `battleSample`; false (with
    // `why`) when the server has no matchmaking peer to queue with.
    // `matching` is made once the battle peer's address is known.
    bool StartMatch(const std::string& battleSample, const std::function<json()>& matching) {
        StartServer();
        peer = std::make_unique<dwtest::BattlePeer>(*server);
        peer->LoadSample(battleSample);
        return LoadMatching(matching());
    }
    // The matchmaking peer's scenario, in the battle peer's form.
    bool LoadMatching(const json& scenario) {
        pf::HttpRequest request;
        request.method = "POST";
        request.url = server->url("/_dev/matching/scenario");
        request.body = scenario.dump();
        request.contentType = "application/json";
        request.totalTimeoutMs = 10'000;
        const pf::HttpResult result = pf::HttpTransportPool::Perform(request);
        if (result.status == 200) return true;
        why = "the development server has no matchmaking peer (" + std::to_string(result.status) + " " + result.error +
              ")";
        return false;
    }
    // Queues, and on the match's end hands the player to the battle peer
    // ("$battleWs": the server's own).
    static json Matched() {
        return {{"methods",
                 {{"EnterMatching",
                   {{"push",
                     {{{"mtd", "MatchingComplete"},
                       {"prm", {{"roomKey", "room-1"}, {"host", "$battleWs"}}},
                       {"afterMs", 50}}}}}}}}};
    }
    std::vector<std::string> MatchArgs(const std::vector<std::string>& script) const {
        std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--speed", kSpeed,
                                         "--steps", "-v", "--view", "end", "--frames", std::to_string(kFrames)};
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        args.insert(args.end(), script.begin(), script.end());
        return args;
    }
    // Runs the client until its script's first step has run; false (with
    // `why`) when this build cannot queue.
    bool Queue(ClientProcess& client) {
        EXPECT_TRUE(client.WaitFor("script: step 1 match normal", 60)) << client.out();
        if (client.out().find(kCannotQueue) == std::string::npos) return true;
        why = "this build's script cannot queue for a match";
        return false;
    }
    // The REST records of one path.
    int RestCount(const std::string& path) const {
        int n = 0;
        const json log = peer->Log();
        for (const auto& r : log["rest"])
            if (r.value("path", "") == path) ++n;
        return n;
    }
    // The requests the battle peer received on one connection, as "mtd" and "rid".
    std::vector<std::pair<std::string, long>> Received(int connection) const {
        std::vector<std::pair<std::string, long>> out;
        const json log = peer->Log();
        for (const auto& r : log["received"]) {
            if (r.value("connection", -1) != connection || !r["message"].is_object()) continue;
            out.emplace_back(r["message"].value("mtd", ""), r["message"].value("rid", 0L));
        }
        return out;
    }
    using e2e::RoadTest::Has;
    static std::size_t At(const ClientProcess& client, const std::string& text) { return client.out().find(text); }
    static bool Has(const ClientProcess& client, const std::string& text) {
        return At(client, text) != std::string::npos;
    }
    // Ends the match's run and checks it played the fight and reported once.
    void ExpectWonAndReported(ClientProcess& client) {
        EXPECT_TRUE(peer->WaitFor([](const json& log) {
            for (const auto& r : log["rest"])
                if (r.value("path", "") == "/battle/result") return true;
            return false;
        }, std::chrono::seconds(30))) << client.out();
        EXPECT_EQ(client.Finish(60), 0) << client.out();
        EXPECT_EQ(RestCount("/battle/result"), 1) << "one result report";
        // The win came while the exchanges played and waited for their end.
        const auto ended = At(client, "[BattleManager] fight ended after 3 exchange(s)");
        const auto won = At(client, "[Notification.Win] Wren");
        ASSERT_NE(ended, std::string::npos) << client.out();
        ASSERT_NE(won, std::string::npos) << client.out();
        EXPECT_LT(ended, won);
        EXPECT_TRUE(peer->Log()["mismatches"].empty()) << peer->Log()["mismatches"].dump();
    }

    std::unique_ptr<dwtest::BattlePeer> peer;
    std::string why;
};

TEST_F(MatchRoad, TheScriptQueuesInTheFrameTheLobbyShows) {
    StartServer();
    e2e::ClientRun run = e2e::RunClient(Args("scene=LobbyScene", {"--press", "BTN_QQ", "--answer", "ok", "--speed", kSpeed,
                                                                  "--script", kMatchScript}));
    ASSERT_TRUE(ReachedLobby(run)) << run.out;
    const auto lobby = run.out.find(": scene LobbyScene #1\n");
    ASSERT_NE(lobby, std::string::npos);
    const std::string frame = run.out.substr(run.out.rfind("\nframe ", lobby) + 1, lobby - run.out.rfind("\nframe ", lobby) - 1);
    EXPECT_NE(run.out.find(frame + ": script: step 1 match normal when scene LobbyScene"), std::string::npos) << run.out;
    EXPECT_TRUE(Has(run, "script: waiting at step 2: move 7 when shows SearchCollider\n") || Has(run, kCannotQueue))
        << run.out;
}

TEST_F(MatchRoad, QueuesMovesSearchesMeetsAnEnemyWinsAndReportsTheResultOnce) {
    if (!StartMatch("match-normal", [] { return Matched(); })) GTEST_SKIP() << why;
    ClientProcess client(MatchArgs({"--script", kMatchScript}));
    if (!Queue(client)) GTEST_SKIP() << why;

    EXPECT_TRUE(client.WaitFor("script: step 4 tap CombatCommand/Button_01 when log [BattleManager] fight", 60)) << client.out();
    ExpectWonAndReported(client);

    // One connection, the match's requests in order with growing ids.
    EXPECT_EQ(peer->Connections(), 1);
    std::vector<std::string> methods;
    long lastRid = 0;
    for (const auto& [mtd, rid] : Received(0)) {
        if (mtd == "ping") continue;
        methods.push_back(mtd);
        EXPECT_GT(rid, lastRid) << mtd;
        lastRid = rid;
    }
    const std::vector<std::string> road = {"joinMatchedRoom", "shiftField", "search", "attackFieldCharacter"};
    auto at = methods.begin();
    for (const auto& m : road) {
        at = std::find(at, methods.end(), m);
        EXPECT_NE(at, methods.end()) << m << " missing or out of order in " << json(methods).dump();
    }
    // The headless view of the end: the HUD in the area moved to and the
    // player's health after the fight.
    const std::string view = client.out().substr(client.out().rfind("--- view: end"));
    EXPECT_NE(view.find("Ingame_Basic"), std::string::npos) << view;
    EXPECT_NE(view.find("640"), std::string::npos) << "health after the fight\n" << view;
    // The action log's panel is not part of this client yet: the fight's
    // opponent is read from the client's own log.
    EXPECT_TRUE(Has(client, "[BattleManager] fight NormalAttack against \"Moss\"")) << client.out();
}

TEST_F(MatchRoad, ASilentBattlePeerIsRejoinedAndTheMatchGoesOnWithGrowingIds) {
    if (!StartMatch("match-silent", [] { return Matched(); })) GTEST_SKIP() << why;
    // The first search gets no answer; once rejoined the player searches again.
    ClientProcess client(MatchArgs({"--script-steps",
                                    "match normal when scene LobbyScene; move 7 when shows SearchCollider;"
                                    "tap SearchCollider when log [MoveMapEffect] arrived in area 7;"
                                    "tap SearchCollider when log Was Started;"
                                    "tap CombatCommand/Button_01 when log [BattleManager] fight"}));
    if (!Queue(client)) GTEST_SKIP() << why;

    EXPECT_TRUE(client.WaitFor("script: step 5 tap CombatCommand/Button_01 when log [BattleManager] fight", 60)) << client.out();
    ExpectWonAndReported(client);
    EXPECT_NE(Requests().find("\"/battle/running/request\""), std::string::npos) << Requests();
    ASSERT_GE(peer->Connections(), 2);
    const auto before = Received(0), after = Received(peer->Connections() - 1);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().first, "reJoinRoom");
    EXPECT_GT(after.front().second, before.back().second) << "ids go on over the new connection";
}

TEST_F(MatchRoad, ADroppedBattleConnectionIsRejoinedAndTheMatchGoesOn) {
    if (!StartMatch("match-normal", [] { return Matched(); })) GTEST_SKIP() << why;
    // Nothing is done before the rejoin, so the drop meets a waiting player.
    ClientProcess client(MatchArgs({"--script-steps",
                                    "match normal when scene LobbyScene; move 7 when log reJoinRoom;"
                                    "tap SearchCollider when log [MoveMapEffect] arrived in area 7;"
                                    "tap CombatCommand/Button_01 when log [BattleManager] fight"}));
    if (!Queue(client)) GTEST_SKIP() << why;

    ASSERT_TRUE(client.WaitFor("[RecvNotification] startGame", 60)) << client.out();
    // The battle scene loads and the HUD comes up; then the peer drops TCP.
    client.WaitFor("\x01 never printed", 1.0);
    ASSERT_TRUE(peer->Drop({{"abort", true}}));

    EXPECT_TRUE(client.WaitFor("script: step 4 tap CombatCommand/Button_01 when log [BattleManager] fight", 60)) << client.out();
    ExpectWonAndReported(client);
    EXPECT_NE(Requests().find("\"/battle/running/request\""), std::string::npos) << Requests();
    ASSERT_EQ(peer->Connections(), 2);
    const auto before = Received(0), after = Received(1);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().first, "reJoinRoom");
    EXPECT_GT(after.front().second, before.back().second);
}

TEST_F(MatchRoad, AFullWaitingRoomFromTheMatchmakingPeerIsABoxAndTheLobbyStays) {
    if (!StartMatch("match-normal", [] { return json{{"methods", {{"EnterMatching", {{"cod", 2008}}}}}}; })) GTEST_SKIP() << why;
    ClientProcess client(MatchArgs({"--script", kMatchScript}));
    if (!Queue(client)) GTEST_SKIP() << why;

    EXPECT_TRUE(client.WaitFor("대기방이 가득 찼습니다", 30)) << client.out();
    EXPECT_EQ(client.Finish(60), 0) << client.out();
    EXPECT_EQ(peer->Connections(), 0) << "no battle was joined";
    EXPECT_NE(client.out().find("scene LobbyScene #1 (active)"), std::string::npos) << client.out();
}

TEST_F(MatchRoad, AMatchmakingPeerThatStopsAnsweringPingsSendsThePlayerBackToTheStart) {
    // Queued, but never matched, and no ping is answered.
    if (!StartMatch("match-normal", [] { return json{{"methods", {{"Ping", {{"silent", true}}}}}}; })) GTEST_SKIP() << why;
    ClientProcess client(MatchArgs({"--script", kMatchScript}));
    if (!Queue(client)) GTEST_SKIP() << why;

    EXPECT_TRUE(client.WaitFor("서버와 접속이 끊겨 게임을 재시작합니다.", 60)) << client.out();
    EXPECT_EQ(client.Finish(60), 0) << client.out();
    const auto box = At(client, "서버와 접속이 끊겨 게임을 재시작합니다.");
    const auto restart = client.out().find(": scene StartScene #0", box);
    EXPECT_NE(restart, std::string::npos) << "the box's OK returns to the start scene\n" << client.out();
    EXPECT_EQ(peer->Connections(), 0);
}

} // namespace
