// The expedition's prologue end to end: the client binary signs in on the
// development server (a player without a stored run, three tickets), shows
// the game-ready screen's expedition tab and replays the prologue, each of
// its lines continued with Return (mid-story the view shows the engine's
// root object and the lobby's cameras off); back on the tab it starts a new run,
// whose first time plays the prologue again before the start is sent. The
// story's lines reach the engine's printer (the log shows them), each ends
// with the engine gone and the lobby back, and the client sent one new-run
// start only after the second story had ended.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

using nlohmann::json;

constexpr long kExpeditionPrologueE2EFrames = 36000;
constexpr double kExpeditionPrologueE2ESeconds = 120;
constexpr const char* kPrologueTabRead = "Part_PvE/Button_PvEMembership/Sprite_Off";
constexpr const char* kFirstLine = "[Story] Labyrinth_Prologure: The roads under the old city have opened again, ";
constexpr const char* kLastLine = "[Story] Labyrinth_Prologure: The gate groans open.";
constexpr const char* kEnded = "ZuUIL_GameReadyPart_PvE: the prologue has ended.";

class ExpeditionPrologueE2E : public e2e::RoadTest {
protected:
    std::vector<std::vector<std::string>> AutoStarts() const {
        std::vector<std::vector<std::string>> out;
        for (const json& r : json::parse(dwtest::DevControl(*server, "/_dev/labyrinth/requests"))) {
            const auto segments = r["segments"].get<std::vector<std::string>>();
            if (segments.size() < 2 || segments[0] != "labyrinth" || segments[1] != "autoStart") continue;
            out.emplace_back(segments.begin() + 3, segments.end());
        }
        return out;
    }
    static std::size_t Count(const std::string& out, const std::string& text) {
        std::size_t n = 0;
        for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + text.size())) ++n;
        return n;
    }
};

TEST_F(ExpeditionPrologueE2E, TheProloguePlaysOurScriptToItsEndAndTheFirstRunPlaysItBeforeItStarts) {
    StartServer(R"({"hideLabyrinth": false, "labyrinth": {"storedRun": null}})");
    const std::string script = std::string("tap Btn_GameReady when log LobbyData Request - Complete; tap UIL_Tab_02;") +
                               "tap Part_PvE/Button_Prologue when shows " + kPrologueTabRead + e2e::kFirstRunPrologue +
                               "; view when log the prologue has ended; wait 0.1; view; tap Part_PvE/Button_Start" +
                               e2e::kFirstRunPrologue;
    std::vector<std::string> args = {"--server", Root(),  "--data",    data.path(), "--fast", "--steps",
                                     "-v",       "--view", "every:60", "--until",   "scene=PvE",
                                     "--frames", std::to_string(kExpeditionPrologueE2EFrames)};
    args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
    args.insert(args.end(), {"--script-steps", script});
    const e2e::ClientRun run = e2e::RunClient(args, kExpeditionPrologueE2ESeconds);
    const std::string tail = run.out.size() > 20000 ? run.out.substr(run.out.size() - 20000) : run.out;

    ASSERT_TRUE(Has(run, ": until scene=PvE\n")) << tail;
    EXPECT_EQ(Count(run.out, kFirstLine), 2u) << "the replay and the first run each greet the player\n" << tail;
    EXPECT_EQ(Count(run.out, kLastLine), 2u) << "both reach the last line\n" << tail;
    EXPECT_EQ(Count(run.out, kEnded), 2u) << tail;
    const std::vector<std::string> order = e2e::ShownInOrder(
        run.out, {kFirstLine, kLastLine, kEnded, kFirstLine, kLastLine, kEnded, "/labyrinth/autoStart/"});
    EXPECT_EQ(order.size(), 7u) << "each story ends before the next begins, the start after the second\n" << tail;
    // A view while the replay plays: the engine's root object is up, the
    // lobby's cameras are off, and the engine's panels show the line.
    const std::size_t first = run.out.find(kFirstLine);
    ASSERT_NE(first, std::string::npos);
    const std::size_t during = run.out.find("--- view:", first);
    ASSERT_NE(during, std::string::npos);
    ASSERT_LT(during, run.out.find(kLastLine)) << "a view shows before the story's last line";
    const std::string playing = run.out.substr(during, run.out.find("--- view:", during + 1) - during);
    EXPECT_NE(playing.find("Kestrova<Runtime>"), std::string::npos) << playing;
    EXPECT_NE(playing.find("Camera(disabled)"), std::string::npos) << "the lobby's camera is off\n" << playing;
    EXPECT_NE(playing.find("CameraManager: Camera |"), std::string::npos) << "the engine's camera is on\n" << playing;
    EXPECT_NE(playing.find("KestoCustomDialogue visible"), std::string::npos) << "the game's dialogue\n" << playing;
    EXPECT_NE(playing.find("Text: Text \"Warden\""), std::string::npos) << "the author's name plate\n" << playing;
    // The dialogue shows a line as far as it is revealed (nothing yet, when
    // the view falls on a line's first frame): the start of a line the story
    // logs whole once it waits.
    const std::string revealedMark = "RevealableUIText \"";
    const std::size_t revealedAt = playing.find(revealedMark);
    ASSERT_NE(revealedAt, std::string::npos) << playing;
    const std::size_t revealedFrom = revealedAt + revealedMark.size();
    const std::string revealed = playing.substr(revealedFrom, playing.find('"', revealedFrom) - revealedFrom);
    EXPECT_NE(run.out.find("[Story] Labyrinth_Prologure: " + revealed), std::string::npos) << revealed;
    // A view a little after the replay's end, before the first run starts the
    // next story: the lobby without the engine's root object, its cameras on
    // again.
    const std::size_t end = run.out.find("script: step 10 view");
    ASSERT_NE(end, std::string::npos);
    ASSERT_LT(run.out.find(kEnded), end);
    const std::size_t view = run.out.find("--- view:", end);
    ASSERT_NE(view, std::string::npos);
    const std::string shown = run.out.substr(view, run.out.find("--- view:", view + 1) - view);
    EXPECT_EQ(shown.find("Kestrova<Runtime>"), std::string::npos) << "destroyed at the story's end\n" << shown;
    EXPECT_NE(shown.find("scene LobbyScene #1 (active)"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Camera(disabled)"), std::string::npos) << "the lobby's camera is on again\n" << shown;
    EXPECT_EQ(AutoStarts(), (std::vector<std::vector<std::string>>{{"1", "1"}})) << "one new run, at EASY";
}

} // namespace
