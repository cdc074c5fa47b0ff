// The scripted first battle end to end: the client binary signs in on the
// development server as its guest (who already has a nickname), reaches the
// lobby and plays a scenario in the battle scene as a sceneLoad with its
// scenarioID does.
// - The intro ("scenario 10001"): its captions, the nickname step passed over
//   for a named player, the title card, and its own scene change to the first
//   battle, which finds the battle scene already loaded.
// - The first battle ("scenario 10101"): played by what the player taps: the
//   guide's lines, the introductions, and the pointer wherever its click step
//   waits (a real finger on it; its passed tap opens the map, moves to the
//   lighthouse, searches and rests), plus the controls the player taps
//   without the pointer (attacks, the popup's and the corpse's buttons, the
//   inventory, the map in the last lesson); the win shows the result screen,
//   which asks the server to clear the played scenario once, and its end
//   button leads back to the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kScenarioBattleFrames = 9000;
constexpr double kScenarioBattleSeconds = 240;

class ScenarioBattleE2E : public e2e::RoadTest {
protected:
    static std::string Joined(const std::vector<std::string>& steps) {
        std::string script;
        for (const std::string& step : steps) script += (script.empty() ? "" : "; ") + step;
        return script;
    }
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }
    static std::string Tail(const std::string& out) { return out.size() > 20000 ? out.substr(out.size() - 20000) : out; }
};

TEST_F(ScenarioBattleE2E, TheIntroShowsItsTitleCardAndPassesOverTheNicknameOfANamedPlayer) {
    StartServer();
    const std::string script = Joined({
        "scenario 10001 when log LobbyData Request - Complete",
        "view when log <introControl type=\"wait\"",
        "wait 2",
        "view",
    });
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, 3000, "none"), kScenarioBattleSeconds);
    ASSERT_TRUE(Has(run, "script: step 4 view")) << "every step ran\n" << Tail(run.out);
    EXPECT_EQ(run.out.find("pressed by name"), std::string::npos) << Tail(run.out);
    const std::size_t nickname = run.out.find("<createNickname />");
    ASSERT_NE(nickname, std::string::npos) << Tail(run.out);
    // The guest is named: no nickname dialog, the title card follows at once.
    const std::size_t title = run.out.find("<introControl type=\"start\" text=\"intro_title\" />", nickname);
    ASSERT_NE(title, std::string::npos) << Tail(run.out);
    EXPECT_EQ(run.out.find("[ScenarioMethod.CreateNickname]"), std::string::npos) << Tail(run.out);
    EXPECT_EQ(Requests().find("Nickname"), std::string::npos) << Requests();
    const std::size_t view = run.out.find("--- view:", title);
    ASSERT_NE(view, std::string::npos);
    // The title card's text is on the door the card plays over.
    const std::string card = run.out.substr(view, run.out.find("--- view:", view + 1) - view);
    EXPECT_NE(card.find("DoorLabel: Label \"DAY 1\""), std::string::npos) << card;
    EXPECT_NE(card.find("Intro: Panel depth 0 | IntroUI"), std::string::npos) << "shown\n" << card;
    // The intro's end asks for the first battle in the battle scene it plays in:
    // a loaded scene is not loaded again, so nothing more plays.
    EXPECT_TRUE(Has(run, "<sceneLoad scene=\"Ingame\" scenarioID=\"10101\" />")) << Tail(run.out);
    EXPECT_EQ(run.out.find("<methodLoader namespace=\"Tutorial\" />"), std::string::npos) << Tail(run.out);
}

