// A queued normal match end to end: the client binary signs in, reaches the
// lobby, taps its way through the game-ready screen into the queue (its
// --script), waits in the waiting room, is handed to the battle peer, moves
// by a tap on the island map, crafts a sword from the two materials it holds,
// greets with an emoji, searches, meets an enemy, attacks once and wins, and
// reports the result once; on the way it casts its field skill from the HUD
// and is hit by a pushed fight. A win goes on through the victory and the
// result screen to the lobby, and so does a death through the defeat screen.
// A private room and a broken queue take the same road in.
// Read through the client's output (script lines, game log, boxes, the
// headless view) and through what the development server's peers saw.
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
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lib/HttpTransport.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

// Game seconds per real second, and the frames of a whole run at that pace.
constexpr const char* kMatchRoadSpeed = "6";
constexpr long kMatchRoadFrames = 3000;
const std::string kMatchScript = std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/match-normal.steps";
// The lobby's road into the normal queue, the first steps of kMatchScript.
const std::string kIntoTheQueue = "tap Btn_GameReady when log LobbyData Request - Complete; tap Btn_ClassicGame;"
                                  "tap Btn_NomalMode; tap Btn_Main_01;";
const char* const kQueued = "script: step 4 tap Btn_Main_01";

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
        std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--speed", kMatchRoadSpeed,
                                         "--steps", "-v", "--view", "end", "--frames", std::to_string(kMatchRoadFrames)};
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        args.insert(args.end(), script.begin(), script.end());
        return args;
    }
    // Runs the client until its script has tapped the queue's start.
    static bool Queue(ClientProcess& client) {
        const bool queued = client.WaitFor(kQueued, 60);
        EXPECT_TRUE(queued) << client.out();
        return queued;
    }
    // The matchmaking peer's record: its REST paths and the requests its
    // socket received.
    json MatchingLog() const { return dwtest::BattlePeer(*server, "matching").Log(); }
    std::vector<json> MatchingReceived(const std::string& method) const {
        std::vector<json> out;
        const json log = MatchingLog();
        for (const auto& r : log["received"])
            if (r["message"].is_object() && r["message"].value("mtd", "") == method) out.push_back(r["message"]);
        return out;
    }
    // The frames of a headless view printed every few frames, in order,
    // that show `text`.
    static std::vector<std::string> ShownInOrder(const ClientProcess& client, const std::vector<std::string>& texts) {
        std::vector<std::string> seen;
        std::size_t at = 0;
        for (const auto& t : texts) {
            at = client.out().find(t, at);
            if (at == std::string::npos) break;
            seen.push_back(t);
        }
        return seen;
    }
    // The normal match's scenario with one method's pushes or the result
    // replaced, for the runs that end it another way.
    static json NormalMatch() { return Sample("match-normal"); }
    static json Sample(const std::string& name) {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/" + name + ".json");
        return json::parse(in);
    }
    // The normal match's steps inline, then `more`: the runs that go on
    // from the match's end.
    static std::string MatchStepsThen(const std::string& more) {
        std::ifstream in(kMatchScript);
        std::string line, steps;
        while (std::getline(in, line))
            if (!line.empty() && line.front() != '#') steps += line + ";";
        return steps + more;
    }
    // The views printed before the lobby came back: the last one that still
    // shows the result screen.
    static std::string LastResultView(const ClientProcess& client) {
        const std::string& out = client.out();
        const std::size_t lobby = out.find("scene LobbyScene #1 (active)", out.find("Ingame_Result: Panel"));
        const std::size_t at = out.rfind("Ingame_Result: Panel", lobby);
        if (at == std::string::npos) return {};
        const std::size_t begin = out.rfind("--- view:", at);
        return out.substr(begin, out.find("--- view:", at) - begin);
    }
    // The server with the battle peer playing `scenario`; false (with `why`)
    // without a matchmaking peer.
    bool StartWith(const json& scenario) {
        StartServer();
        peer = std::make_unique<dwtest::BattlePeer>(*server);
        peer->Load(scenario);
        return LoadMatching(Matched());
    }
    // The normal match's steps, then the result screen's end button; views
    // every 30 frames, and frames enough for the result screen's
    // presentation and the way back to the lobby.
    std::vector<std::string> ToTheLobbyArgs(const std::string& beforeTheEnd = {}) const {
        std::vector<std::string> args = MatchArgs(
            {"--script-steps",
             MatchStepsThen(beforeTheEnd + "tap Ingame_Result/Panel/btn_end when shows Ingame_Result/Panel/btn_end")});
        args[std::find(args.begin(), args.end(), "--view") - args.begin() + 1] = "every:30";
        args[std::find(args.begin(), args.end(), "--frames") - args.begin() + 1] = std::to_string(kMatchRoadFrames + 1500);
        return args;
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

    // The headless views the client printed, in order: the frame each
    // shows, where it begins in the output, and its text.
    using View = e2e::View;
    static std::vector<View> Views(const ClientProcess& client) { return e2e::Views(client.out()); }
    // The text after `key` on the first line of `text` holding it, to the
    // end of that line; empty without one.
    static std::string LineAfter(const std::string& text, const std::string& key, std::size_t from = 0) {
        const std::size_t at = text.find(key, from);
        if (at == std::string::npos) return {};
        const std::size_t begin = at + key.size();
        return text.substr(begin, text.find('\n', begin) - begin);
    }
    // The lines of a view from the first holding `start` on, `count` of them.
    static std::string LinesFrom(const std::string& text, const std::string& start, int count) {
        const std::size_t at = text.find(start);
        if (at == std::string::npos) return {};
        std::size_t end = at;
        for (int i = 0; i < count && end != std::string::npos; ++i) end = text.find('\n', end + 1);
        return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }

    std::unique_ptr<dwtest::BattlePeer> peer;
    std::string why;
};

TEST_F(MatchRoad, TheLobbysScreensQueueWaitCountFromEightAndLoadTheBattle) {
    if (!StartMatch("match-normal", [] { return Matched(); })) GTEST_SKIP() << why;
    ClientProcess client(MatchArgs({"--view", "every:5", "--script-steps", kIntoTheQueue + "move 2 when shows SearchCollider"}));
    ASSERT_TRUE(Queue(client));
    EXPECT_TRUE(client.WaitFor("script: step 5 move 2 when shows SearchCollider", 60)) << client.out();
    client.Finish(60);

    // The queue's start: the REST path, then the socket's entry with the
    // normal mode and the difficulty of the player's league (none: Normal1).
    const json matching = MatchingLog();
    bool restQueued = false;
    for (const auto& r : matching["rest"]) restQueued |= r.value("path", "") == "/ingame/matching/normal";
    EXPECT_TRUE(restQueued) << matching.dump();
    const auto enter = MatchingReceived("EnterMatching");
    ASSERT_EQ(enter.size(), 1u) << MatchingLog().dump();
    EXPECT_EQ(enter[0]["prm"]["matchingParam"]["battleMode"], 20);
    EXPECT_EQ(enter[0]["prm"]["matchingParam"]["difficulty"], 1);

    // The wait shows, the match found counts from 8 to 1 in the waiting
    // room, and the battle scene loads after it.
    EXPECT_NE(client.out().find("Label_WaitingTime: Label \"00 : 0"), std::string::npos) << client.out();
    std::vector<std::string> counts;
    for (int n = 8; n >= 1; --n) counts.push_back("Label_WaitRoomState: Label \"The game is starting... " + std::to_string(n) + "\"");
    counts.push_back(": scene Ingame #2");
    EXPECT_EQ(ShownInOrder(client, counts), counts) << client.out();
}

