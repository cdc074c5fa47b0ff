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
// Not driven here: the hunt itself (finding and killing JP, its corpse, the
// survivor list and the other two AI players); the win comes at the first
// siren.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using nlohmann::json;

// A safety net only: the script's last step comes well before it.
constexpr long kAdvancedTutorialFrames = 6000;
constexpr double kAdvancedTutorialSeconds = 120;

constexpr const char* kGuideText = "TutorialUI_Dialogue/Label_Text reading ";
constexpr const char* kStoryLine = "[Story] Expert_1: Instructor Hale: ";

// The guide begins once the login-time popups have closed. Its first two
// messages are touched on through the dimmer; the game-ready copy takes a
// tap only once the third shows. Each later copy shows once the tap before
// it has opened its screen.
std::string GuideToTheStart() {
    const std::string text = kGuideText;
    return std::string(e2e::kLoginPopupsClosed) + " tap BTN_TouchBG when shows " + text + "Well done;" + " tap BTN_TouchBG when shows " + text +
           "first class training;" + " tap Step1/Btn_GameReady when shows " + text + "Tap Game Ready;" +
           // A player's tap comes a moment after the step shows: the screen it opened is fading in.
           " wait 0.5; tap Step2/UIL_Tab_03; wait 0.5; tap Step3/Btn_AdvancedTutorial; wait 0.5;"
           " tap Step4/Btn_Main_01;";
}

// A story line shown, made whole by Return, continued by the next.
std::string ReadStoryLine(const std::string& line, const std::string& story = "Expert_1") {
    return " key Return when log [Story] " + story + ": Instructor Hale: " + line + "; wait 0.3; key Return;";
}

std::string IntoTheBattle() {
    return GuideToTheStart() + ReadStoryLine("You survived") + ReadStoryLine("This match is real") +
           ReadStoryLine("Follow the messages");
}

const std::string kMessage = "SystemMsgUI/Label_SystemMsg reading ";
const std::string kPopupItem = "ItemFrameBasic/Label_Name reading ";

// An inventory slot's item opened once `when` holds, then the popup's
// button (1 wears, 2 makes) once the popup shows that item and its fade-in
// has ended (a press during it is lost).
std::string OpenAndPress(int slot, const std::string& item, int button, const std::string& when) {
    return " tap InvenScroll/Inven_0" + std::to_string(slot) + " when " + when + "; wait 0.5; tap ItemFrameBasic/Btn_0" +
           std::to_string(button) + " when shows " + kPopupItem + item + ";";
}

// The make panel's first higher item made once its fade has ended (it
// refuses while fading); the made item opens in the popup, where it is worn.
std::string MakeAndWear(const std::string& made) {
    return " wait 0.5; tap HighRankItem_0 when shows HighRankItem_0; wait 0.5; tap CurrentItem/Btn_Make;"
           " wait 0.5; tap ItemFrameBasic/Btn_01 when shows " + kPopupItem + made + ";";
}

// Each step's first message is the cue for its first tap. The inventory
// lists the bandage first, then the items in the server's order; the glove
// is opened once the worn vest has left slot 3, and each material once its
// step's message shows.
std::string WearAndMake() {
    return OpenAndPress(3, "Leather Vest", 1, "shows " + kMessage + "Now for your equipment") +
           OpenAndPress(2, "Work Glove", 1, "shows InvenScroll/Inven_03/Label_Name reading Torn Cloth") +
           OpenAndPress(3, "Torn Cloth", 2, "shows " + kMessage + "Found items can be crafted") +
           MakeAndWear("Reinforced Vest") + OpenAndPress(3, "Broken Glass", 2, "shows " + kMessage + "One more") +
           MakeAndWear("Spiked Knuckle");
}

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
    const std::string script =
        IntoTheBattle() +
        " tap FieldCommand/Button_01 when shows SystemMsgUI/Label_SystemMsg reading leave the starting area;"
        " tap Map/21 when shows Ingame_MiniMap/Map/21;"
        // The HUD opens no item popup until the move has arrived.
        " view when log [MoveMapEffect] arrived in area 21;" +
        WearAndMake() + " view when log useSiren;" +
        ReadStoryLine("That is how", "Expert_2") + ReadStoryLine("Potential, equipment", "Expert_2") +
        ReadStoryLine("Come back", "Expert_2") +
        " tap Ingame_Result/Panel/btn_end when shows Ingame_Result/Panel/btn_end; view when scene LobbyScene; wait 5; view";
    e2e::ClientProcess client(GuestScriptArgs(script, kAdvancedTutorialFrames, "none"));
    // The hunt's first siren: the peer then ends the match in the player's win.
    const bool atHunt = client.WaitFor("view when log useSiren", kAdvancedTutorialSeconds);
    if (atHunt) peer.Push({{"mtd", "win"}, {"prm", {{"userNick", "Wren"}}}});
    const int exitCode = client.Finish(kAdvancedTutorialSeconds);
    const std::string& out = client.out();
    const std::string tail = Tail(out);
    ASSERT_TRUE(atHunt) << tail;
    ASSERT_TRUE(out.find("script: step 62 view") != std::string::npos) << "every step ran\n" << tail;
    EXPECT_EQ(exitCode, 0) << tail;

    // The guide: each message waited for in turn, the copies tapped, then
    // the start's box.
    const std::vector<std::string> lobby = {"script: step 4 tap BTN_TouchBG", "script: step 5 tap BTN_TouchBG",
                                            "script: step 6 tap Step1/Btn_GameReady",
                                            "script: step 12 tap Step4/Btn_Main_01",
                                            "box \"\": at1_mission_popup_main [OK] [Cancel]"};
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