// The battle's screens take fingers, and this script taps nothing of the
// lobby: every tap lands where a finger would.
TEST_F(ScenarioBattleE2E, TheFirstBattleIsPlayedByThePlayersTapsToTheWinTheClearAndTheLobby) {
    StartServer();
    // A tap on the pointer while its click step waits.
    const std::string pointer = "touch Cursor/Position/Spr_Cursor when log <cursor type=\"click\" />";
    // The guide's line: the first tap shows it whole, the second goes on; each
    // counts once the box has been up a second.
    const std::vector<std::string> line = {"wait 1.5", "tap Dialogue", "wait 1.5", "tap Dialogue"};
    std::vector<std::string> steps = {"scenario 10101 when log LobbyData Request - Complete",
                                      "view when log scenario_tutorial_talk_001"};
    const auto add = [&steps](const std::vector<std::string>& more) { steps.insert(steps.end(), more.begin(), more.end()); };
    add(line);
    add({"view when log scenario_tutorial_talk_002"});
    add(line);
    // 1. The area's introduction, then the pointer on the move button and on the lighthouse.
    add({"view when log <introduce type=\"location\"", "wait 1.5", "tap Introduce", pointer, pointer});
    // 2. The search (once the move's effect is over) finds water; the
    // pointer's tap on the popup's button takes it.
    add({"view when log <cursor type=\"click\" />", "wait 1", "touch Cursor/Position/Spr_Cursor", pointer});
    // 3. The inventory's introduction; the animal: searched, fought twice, its corpse looted.
    add({"view when log <introduce type=\"inven\"", "wait 1.5", "tap Introduce",
         "view when log <cursor type=\"click\" />", "wait 1", "touch Cursor/Position/Spr_Cursor",
         "view when log <advice text=\"ingame_guide_004\"", "wait 1", "tap CombatCommand/Button_01", "wait 3",
         "tap SearchCollider", "wait 3", "tap CombatCommand/Button_01",
         "view when log <explain type=\"setText\" text=\"ingame_guide_023\"", "wait 1",
         "touch Cursor/Position/Spr_Cursor", "wait 1", "tap Ingame_Corpse/ItemParent/Inven_01", "wait 1",
         "tap Ingame_Corpse/btn_Get"});
    // 4. Hurt: the pointer on the rest button.
    add({pointer});
    // 5. and 6. The navigator's introduction; the rest popup the pointer
    // opened lies over the search area until the player picks the health
    // rest; the knuckles found and equipped.
    add({"view when log <introduce type=\"navi\"", "wait 1.5", "tap Introduce", "wait 1", "tap Ingame_Rest/Btn_02",
         "view when log <explain type=\"setText\" text=\"ingame_guide_010\"", "wait 1", "tap SearchCollider",
         "view when log [Walk2] SearchStep  End", "wait 1", "tap Ingame_ItemPopup/ItemFrameBasic/Btn_01",
         "view when log <explain type=\"setText\" text=\"ingame_guide_016\"", "wait 1", "tap InvenScroll/Inven_03",
         "wait 1", "tap Ingame_ItemPopup/ItemFrameBasic/Btn_01"});
    // 7. The survivor: fought twice, the helmet taken from the corpse.
    add({"view when log <explain type=\"setText\" text=\"ingame_guide_003\"", "wait 1", "tap SearchCollider",
         "view when log <advice text=\"ingame_guide_022\"", "wait 1", "tap CombatCommand/Button_01", "wait 3",
         "tap SearchCollider", "wait 3", "tap CombatCommand/Button_01",
         "view when log <explain type=\"setText\" text=\"ingame_guide_023\"", "wait 1",
         "tap Ingame_Corpse/ItemParent/Inven_01", "wait 1", "tap Ingame_Corpse/btn_Get"});
    // 8. Away from the closing lighthouse by the map; the guide's last line; the result.
    add({"view when log <fieldTimer timer=\"30\"", "wait 1", "tap FieldCommand/Button_01", "wait 1",
         "tap Ingame_MiniMap/Map/21", "view when log scenario_tutorial_talk_003"});
    add(line);
    add({"view when log [Ingame_Result] Show!", "tap Panel/btn_end", "view when scene LobbyScene"});
    const std::string script = Joined(steps);
    const e2e::ClientRun run =
        e2e::RunClient(GuestScriptArgs(script, kScenarioBattleFrames, "none"), kScenarioBattleSeconds);

    const std::string last = "script: step " + std::to_string(steps.size()) + " view when scene LobbyScene";
    ASSERT_TRUE(Has(run, last)) << "every step ran\n" << Tail(run.out);
    const std::size_t start = run.out.find("script: step 1 scenario 10101");
    ASSERT_NE(start, std::string::npos);
    const std::string played = run.out.substr(start);
    // The pointer's passed taps reached the controls beneath it, in the lessons' order.
    std::size_t at = 0;
    for (const char* event : {"MiniMap::: Minimapanel Open", "OnClickPlace:: SUCCESS[22]", "[SearchManager] START : search",
                              "[searchResult.SearchResultProcess] FIND_FIELD_ITEM", "[OnClickGetNewItem]",
                              "[SearchManager] START : search",
                              "[searchResult.SearchResultProcess] ENCOUNTER_MONSTER", "[BattleManager] fight ended",
                              "<contextWait type=\"healthLow\" condition=\"not\" switch=\"rested\" />",
                              "<contextWait type=\"equip\" condition=\"equal\" value=\"11007\" switch=\"equippedKnuckle\" />",
                              "[BattleManager] fight NormalAttack against \"Stray\"", "[MoveMapEffect] arrived in area 21",
                              "<gameResult result=\"win\" />",
                              "[Ingame_Result] SetResultSenario / isSuccess = True / isBattleTraining = False",
                              "/scenario/10101/clear", "[Ingame_Result] Show!", ": scene LobbyScene"}) {
        const std::size_t next = played.find(event, at);
        ASSERT_NE(next, std::string::npos) << event << " after the one before\n" << Tail(run.out);
        at = next;
    }
    EXPECT_EQ(Count(played, "[CursorUI]FakeInput"), 7u) << "one passed tap for each pointer the player tapped";
    EXPECT_EQ(played.find("[CursorUI] no UI camera"), std::string::npos);
    // The server was asked once to clear the one scenario played.
    const std::string asked = Requests();
    EXPECT_EQ(Count(asked, "/scenario/10101/clear"), 1u) << asked;
    EXPECT_EQ(Count(asked, "/clear\""), 1u) << asked;
}

} // namespace