TEST_F(MatchRoad, APrivateRoomFillsStartsCountsFromThreeAndLoadsTheBattle) {
    StartServer();
    peer = std::make_unique<dwtest::BattlePeer>(*server);
    // The room of the sample, created by the signed-in guest (the
    // development server's guest is 8001): the creator owns it.
    const std::string content = std::string(DW_SOURCE_DIR) + "/content/";
    json scenario = json::parse(std::ifstream(content + "battle/scenarios/waiting-room.json"));
    json room = json::parse(std::ifstream(content + "battle/rooms/waitingRoom.json"));
    room["characters"][0]["unm"] = 8001;
    room["userPerkListMap"] = {{"8001", room["userPerkListMap"]["601"]}};
    json& create = scenario["methods"]["createRoom"];
    create.erase("rstFile");
    create["rst"] = room;
    peer->Load(scenario);
    // The start waits for Ash's card: the log of his join's arrival comes
    // before the room has counted him, and a start alone is refused.
    ClientProcess client(
        MatchArgs({"--view", "every:30", "--script-steps",
                   "tap Btn_GameReady when log LobbyData Request - Complete; tap Btn_ClassicGame;"
                   "tap Btn_PrivateMode when shows Btn_Main_01; tap Btn_Main_02;"
                   "tap Button_Start when shows Grid_User/UIL_GameWaiting_Item/Label_UserName reading Ash"}));
    EXPECT_TRUE(client.WaitFor("script: step 5 tap Button_Start", 60)) << client.out();
    EXPECT_TRUE(client.WaitFor(": scene Ingame #2", 60)) << client.out();
    client.Finish(60);

    std::vector<std::string> methods;
    const json log = peer->Log();
    for (const auto& r : log["received"])
        if (r["message"].is_object() && r["message"].value("mtd", "") != "ping") methods.push_back(r["message"].value("mtd", ""));
    // The room is made and started; the battle's own requests follow.
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(methods[0], "createRoom");
    EXPECT_EQ(methods[1], "startRoom");
    const std::vector<std::string> counts = {"The game is starting... 3\"", "The game is starting... 2\"", "The game is starting... 1\"",
                                             ": scene Ingame #2"};
    EXPECT_EQ(ShownInOrder(client, counts), counts) << client.out();
    // The joined player's name is shown as it is, never as colour markup.
    EXPECT_NE(client.out().find("[ff0000]Ash"), std::string::npos);
}

TEST_F(MatchRoad, ABrokenQueueIsShownAndTheLobbyQueuesAgain) {
    if (!StartMatch("match-normal", [] {
            std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/matching/scenarios/break-before-start.json");
            return json::parse(in);
        }))
        GTEST_SKIP() << why;
    // The break's box, then the lobby screen again: from it the player
    // queues once more.
    ClientProcess client(MatchArgs({"--script-steps", kIntoTheQueue + "tap Btn_GameReady when log CancelMatching;" +
                                                          kIntoTheQueue.substr(kIntoTheQueue.find(';') + 1)}));
    ASSERT_TRUE(Queue(client));
    EXPECT_TRUE(client.WaitFor("script: step 8 tap Btn_Main_01", 60)) << client.out();
    EXPECT_NE(client.out().find("box \"\": SB_FM_023"), std::string::npos) << client.out();
    EXPECT_TRUE(peer->WaitFor([this](const json&) { return MatchingReceived("EnterMatching").size() == 2; },
                              std::chrono::seconds(30)))
        << "a second queue after the break\n" << client.out();
    client.Finish(60);
    EXPECT_NE(client.out().find("scene LobbyScene #1 (active)"), std::string::npos) << client.out();
}

TEST_F(MatchRoad, QueuesMovesSearchesMeetsAnEnemyWinsAndReportsTheResultOnce) {
    if (!StartMatch("match-normal", [] { return Matched(); })) GTEST_SKIP() << why;
    ClientProcess client(MatchArgs({"--script", kMatchScript}));
    ASSERT_TRUE(Queue(client));

    EXPECT_TRUE(client.WaitFor("script: step 19 tap CombatCommand/Button_01 when log [BattleManager] fight", 60)) << client.out();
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
    // The map opens on a location request before its tap moves; the craft
    // (its materials checked by the peer) and the emoji's chat line follow.
    const std::vector<std::string> road = {"joinMatchedRoom", "everythingLocation", "shiftField", "makeNewItem", "chat",
                                           "useFieldSkill", "search", "attackFieldCharacter"};
    auto at = methods.begin();
    for (const auto& m : road) {
        at = std::find(at, methods.end(), m);
        EXPECT_NE(at, methods.end()) << m << " missing or out of order in " << json(methods).dump();
    }
    // The craft names the two held materials and the sword; the emoji goes
    // out as a chat line of its own kind, its picture's name as the text.
    json craft, chat;
    const json log = peer->Log();
    for (const auto& r : log["received"]) {
        if (!r["message"].is_object()) continue;
        const std::string mtd = r["message"].value("mtd", "");
        if (mtd == "makeNewItem") craft = r["message"]["prm"];
        if (mtd == "chat") chat = r["message"]["prm"];
    }
    EXPECT_EQ(craft, (json{{"materialItemCodeA", 101201}, {"materialItemCodeB", 62001}, {"targetItemCode", 103201}}));
    EXPECT_EQ(chat.value("chatType", -1), 10) << chat.dump();
    EXPECT_EQ(chat.value("message", "").rfind("Hello_", 0), 0u) << chat.dump();
    // The headless view of the end: the victory has handed over to the
    // result screen, the HUD closed by it.
    const std::string view = client.out().substr(client.out().rfind("--- view: end"));
    EXPECT_NE(view.find("Ingame_Result: Panel"), std::string::npos) << view;
    EXPECT_EQ(view.find("Ingame_Basic"), std::string::npos) << view;
    // The fight's opponent, read from the client's own log.
    EXPECT_TRUE(Has(client, "[BattleManager] fight NormalAttack against \"Moss\"")) << client.out();
}

