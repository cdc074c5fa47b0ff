// The story engine's development panels come with the client's
// --development option only: the season pass's first story, started from
// the lobby as the pass screen's play button starts it ("story 1 1"), shows
// the script navigator under the engine's root with the option, and none
// without it. In a development build the panels open as a writer opens them:
// the console's key opens the developer console, its "nav" shows the
// navigator with a play button for each script and "nav" again hides it, its
// "debug" opens the debug window; the story road's last run plays that. The
// navigator lists the scripts a writer keeps in the data folder's
// "Resources/Scripts".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kStoryDevelopmentFrames = 3000;
constexpr double kStoryDevelopmentSeconds = 120;

class StoryDevelopmentE2E : public e2e::RoadTest {};

TEST_F(StoryDevelopmentE2E, TheScriptNavigatorShowsOnlyInADevelopmentBuild) {
    StartServer();
    const std::string script = "tap Btn_GameReady when log LobbyData Request - Complete; story 1 1;"
                               " view when shows ZovuzaDialogue/Content/TextPanel/Text reading The gate";
    for (const bool development : {true, false}) {
        SCOPED_TRACE(development ? "--development" : "without --development");
        std::vector<std::string> args = GuestScriptArgs(script, kStoryDevelopmentFrames);
        if (development) args.push_back("--development");
        const e2e::ClientRun run = e2e::RunClient(args, kStoryDevelopmentSeconds);
        const std::string view = ViewAfter(run.out, "script: step 3 view");
        ASSERT_FALSE(view.empty()) << "the story's first line showed\n" << Tail(run.out);
        EXPECT_EQ(view.find("ScriptNavigatorPanel") != std::string::npos, development) << view;
        EXPECT_EQ(view.find("PlayButtonPrototype") != std::string::npos, false) << "its prototype stays inactive";
    }
}

// The navigator's line of a view; empty when it has none.
std::string NavigatorLine(const std::string& view) {
    const std::size_t panel = view.find("ScriptNavigatorPanel");
    if (panel == std::string::npos) return {};
    const std::size_t start = view.rfind('\n', panel) + 1;
    return view.substr(start, view.find('\n', panel) - start);
}

// The run of the story road that opens the panels.
std::size_t StoryToolsRun(const e2e::Road& road) {
    for (std::size_t i = 0;; ++i)
        if (road.Run(i).value("steps", std::string()) == "roads/story-tools.steps") return i;
}

TEST_F(StoryDevelopmentE2E, TheConsoleOpensByItsKeyAndItsCommandsShowTheNavigatorAndTheDebugWindow) {
    StartServer();
    const e2e::Road road{"story"};
    const std::size_t tools = StoryToolsRun(road);
    const std::filesystem::path scripts = std::filesystem::path(data.path()) / "Resources" / "Scripts";
    std::filesystem::create_directories(scripts);
    for (const char* name : {"Harbor_Prologue.kesto", "Dock_Ledger.kesto"})
        std::filesystem::copy_file(std::filesystem::path(DW_SOURCE_DIR) / "content/story/scripts" / name, scripts / name);
    std::vector<std::string> args = GuestScriptArgs(road.InlineSteps(tools), kStoryDevelopmentFrames);
    args.push_back("--development");
    const e2e::ClientRun run = e2e::RunClient(args, kStoryDevelopmentSeconds);

    const std::string navigator = ViewAfter(run.out, "script: step 6 view");
    ASSERT_FALSE(navigator.empty()) << Tail(run.out);
    EXPECT_NE(navigator.find("console\n  > nav\n"), std::string::npos) << "the console shows what was typed\n"
                                                                       << navigator;
    EXPECT_NE(navigator.find("  ] _\n"), std::string::npos) << "and an empty input line\n" << navigator;
    EXPECT_NE(NavigatorLine(navigator).find("CanvasGroup alpha 1"), std::string::npos)
        << "shown, not faded out\n" << navigator;
    EXPECT_NE(navigator.find("VersionLabel: Text \"Kestrova 1.0.0\\nBuild 2027-01-02\""), std::string::npos)
        << navigator;
    for (const char* script : {"PlayScript: Harbor_Prologue", "PlayScript: Dock_Ledger"})
        EXPECT_NE(navigator.find(script), std::string::npos) << script << "\n" << navigator;

    const std::string debug = ViewAfter(run.out, "script: step 9 view");
    ASSERT_FALSE(debug.empty()) << Tail(run.out);
    EXPECT_NE(debug.find("gui\n  Window [20,20 250x125]"), std::string::npos) << "the debug window\n" << debug;
    for (const char* button : {"'<< previous'", "'next >>'", "'Close window'"})
        EXPECT_NE(debug.find(button), std::string::npos) << button << "\n" << debug;

    const std::string hidden = ViewAfter(run.out, "script: step 12 view");
    ASSERT_FALSE(hidden.empty()) << Tail(run.out);
    EXPECT_NE(NavigatorLine(hidden).find("CanvasGroup alpha 0"), std::string::npos) << "\"nav\" again hides it\n"
                                                                                 << hidden;
    EXPECT_FALSE(Has(run, "failed:")) << Tail(run.out);
}

} // namespace
