// The first class battle tutorial end to end, the client binary against the
// development server, for a player whose tutorial list has the basic
// tutorial (101) cleared and the first class battle (201) not: in the lobby
// the guide to it runs; its messages are touched on, and its copies of the
// lobby's controls (made above the dimmer, tapped by their step's path)
// reach the single-play tab, the advanced tutorial and the start button.
// The start's box is answered OK, the story "Expert_1" plays line by line,
// its end asks the server for the battle of 201, and the battle scene runs
// the class battle tutorial on the battle peer's tutorial match: the map
// taken out of the starting area ends its first step, each finished step is
// saved on the peer. The move hands out a glove, a vest and two materials:
// both are worn from the inventory's popup, then the vest and the glove are
// each made into a better one on the make panel and worn, and the hunt
// begins: the JP AI made findable, its first siren. The peer then ends the
// match in the player's win: the victory story, the result screen, and the
// lobby, where the guide is done.
//
// The client's steps are the road content/roads/class-tutorial.json.
//
// Not driven here: the hunt itself (finding and killing JP, its corpse, the
// survivor list and the other two AI players); the win comes at the first
// siren.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/ContentFiles.h"

namespace {

using nlohmann::json;

// A safety net only: the script's last step comes well before it.
constexpr long kAdvancedTutorialFrames = 6000;
constexpr double kAdvancedTutorialSeconds = 120;

constexpr const char* kStoryLine = "[Story] Expert_1: Instructor Hale: ";

class AdvancedTutorialE2E : public e2e::RoadTest {
protected:
    // The peer's tutorial records of a method: {tutorialNum, tutorialStep}
    // or the target's number, with its verdict.
    static std::vector<json> TutorialRecords(const dwtest::BattlePeer& peer, const std::string& method) {
        std::vector<json> records;
        for (const json& entry : peer.Log().value("tutorial", json::array()))
            if (entry.value("mtd", "") == method) records.push_back(entry);
        return records;
    }
};

TEST_F(AdvancedTutorialE2E, TheLobbyGuideLeadsThroughTheStoryIntoTheClassBattleAndTheWinBackToTheLobby) {
    StartServer();
    dwtest::BattlePeer peer(*server);
    // The road `scripts/run --road class-tutorial` plays: its steps and the win's cue.
    const e2e::Road road("class-tutorial");
    const std::string script = road.InlineSteps(0);
    e2e::ClientProcess client(GuestScriptArgs(script, kAdvancedTutorialFrames, "none"));
    // The hunt's first siren: the peer then ends the match in the player's win.
    const bool atHunt = client.WaitFor(road.CueText(0), kAdvancedTutorialSeconds);
    if (atHunt) peer.Push(road.CuePush(0));
    const int exitCode = client.Finish(kAdvancedTutorialSeconds);
    const std::string& out = client.out();
    const std::string tail = Tail(out);
    ASSERT_TRUE(atHunt) << tail;
    ASSERT_TRUE(out.find("script: step 62 view") != std::string::npos) << "every step ran\n" << tail;
    EXPECT_EQ(exitCode, 0) << tail;
    // Each tap of the guide, the story and the battle lands where a finger would.
    EXPECT_EQ(out.find("pressed by name"), std::string::npos) << tail;
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(0, out) + road.ReceivedFaults(0, *server), "") << tail;

    // The guide: each message waited for in turn, the copies tapped, then
    // the start's box.
    const std::vector<std::string> lobby = {"script: step 4 tap BTN_TouchBG", "script: step 5 tap BTN_TouchBG",
                                            "script: step 6 tap Step1/Btn_GameReady",
                                            "script: step 12 tap Step4/Btn_Main_01",
                                            "box \"\": " + dwtest::ShippedGameText("at1_mission_popup_main", 2) +
                                                " [OK] [Cancel]"};
    EXPECT_EQ(e2e::ShownInOrder(out, lobby), lobby) << tail;

    // The story's three lines, then the battle start the story's end asks for.
    const std::vector<std::string> story = {std::string(kStoryLine) + "You survived the forest.",
                                            std::string(kStoryLine) + "This match is real",
                                            std::string(kStoryLine) + "Follow the messages at the top",
                                            "\"mtd\":\"createTutorialRoom\"", ": scene Ingame #2"};
    EXPECT_EQ(e2e::ShownInOrder(out, story, out.find(lobby.back())), story) << tail;
    const json requests = json::parse(Requests());
    int starts = 0;
    for (const json& r : requests)
        if (r.value("path", "") == "/tutorial/startBattle/201") {
            ++starts;
            EXPECT_TRUE(r["body"].is_object()) << r.dump();
        }
    EXPECT_EQ(starts, 1) << requests.dump();