// On the way to the fight the player casts the character's field skill from
// the HUD: the casting bar fills for the skill's 2 s, the request goes when
// it is full, and the reply's running duration shows as the skill's icon in
// the status strip, counting down. Moss's attack, pushed by the server
// meanwhile, takes the health bar to the reply's value and writes its line
// to the action log.
TEST_F(MatchRoad, AFieldSkillIsCastFromTheHudAndAPushedFightHitsThePlayerOnTheWay) {
    if (!StartMatch("match-normal", [] { return Matched(); })) GTEST_SKIP() << why;
    ClientProcess client(MatchArgs({"--view", "every:10", "--script", kMatchScript}));
    ASSERT_TRUE(Queue(client));
    // Read the run to its end first: the views fill the pipe, and a client
    // that cannot write waits.
    EXPECT_EQ(client.Finish(90), 0) << client.out();
    ExpectWonAndReported(client);

    // The skill's one request, with its id, between the move and the search.
    std::vector<std::string> methods;
    for (const auto& [mtd, rid] : Received(0))
        if (mtd != "ping") methods.push_back(mtd);
    const auto index = [&](const std::string& m) { return std::find(methods.begin(), methods.end(), m) - methods.begin(); };
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "useFieldSkill"), 1) << json(methods).dump();
    EXPECT_LT(index("shiftField"), index("useFieldSkill")) << json(methods).dump();
    EXPECT_LT(index("useFieldSkill"), index("search")) << json(methods).dump();

    const std::string& out = client.out();
    const std::string tapped = "script: step 17 tap FieldCommand/Skill";
    const auto tapAt = At(client, tapped);
    const auto requestAt = At(client, "{\"mtd\":\"useFieldSkill\"");
    const auto fightAt = At(client, "[Notification.Fight] EnemyNickname: Moss");
    const auto attackAt = At(client, "{\"mtd\":\"attackFieldCharacter\"");
    ASSERT_NE(tapAt, std::string::npos) << out;
    ASSERT_NE(requestAt, std::string::npos) << out;
    ASSERT_NE(fightAt, std::string::npos) << out;
    ASSERT_NE(attackAt, std::string::npos) << out;
    const long tapFrame = std::strtol(out.c_str() + out.rfind("frame ", tapAt) + 6, nullptr, 10);

    const std::vector<View> views = Views(client);
    std::vector<float> bar;           // the casting bar between the tap and the request
    long lastBarFrame = 0;
    std::vector<int> countdown;       // the icon's seconds after the reply
    bool hitShown = false;
    for (const View& view : views) {
        if (view.at > tapAt && view.at < requestAt) {
            const std::string casting = LinesFrom(view.text, "PanelSkillCasting:", 3);
            if (casting.find("Label: Label \"Hide\"") == std::string::npos) continue;
            bar.push_back(std::stof(LineAfter(casting, "ProgressBar value ")));
            lastBarFrame = view.frame;
        }
        // Every view after the reply while the icon shows: the peer's fight
        // comes a wall-clock moment after the reply, so the views before the
        // client's attack may span less than two of the icon's seconds.
        if (view.at > requestAt) {
            const std::string icon = LinesFrom(view.text, "icon: Sprite StatusIcons(Clone)/SkillIcon_2007", 4);
            const std::string seconds = LineAfter(icon, "label: Label \"");
            if (!seconds.empty() && seconds.front() != '"') countdown.push_back(std::stoi(seconds));
        }
        // A view between the hit and the attack shows the health bar at the
        // pushed value. The first such view may fall in the very frame of the
        // push, before the hit is applied, so any of them will do.
        if (view.at > fightAt && view.at < attackAt && !hitShown) {
            const std::string health = LinesFrom(view.text, "HealthObject:", 2);
            hitShown = health.find("Label_Point: Label \"655 / 700\"") != std::string::npos &&
                       std::stof(LineAfter(health, "ProgressBar value ")) < 1.f;
        }
    }
    // The bar grows over the 2 s cast (120 frames at 60 a second), and the
    // request goes only once it is full. The view of the frame the bar opens
    // in still shows it as it was left, full, before its first tick.
    ASSERT_GE(bar.size(), 5u) << out;
    EXPECT_TRUE(std::is_sorted(bar.begin() + 1, bar.end())) << ::testing::PrintToString(bar);
    EXPECT_LT(bar[1], 0.2f) << ::testing::PrintToString(bar);
    EXPECT_GE(bar.back(), 0.9f) << ::testing::PrintToString(bar);
    EXPECT_GE(lastBarFrame - tapFrame, 100) << "views every 10 frames to the end of the cast";
    // The 12 s duration counts down in whole seconds, from at most the
    // seconds the client took: the server's 12 less half the measured
    // latency, which is below 0 when a stamp lay ahead of the clock's
    // estimate, so the count may start at 13.
    ASSERT_GE(countdown.size(), 10u) << out;
    const std::string taken = LineAfter(out, "Hide || duration: ", requestAt);
    ASSERT_FALSE(taken.empty()) << out;
    EXPECT_LE(countdown.front(), static_cast<int>(std::ceil(std::stof(taken)))) << taken;
    EXPECT_TRUE(std::is_sorted(countdown.rbegin(), countdown.rend())) << ::testing::PrintToString(countdown);
    EXPECT_GE(countdown.front() - countdown.back(), 2) << ::testing::PrintToString(countdown);
    EXPECT_TRUE(hitShown) << "a view between the hit and the attack with the health at 655 / 700\n" << out;

    // The fight's line in the action log names the attacker and the damage.
    const std::string line = LineAfter(out, "[IngameEventManager.MakeActionLog] ", fightAt);
    EXPECT_NE(line.find("Moss[-]'s [FF4500]attack![-] (Damage [FF4500]45[-])"), std::string::npos) << line;
}

TEST_F(MatchRoad, ASilentBattlePeerIsRejoinedAndTheMatchGoesOnWithGrowingIds) {
    if (!StartMatch("match-silent", [] { return Matched(); })) GTEST_SKIP() << why;
    // The first search gets no answer; once rejoined the player searches again.
    ClientProcess client(MatchArgs({"--script-steps", kIntoTheQueue +
                                    "move 7 when log [IntroEffect.Clear];"
                                    "tap SearchCollider when log [MoveMapEffect] arrived in area 7;"
                                    "tap SearchCollider when log Was Started;"
                                    "tap CombatCommand/Button_01 when log [BattleManager] fight"}));
    ASSERT_TRUE(Queue(client));

    EXPECT_TRUE(client.WaitFor("script: step 8 tap CombatCommand/Button_01 when log [BattleManager] fight", 60)) << client.out();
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
    // Nothing is done before the rejoin, so the drop meets a waiting player;
    // the move waits for the rejoin's ready to be answered and the match
    // restored, not for the rejoin request to be sent.
    ClientProcess client(MatchArgs({"--script-steps", kIntoTheQueue +
                                    "move 2 when log Was Started;"
                                    "tap SearchCollider when log [MoveMapEffect] arrived in area 2;"
                                    "tap CombatCommand/Button_01 when log [BattleManager] fight"}));
    ASSERT_TRUE(Queue(client));

    // The waiting room counts down, the battle scene loads and the HUD
    // comes up once the intro's ready is answered; then the peer drops TCP.
    // A drop before that answer would leave the ready to go again first on
    // the new connection.
    ASSERT_TRUE(client.WaitFor(": scene Ingame #2", 60)) << client.out();
    ASSERT_TRUE(client.WaitFor("[IntroEffect.Clear]", 60)) << client.out();
    ASSERT_TRUE(peer->Drop({{"abort", true}}));

    EXPECT_TRUE(client.WaitFor("script: step 7 tap CombatCommand/Button_01 when log [BattleManager] fight", 60)) << client.out();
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
    ASSERT_TRUE(Queue(client));

    EXPECT_TRUE(client.WaitFor("대기방이 가득 찼습니다", 30)) << client.out();
    EXPECT_EQ(client.Finish(60), 0) << client.out();
    EXPECT_EQ(peer->Connections(), 0) << "no battle was joined";
    EXPECT_NE(client.out().find("scene LobbyScene #1 (active)"), std::string::npos) << client.out();
}

TEST_F(MatchRoad, AMatchmakingPeerThatStopsAnsweringPingsSendsThePlayerBackToTheStart) {
    // Queued, but never matched, and no ping is answered.
    if (!StartMatch("match-normal", [] { return json{{"methods", {{"Ping", {{"silent", true}}}}}}; })) GTEST_SKIP() << why;
    ClientProcess client(MatchArgs({"--script", kMatchScript}));
    ASSERT_TRUE(Queue(client));

    EXPECT_TRUE(client.WaitFor("서버와 접속이 끊겨 게임을 재시작합니다.", 60)) << client.out();
    EXPECT_EQ(client.Finish(60), 0) << client.out();
    const auto box = At(client, "서버와 접속이 끊겨 게임을 재시작합니다.");
    const auto restart = client.out().find(": scene StartScene #0", box);
    EXPECT_NE(restart, std::string::npos) << "the box's OK returns to the start scene\n" << client.out();
    EXPECT_EQ(peer->Connections(), 0);
}

// --- the item popup ---
// A search finds three items: the popup's frames offer them, the second
// frame is focused and taken ("takeFieldItem" with its code), the two left
// stay in the frames, and the close gives the first of them back with one
// "abandonFieldItem".
TEST_F(MatchRoad, ASearchFindsThreeItemsTheSecondIsTakenAndTheCloseGivesOneBack) {
    if (!StartMatch("items-match", [] { return Matched(); })) GTEST_SKIP() << why;
    const std::string script = std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/items-match.steps";
    ClientProcess client(MatchArgs({"--script", script}));
    ASSERT_TRUE(Queue(client));

    EXPECT_TRUE(client.WaitFor("script: step 9 tap Ingame_ItemPopup/Btn_Close", 60)) << client.out();
    EXPECT_TRUE(peer->WaitFor([](const json& log) {
        for (const auto& r : log["received"])
            if (r["message"].is_object() && r["message"].value("mtd", "") == "abandonFieldItem") return true;
        return false;
    }, std::chrono::seconds(20))) << client.out();
    EXPECT_EQ(client.Finish(60), 0) << client.out();

    std::vector<std::string> items;
    const json log = peer->Log();
    for (const auto& r : log["received"]) {
        if (!r["message"].is_object()) continue;
        const std::string mtd = r["message"].value("mtd", "");
        if (mtd == "search" || mtd == "takeFieldItem" || mtd == "abandonFieldItem")
            items.push_back(mtd + ":" + r["message"]["prm"].value("fieldItemCode", ""));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"search:", "takeFieldItem:fi-found-2", "abandonFieldItem:fi-found-1"}));
    EXPECT_TRUE(log["mismatches"].empty()) << log["mismatches"].dump();
}

// --- the fight's corpse and the supply drone ---
// The battle peer's requests of one method, in the order received.
std::vector<json> ReceivedOf(const json& log, const std::string& method) {
    std::vector<json> out;
    for (const auto& r : log["received"])
        if (r["message"].is_object() && r["message"].value("mtd", "") == method) out.push_back(r["message"]);
    return out;
}

// The methods the battle peer received, pings left out.
std::vector<std::string> MethodsOf(const json& log) {
    std::vector<std::string> out;
    for (const auto& r : log["received"])
        if (r["message"].is_object() && r["message"].value("mtd", "") != "ping") out.push_back(r["message"].value("mtd", ""));
    return out;
}

// The steps file of a sample's client side.
std::string StepsOf(const std::string& sample) {
    return std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/" + sample + ".steps";
}