    // The battle's tutorial: the map's move out of the starting area ends
    // its first step; the sample player has no potential skill to wait for,
    // so the second ends at once. The two items the move hands out worn, the
    // vest and the knuckle made and worn, each ends its step; then the JP AI
    // is made findable and its sirens sound.
    const std::vector<std::string> battle = {
        "[MoveMapEffect] move to area 21",         "[SaveTutorialStep] code : 201 / step : 2",
        "[SaveTutorialStep] code : 201 / step : 3", "\"fieldItemCode\":\"fi-22007-1\"",
        "\"fieldItemCode\":\"fi-11001-1\"",       "[SaveTutorialStep] code : 201 / step : 4",
        "\"targetItemCode\":22020",               "\"fieldItemCode\":\"fi-22020-1\"",
        "[SaveTutorialStep] code : 201 / step : 5", "\"targetItemCode\":11019",
        "\"fieldItemCode\":\"fi-11019-1\"",       "\"mtd\":\"ready2Find\"",
        "[SaveTutorialStep] code : 201 / step : 7", "\"mtd\":\"useSiren\"",
    };
    EXPECT_EQ(e2e::ShownInOrder(out, battle, out.find(": scene Ingame #2")), battle) << tail;
    // The knuckle's step is saved before the next is; its reply may come
    // before or after the JP AI's request goes out.
    const std::vector<std::string> saves = {"\"fieldItemCode\":\"fi-11019-1\"",
                                            "[SaveTutorialStep] code : 201 / step : 6",
                                            "[SaveTutorialStep] code : 201 / step : 7"};
    EXPECT_EQ(e2e::ShownInOrder(out, saves, out.find(": scene Ingame #2")), saves) << tail;
    const std::string hunt = ViewAfter(out, "view when log useSiren");
    EXPECT_NE(hunt.find("Tutorial: Panel depth 0 | ZuTutorialUI_Advanced_FirstClass"), std::string::npos) << hunt;
    const std::vector<json> saved = TutorialRecords(peer, "saveTutorialStep");
    ASSERT_EQ(saved.size(), 6u) << peer.Log()["tutorial"].dump();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i]["prm"], json({{"tutorialNum", 201}, {"tutorialStep", static_cast<int>(i) + 2}}));
        EXPECT_EQ(saved[i]["accepted"], true) << saved[i].dump();
    }
    // The server, for its AI, took both: the target is the match's JP.
    for (const char* method : {"ready2Find", "useSiren"}) {
        const std::vector<json> asked = TutorialRecords(peer, method);
        ASSERT_FALSE(asked.empty()) << method << " " << peer.Log()["tutorial"].dump();
        EXPECT_EQ(asked.front()["prm"], json({{"userNum", 9000000101LL}})) << method;
        EXPECT_EQ(asked.front()["accepted"], true) << method;
    }
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();

    // The win: the victory story, the result reported once, the room left,
    // and the lobby again, where the guide counts as done: the next lobby
    // guide runs instead of it.
    const std::vector<std::string> end = {"[Notification.Win] Wren", "[Story] Expert_2: Instructor Hale: Come back",
                                          "[Ingame_Result] Show!", "scene LobbyScene #1\n"};
    EXPECT_EQ(e2e::ShownInOrder(out, end, out.find("view when log useSiren")), end) << tail;
    int results = 0;
    for (const json& r : json::parse(Requests())) results += r.value("path", "") == "/battle/result";
    EXPECT_EQ(results, 1);
    const std::vector<std::string> methods = peer.RequestMethods();
    EXPECT_NE(std::find(methods.begin(), methods.end(), "leftRoom"), methods.end());
    const std::string last = out.substr(out.rfind("--- view:"));
    EXPECT_NE(last.find("scene LobbyScene #1 (active)"), std::string::npos) << last;
    EXPECT_EQ(last.find("ZuTutorialUI_Advanced_FirstClassGuide"), std::string::npos) << last;
    EXPECT_EQ(last.find("ZuTutorialUI_Advanced_FirstClass\n"), std::string::npos) << last;
}

} // namespace