// Plays the run until its script has made `lastStep` and the battle peer has
// received `method`, then reads it to its end.
void PlayUntilSent(ClientProcess& client, const dwtest::BattlePeer& peer, const std::string& lastStep,
                   const std::string& method) {
    EXPECT_TRUE(client.WaitFor(lastStep, 60)) << client.out();
    EXPECT_TRUE(peer.WaitFor([&](const json& log) { return !ReceivedOf(log, method).empty(); },
                             std::chrono::seconds(20)))
        << client.out();
    EXPECT_EQ(client.Finish(90), 0) << client.out();
}
// A search meets a wild animal; the HUD's attack kills it, the fight plays
// and its end opens the corpse with the reply's two items; the second slot
// and the take button send "takeMonsterItem" with that item's code, and the
// taken corpse is not left afterwards.
TEST_F(MatchRoad, AWildAnimalIsFoughtAndItsCorpseLootedFromThePopup) {
    if (!StartMatch("monster-match", [] { return Matched(); })) GTEST_SKIP() << why;
    ClientProcess client(MatchArgs({"--view", "every:10", "--script", StepsOf("monster-match")}));
    ASSERT_TRUE(Queue(client));
    PlayUntilSent(client, *peer, "script: step 11 tap Ingame_Corpse/btn_Get", "takeMonsterItem");

    // After the search only the attack and the take: a taken corpse is not
    // left as well.
    const json log = peer->Log();
    const std::vector<std::string> methods = MethodsOf(log);
    const auto search = std::find(methods.begin(), methods.end(), "search");
    ASSERT_NE(search, methods.end()) << json(methods).dump();
    EXPECT_EQ(std::vector<std::string>(search, methods.end()),
              (std::vector<std::string>{"search", "attackMonster", "takeMonsterItem"}))
        << json(methods).dump();
    const auto attack = ReceivedOf(log, "attackMonster");
    ASSERT_EQ(attack.size(), 1u);
    EXPECT_EQ(attack[0]["prm"]["monster"], 7);
    const auto take = ReceivedOf(log, "takeMonsterItem");
    ASSERT_EQ(take.size(), 1u);
    EXPECT_EQ(take[0]["prm"]["fieldItemCode"], "fi-wolf-2") << "the item of the slot picked last";
    EXPECT_TRUE(log["mismatches"].empty()) << log["mismatches"].dump();

    // The fight against the animal and its line in the action log.
    const std::string& out = client.out();
    const auto fight = At(client, "[BattleManager] fight NormalAttack against");
    const auto ended = At(client, "[BattleManager] fight ended after 2 exchange(s)");
    ASSERT_NE(fight, std::string::npos) << out;
    ASSERT_NE(ended, std::string::npos) << out;
    EXPECT_NE(LineAfter(out, "[IngameEventManager.MakeActionLog] ", fight).find("Bear"), std::string::npos)
        << LineAfter(out, "[IngameEventManager.MakeActionLog] ", fight);

    // A view of the open corpse between the fight's end and the take: the
    // animal's name line and the reply's two items in the first slots.
    const auto taken = At(client, "{\"mtd\":\"takeMonsterItem\"");
    ASSERT_NE(taken, std::string::npos) << out;
    std::string corpse;
    const std::vector<View> views = Views(client);
    for (const View& view : views)
        if (view.at > ended && view.at < taken) corpse = LinesFrom(view.text, "Ingame_Corpse:", 22);
    ASSERT_FALSE(corpse.empty()) << out;
    // The name line is the shipped sentence with the animal and its killer.
    std::string named = dwtest::ShippedGameText("{1}(이)가 죽인 {0}의 시체", 2);
    named.replace(named.find("{0}"), 3, "Bear");
    named.replace(named.find("{1}"), 3, "Wren");
    EXPECT_EQ(LineAfter(corpse, "Label_Name: Label \""), named + "\"") << corpse;
    EXPECT_EQ(LineAfter(corpse, "Label_Name: Label \"", corpse.find("Inven_01")), "Bread x2\"") << corpse;
    EXPECT_EQ(LineAfter(corpse, "Label_Name: Label \"", corpse.find("Inven_02")), "Water x1\"") << corpse;
    EXPECT_EQ(LineAfter(corpse, "Label_Name: Label \"", corpse.find("Inven_03")), "\"") << corpse;
    // The take's reply closed the popup; the health is the fight reply's.
    const View& end = views.back();
    ASSERT_GT(end.at, taken);
    EXPECT_EQ(end.text.find("Ingame_Corpse:"), std::string::npos) << end.text;
    EXPECT_NE(LinesFrom(end.text, "HealthObject:", 2).find("Label_Point: Label \"680 / 700\""), std::string::npos)
        << end.text;
}

// A supply window pushed at the move shows the drone over the HUD; its tap
// opens the supply panel, where the recovery tab's second row and the
// confirm send "takeInGameSuppliesItem" with that row's code and the
// window's step; the reply's take is logged and sends the drone away.
TEST_F(MatchRoad, ASupplyDronesPanelTakesTheRowPickedOnTheRecoveryTab) {
    if (!StartMatch("supply-match", [] { return Matched(); })) GTEST_SKIP() << why;
    ClientProcess client(MatchArgs({"--view", "every:10", "--script", StepsOf("supply-match")}));
    ASSERT_TRUE(Queue(client));
    PlayUntilSent(client, *peer, "script: step 10 tap UIB_SupplyPanel/ConfirmButton", "takeInGameSuppliesItem");

    // One take, after the move, with the row's code and the window's step.
    const json log = peer->Log();
    const std::vector<std::string> methods = MethodsOf(log);
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "takeInGameSuppliesItem"), 1) << json(methods).dump();
    EXPECT_EQ(methods.back(), "takeInGameSuppliesItem") << json(methods).dump();
    const auto take = ReceivedOf(log, "takeInGameSuppliesItem");
    ASSERT_EQ(take.size(), 1u);
    EXPECT_EQ(take[0]["prm"]["inGameSuppliesCode"], 12);
    EXPECT_EQ(take[0]["prm"]["step"], 0);
    EXPECT_TRUE(log["mismatches"].empty()) << log["mismatches"].dump();

    const std::string& out = client.out();
    const auto droneTap = At(client, "script: step 6 tap Button_Supply");
    const auto tabTap = At(client, "script: step 7 tap Tab_Recovery");
    const auto rowTap = At(client, "script: step 9 tap UIB_SupplyPanel_SupplyItem(Clone)1");
    const auto sent = At(client, "{\"mtd\":\"takeInGameSuppliesItem\"");
    ASSERT_NE(droneTap, std::string::npos) << out;
    ASSERT_NE(tabTap, std::string::npos) << out;
    ASSERT_NE(rowTap, std::string::npos) << out;
    ASSERT_NE(sent, std::string::npos) << out;
    std::vector<int> timer; // the drone's whole seconds before its tap
    std::string recovery;   // the panel on the recovery tab, before the row's tap
    const std::vector<View> views = Views(client);
    for (const View& view : views) {
        if (view.at < droneTap) {
            const std::string seconds = LineAfter(LinesFrom(view.text, "UIB_SupplyDrone:", 2), "Label: Label \"");
            // The view of the frame the drone opens in shows its label before the first tick.
            if (!seconds.empty() && std::isdigit(static_cast<unsigned char>(seconds.front())))
                timer.push_back(std::stoi(seconds));
        }
        if (view.at > tabTap && view.at < rowTap) recovery = LinesFrom(view.text, "ScrollView: ZuUIScrollView", 14);
    }
    // The window opened 5 s before the push and lasts 120 s: the drone
    // counts down from what is left, in whole seconds.
    ASSERT_FALSE(timer.empty()) << out;
    EXPECT_LE(timer.front(), 115) << ::testing::PrintToString(timer);
    EXPECT_GE(timer.back(), 100) << ::testing::PrintToString(timer);
    EXPECT_TRUE(std::is_sorted(timer.rbegin(), timer.rend())) << ::testing::PrintToString(timer);
    // The recovery tab lists the window's two recovery entries with their
    // counts (the material one and the later window's are not there), the
    // first picked.
    ASSERT_FALSE(recovery.empty()) << out;
    EXPECT_NE(recovery.find("Grid: Grid children 2"), std::string::npos) << recovery;
    EXPECT_EQ(LineAfter(recovery, "Label_Name: Label \""), "Bandage\"") << recovery;
    EXPECT_EQ(LineAfter(recovery, "Label_Number: Label \""), "2\"") << recovery;
    const std::size_t second = recovery.find("(Clone)1");
    EXPECT_EQ(LineAfter(recovery, "Label_Name: Label \"", second), "Bread\"") << recovery;
    EXPECT_EQ(LineAfter(recovery, "Label_Number: Label \"", second), "3\"") << recovery;
    EXPECT_LT(recovery.find("Sprite_Selected"), second) << recovery;
    // The reply's take is logged with the item's name, and the drone is gone.
    EXPECT_NE(LineAfter(out, "[IngameEventManager.MakeActionLog] ", sent).find("Received Bread from the supply drone"),
              std::string::npos)
        << out.substr(sent);
    ASSERT_FALSE(views.empty());
    ASSERT_GT(views.back().at, sent);
    const std::string& end = views.back().text;
    EXPECT_EQ(end.find("UIB_SupplyDrone:"), std::string::npos) << end;
    EXPECT_EQ(end.find("UIB_SupplyPanel:"), std::string::npos) << end;
}

// The victory through the result screen to the lobby: the win's effect
// hands over to the result screen, which shows the placing, the rewards and a
// promotion from league 12 to 13 (its overlay plays, then the badge shows the
// new league), and its end button leaves for the lobby. One result report.
TEST_F(MatchRoad, AWinShowsTheVictoryThenTheResultWithItsPromotionAndTheEndButtonLeavesForTheLobby) {
    if (!StartWith(Sample("solo-win"))) GTEST_SKIP() << why;
    ClientProcess client(ToTheLobbyArgs());
    ASSERT_TRUE(Queue(client));
    EXPECT_EQ(client.Finish(90), 0) << client.out();
    EXPECT_EQ(RestCount("/battle/result"), 1) << "one result report";

    const std::string& out = client.out();
    const auto won = At(client, "[Notification.Win] Wren");
    const auto victory = out.find("GameWinEffect: Panel", won);
    const auto promotion = out.find("RankUpEffect: Panel depth 50 | RankUpEffect", won);
    const auto left = At(client, "tap Ingame_Result/Panel/btn_end");
    ASSERT_NE(won, std::string::npos) << out;
    EXPECT_NE(victory, std::string::npos) << "the victory's effect shown after the win\n" << out;
    EXPECT_NE(promotion, std::string::npos) << "the promotion's overlay shown\n" << out;
    ASSERT_NE(left, std::string::npos) << out;
    EXPECT_LT(promotion, left);

    const std::string result = LastResultView(client);
    ASSERT_FALSE(result.empty()) << out;
    // The first place's title shows the winner's line under it.
    EXPECT_NE(result.find("bg_winTitleLine"), std::string::npos) << result;
    // The card at its new level (two gained: 2 to 4) with the bar at the
    // final share, a quarter of level 4's span.
    const std::string card = LinesFrom(result, "NickName: Label", 5);
    EXPECT_NE(card.find("Level: Label \"4\""), std::string::npos) << card;
    EXPECT_NE(card.find("Exp: Slider value 0.25"), std::string::npos) << card;
    // The sample's final rewards: each currency's total with its booster
    // mark, the one signature DNA of a class (the other goods is skipped
    // with a log line), the gems and the credits.
    const auto group = [&](const std::string& name) { return LinesFrom(result, "      " + name + "\n", 6); };
    EXPECT_NE(group("Gold").find("Value: Label \"490\""), std::string::npos) << result;
    EXPECT_NE(group("Gold").find("Bonus: Label \"+40\" | Sprite Common(Clone)/Common_Icon_BnE"), std::string::npos) << result;
    EXPECT_NE(group("VornPoint").find("Value: Label \"99\""), std::string::npos) << result;
    EXPECT_NE(group("VornPoint").find("Bonus: Label \"+8\""), std::string::npos) << result;
    EXPECT_NE(group("Gem").find("Value: Label \"3\""), std::string::npos) << result;
    EXPECT_NE(group("Credit").find("Value: Label \"2\""), std::string::npos) << result;
    const std::string dna = LinesFrom(result, "      Signature\n", 10);
    EXPECT_NE(dna.find("Value: Label \"2\""), std::string::npos) << dna;
    EXPECT_NE(dna.find("Title: Label \"Zividu A-DNA\""), std::string::npos) << dna;
    EXPECT_EQ(dna.find("Line_02"), std::string::npos) << dna;
    EXPECT_TRUE(Has(client, "not a signature DNA: \"35-Nobody-B_GROWTH\"")) << out;
    // The league badge shows the league after the promotion (13).
    EXPECT_NE(result.find("League: Sprite Common(Clone)/Common_Main_League_Loading_Result_Icon_holse"), std::string::npos) << result;
    EXPECT_NE(LinesFrom(result, "League: Sprite", 2).find("Icon_number_03"), std::string::npos) << result;
    const std::string end = out.substr(out.rfind("--- view: frame"));
    EXPECT_NE(end.find("scene LobbyScene #1 (active)"), std::string::npos) << end;
}

// A death through the defeat screen: Moss's "dead" notice ends the match
// after the attack; the defeat screen hands over to the result screen, whose
// end button leaves for the lobby. One result report.
TEST_F(MatchRoad, ADeathShowsTheDefeatThenTheResultAndTheEndButtonLeavesForTheLobby) {
    if (!StartWith(Sample("solo-dead"))) GTEST_SKIP() << why;
    // Two touches on the defeat screen once its skip window is open (a drag
    // that does not move is a touch: the screen hears the pointer, not a
    // button): the first skips, the second finds the window closed.
    ClientProcess client(ToTheLobbyArgs("drag GameOverEffect/Pic 0 0 when log [EndGameAnimation] the skip window opens;"
                                        "drag GameOverEffect/Pic 0 0;"));
    ASSERT_TRUE(Queue(client));
    EXPECT_EQ(client.Finish(90), 0) << client.out();
    EXPECT_EQ(RestCount("/battle/result"), 1) << "one result report";

    const std::string& out = client.out();
    EXPECT_EQ(out.find("[Notification.Win]"), std::string::npos) << out;
    const auto defeat = out.find("GameOverEffect: Panel depth 0 |");
    const auto left = At(client, "tap Ingame_Result/Panel/btn_end");
    ASSERT_NE(defeat, std::string::npos) << "the defeat screen shown\n" << out;
    ASSERT_NE(left, std::string::npos) << out;
    EXPECT_LT(defeat, left);
    const auto skipped = At(client, "[EndGameAnimation] skipped");
    ASSERT_NE(skipped, std::string::npos) << out;
    EXPECT_EQ(out.find("[EndGameAnimation] skipped", skipped + 1), std::string::npos) << "one skip for two touches";
    EXPECT_LT(skipped, left);
    const std::string result = LastResultView(client);
    ASSERT_FALSE(result.empty()) << out;
    EXPECT_EQ(result.find("bg_winTitleLine"), std::string::npos) << result;
    EXPECT_NE(result.find("Label_Nickname: Label \"Wren\""), std::string::npos) << result;
    const std::string end = out.substr(out.rfind("--- view: frame"));
    EXPECT_NE(end.find("scene LobbyScene #1 (active)"), std::string::npos) << end;
}

} // namespace

// --- the solo match by touches ---
namespace {

class SoloMatchE2E : public MatchRoad {
protected:
    // The road `scripts/run` plays by default: its battle sample and its steps.
    const e2e::Road road{"solo"};
    // The whole match from the solo steps file, lobby to lobby, with views
    // every 10 frames; frames enough for the result screen and the way back.
    std::vector<std::string> SoloArgs() const {
        std::vector<std::string> args = MatchArgs({"--view", "every:10", "--script", road.Steps(0)});
        args[std::find(args.begin(), args.end(), "--frames") - args.begin() + 1] = std::to_string(kMatchRoadFrames + 1500);
        return args;
    }
    // Where the script printed its step `text` (the step as written), whatever
    // its number; npos without it.
    static std::size_t StepAt(const ClientProcess& client, const std::string& text) {
        const std::string& out = client.out();
        for (std::size_t at = out.find("script: step "); at != std::string::npos;
             at = out.find("script: step ", at + 1)) {
            const std::size_t begin = out.find(' ', at + 13);
            if (begin != std::string::npos && out.compare(begin + 1, text.size() + 1, text + "\n") == 0) return at;
        }
        return std::string::npos;
    }
    // The first view after `from` (and before `to`) showing `text`, from the
    // line holding it, `lines` lines; empty without one.
    static std::string ViewShowing(const std::vector<View>& views, std::size_t from, std::size_t to,
                                   const std::string& text, int lines) {
        for (const View& view : views)
            if (view.at > from && view.at < to && view.text.find(text) != std::string::npos)
                return LinesFrom(view.text, text, lines);
        return {};
    }
    // The last such view: a panel whose state follows a server reply shows it
    // by then, however many frames the reply took.
    static std::string LastViewShowing(const std::vector<View>& views, std::size_t from, std::size_t to,
                                       const std::string& text, int lines) {
        for (auto view = views.rbegin(); view != views.rend(); ++view)
            if (view->at > from && view->at < to && view->text.find(text) != std::string::npos)
                return LinesFrom(view->text, text, lines);
        return {};
    }
};

// The player's requests of a whole solo match, each once with its "prm" as
// the server received it (the search twice: the second brings the win), then
// the headless views of the start item changed in the camp, the choice, the
// corpse, the area warning and the road back to the lobby.
TEST_F(SoloMatchE2E, TouchesPlayTheWholeSoloMatchFromTheLobbyBackToTheLobby) {
    if (!StartWith(Sample(road.Peer("battle")))) GTEST_SKIP() << why;
    ClientProcess client(SoloArgs());
    ASSERT_TRUE(Queue(client));
    EXPECT_EQ(client.Finish(90), 0) << client.out();
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(0, client.out()) + road.ReceivedFaults(0, *server), "") << Tail(client.out());
    EXPECT_EQ(RestCount("/battle/result"), 1) << "one result report";

    // The actions, in order, on one connection; the end screens' status
    // requests and the leave come after them.
    const json log = peer->Log();
    EXPECT_TRUE(log["mismatches"].empty()) << log["mismatches"].dump();
    EXPECT_EQ(peer->Connections(), 1);
    std::vector<json> actions;
    for (const auto& r : log["received"]) {
        if (!r["message"].is_object()) continue;
        const std::string mtd = r["message"].value("mtd", "");
        if (mtd == "ping" || mtd == "playerStatus") continue;
        actions.push_back({{"mtd", mtd}, {"prm", r["message"].value("prm", json::object())}});
    }
    const json evolution = {{"motherItemCode", 101101}, {"childItemCode", 103202}};
    const std::vector<json> expected = {
        {{"mtd", "ready2Move"}, {"prm", json::object()}},
        // The match's start shouts the player's watch word.
        {{"mtd", "chat"}, {"prm", {{"message", "Stay sharp."}, {"chatType", 3}, {"chatSubType", 0}}}},
        {{"mtd", "changeStartItem"}, {"prm", {{"itemId", 22001}}}},
        {{"mtd", "everythingLocation"}, {"prm", {{"varietyLocation", 4}}}},
        {{"mtd", "shiftField"}, {"prm", {{"typeCode", 2}}}},
        {{"mtd", "makeNewItem"},
         {"prm", {{"materialItemCodeA", 101201}, {"materialItemCodeB", 62001}, {"targetItemCode", 103201}}}},
        {{"mtd", "checkEvolutionCondition"}, {"prm", evolution}},
        {{"mtd", "evolutionFieldItem"}, {"prm", evolution}},
        {{"mtd", "search"}, {"prm", json::object()}},
        {{"mtd", "attackFieldCharacter"}, {"prm", {{"attackType", 1}, {"skillId", 0}, {"enemyUserNick", "Moss"}}}},
        {{"mtd", "takeEnemyItem"}, {"prm", {{"fieldItemCode", "fi-moss-2"}}}},
        {{"mtd", "search"}, {"prm", json::object()}},
        {{"mtd", "leftRoom"}, {"prm", {{"waiting", 0}}}},
    };
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.front()["mtd"], "joinMatchedRoom");
    EXPECT_EQ(json(std::vector<json>(actions.begin() + 1, actions.end())), json(expected));

    const std::string& out = client.out();
    const std::vector<View> views = Views(client);
    const auto armourTab = StepAt(client, "tap UIB_StartItemPanel/Tab_Armor");
    const auto shirtTap = StepAt(client, "tap Grid/UIB_StartItemPanel_StartItem");
    const auto closed =
        StepAt(client, "tap UIB_StartItemPanel/CloseBtn when shows UIB_ToastMessage_StartItem/Label_Message");
    const auto moveTap = StepAt(client, "tap FieldCommand/Button_01");
    for (const auto at : {armourTab, shirtTap, closed, moveTap}) ASSERT_NE(at, std::string::npos) << out;

    // The armour tab lists the chest row, the shirt unmarked until the
    // server agreed; then the toast shows and the mark moves to the shirt.
    // The close takes the panel away before the first move.
    const std::string armour = ViewShowing(views, armourTab, shirtTap, "UIB_StartItemPanel:", 30);
    ASSERT_FALSE(armour.empty()) << out.substr(armourTab, shirtTap - armourTab);
    const auto shirtCell = armour.find("Label_Name: Label \"" + dwtest::ShippedGameText("Item/Name/22001", 2) + "\"");
    const auto headRow = armour.find("Label_Name: Label \"" + dwtest::ShippedGameText("Item/Name/23001", 2) + "\"");
    ASSERT_NE(shirtCell, std::string::npos) << armour;
    ASSERT_NE(headRow, std::string::npos) << armour;
    EXPECT_LT(shirtCell, headRow) << "the chest row comes first\n" << armour;
    EXPECT_EQ(armour.find("Sprite_Selected"), std::string::npos) << "nothing of the armour is worn yet\n" << armour;

    const auto accepted = std::find_if(views.begin(), views.end(), [&](const View& view) {
        return view.at > shirtTap && view.at < closed && view.text.find("UIB_ToastMessage_StartItem:") != std::string::npos;
    });
    ASSERT_NE(accepted, views.end()) << "the toast shown\n" << out.substr(shirtTap, closed - shirtTap);
    const std::string toast = LinesFrom(accepted->text, "UIB_ToastMessage_StartItem:", 2);
    EXPECT_EQ(LineAfter(toast, "Label_Message: Label \""), dwtest::ShippedGameText("YV_RENEWAL_START_CHANGE_TM_01", 2) + "\"") << toast;
    const std::string marked = LinesFrom(accepted->text, "UIB_StartItemPanel:", 30);
    ASSERT_FALSE(marked.empty()) << accepted->text;
    const auto mark = marked.find("Sprite_Selected");
    EXPECT_GT(mark, marked.find("Label_Name: Label \"" + dwtest::ShippedGameText("Item/Name/22001", 2) + "\"")) << marked;
    EXPECT_LT(mark, marked.find("Label_Name: Label \"" + dwtest::ShippedGameText("Item/Name/23001", 2) + "\"")) << "the shirt's cell holds the mark\n" << marked;
    EXPECT_EQ(ViewShowing(views, moveTap, std::string::npos, "UIB_StartItemPanel:", 1), "") << "the panel stays closed";

    const auto skillTap = StepAt(client, "tap FieldCommand/Skill");
    const auto chosen = StepAt(client, "tap CallOfCadmusSubPanel/Table/Item_01/Button_Select");
    const auto killed = At(client, "[BattleManager] fight ended after 1 exchange(s)");
    const auto taken = At(client, "{\"mtd\":\"takeEnemyItem\"");
    const auto won = At(client, "[Notification.Win] Wren");
    const auto left = StepAt(client, "tap Ingame_Result/Panel/btn_end when shows Ingame_Result/Panel/btn_end");
    for (const auto at : {skillTap, chosen, killed, taken, won, left}) ASSERT_NE(at, std::string::npos) << out;

    // The field skill's panel offers the one weapon the kitchen knife evolves
    // into, under the frame's title, selectable once the server agreed.
    const std::string choice = LastViewShowing(views, skillTap, chosen, "CallOfCadmusSubPanel:", 12);
    ASSERT_FALSE(choice.empty()) << out.substr(skillTap, chosen - skillTap);
    EXPECT_NE(choice.find("Table: Table children 2"), std::string::npos) << choice;
    EXPECT_EQ(choice.find("Item_02:"), std::string::npos) << "one target, one row shown\n" << choice;
    EXPECT_EQ(LineAfter(choice, "Label_Name: Label \""), "Dawn Blade\"") << choice;
    EXPECT_NE(LineAfter(choice, "Button_Select: ").find("BoxCollider |"), std::string::npos) << choice;
    EXPECT_NE(LineAfter(choice, "TitleLabel: Label \"").find(dwtest::ShippedGameText("Skill_PanelTitle/2030_sub", 2)),
              std::string::npos)
        << choice;

    // The kill opens Moss's corpse with his two items.
    const std::string corpse = ViewShowing(views, killed, taken, "Ingame_Corpse:", 22);
    ASSERT_FALSE(corpse.empty()) << out.substr(killed, taken - killed);
    std::string named = dwtest::ShippedGameText("{1}(이)가 죽인 {0}의 시체", 2);
    named.replace(named.find("{0}"), 3, "Moss");
    named.replace(named.find("{1}"), 3, "Wren");
    EXPECT_EQ(LineAfter(corpse, "Label_Name: Label \""), named + "\"") << corpse;
    EXPECT_EQ(LineAfter(corpse, "Label_Name: Label \"", corpse.find("Inven_01")), "Bread x2\"") << corpse;
    EXPECT_EQ(LineAfter(corpse, "Label_Name: Label \"", corpse.find("Inven_02")), "Water x1\"") << corpse;

    // The warning after the take: the banner's text over area 2, and the
    // popup counting the last seconds down to 0 in whole steps, then hidden
    // before the second search brings the win.
    bool bannerShown = false;
    for (const View& view : views) {
        const std::string banner = LinesFrom(view.text, "RestrictionAlert: RestrictionAlertControl", 3);
        if (view.at > taken && view.at < won)
            bannerShown |= LineAfter(banner, "Label_Desc: Label \"") == "This area will soon be restricted.\"";
    }
    EXPECT_TRUE(bannerShown) << out.substr(taken, won - taken);
    std::vector<int> seconds;
    bool hiddenAfterZero = false;
    for (const View& view : views) {
        if (view.at < taken || view.at > won) continue;
        const std::string popup = LinesFrom(view.text, "RestrictionPopup:", 2);
        const std::string shown = LineAfter(popup, "Label: Label \"Restricted area in ");
        if (popup.find("alpha 0 |") != std::string::npos) {
            hiddenAfterZero |= !seconds.empty() && seconds.back() == 0;
            continue;
        }
        if (shown.empty()) continue;
        const int n = std::stoi(shown);
        if (seconds.empty() || seconds.back() != n) seconds.push_back(n);
    }
    ASSERT_FALSE(seconds.empty()) << out.substr(taken, won - taken);
    EXPECT_LE(seconds.front(), 5) << ::testing::PrintToString(seconds);
    EXPECT_GE(seconds.front(), 4) << ::testing::PrintToString(seconds);
    for (std::size_t i = 1; i < seconds.size(); ++i)
        EXPECT_EQ(seconds[i], seconds[i - 1] - 1) << ::testing::PrintToString(seconds);
    EXPECT_EQ(seconds.back(), 0) << ::testing::PrintToString(seconds);
    EXPECT_TRUE(hiddenAfterZero) << "the popup hides once it has shown 0";

    // The win goes through the victory and the result screen to the lobby.
    EXPECT_NE(out.find("GameWinEffect: Panel", won), std::string::npos) << out.substr(won);
    // Each end screen asks for the battle status once, both once the result
    // reply is in: the result screen for its share message, the victory for
    // its comment.
    std::vector<std::size_t> statusAsked;
    for (auto at = out.find("{\"mtd\":\"playerStatus\""); at != std::string::npos;
         at = out.find("{\"mtd\":\"playerStatus\"", at + 1))
        statusAsked.push_back(at);
    ASSERT_EQ(statusAsked.size(), 2u) << out.substr(won);
    for (const auto at : statusAsked) {
        EXPECT_GT(at, won);
        EXPECT_LT(at, left);
    }
    EXPECT_TRUE(Has(client, "[Ingame_Result] SetResult")) << out.substr(won);
    EXPECT_TRUE(Has(client, "[WIN] GameWin")) << out.substr(won);
    int statusReceived = 0;
    for (const auto& r : log["received"])
        statusReceived += r["message"].is_object() && r["message"].value("mtd", "") == "playerStatus";
    EXPECT_EQ(statusReceived, 2);
    EXPECT_FALSE(LastResultView(client).empty()) << out.substr(won);
    ASSERT_GT(views.back().at, left);
    EXPECT_NE(views.back().text.find("scene LobbyScene #1 (active)"), std::string::npos) << views.back().text;
}

} // namespace
