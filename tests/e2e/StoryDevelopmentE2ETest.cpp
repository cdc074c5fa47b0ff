// The story engine's development panels come with the client's
// --development option only: the season pass's first story, started from
// the lobby as the pass screen's play button starts it ("story 1 1"), shows
// the script navigator under the engine's root with the option, and none
// without it. In a development build the panels open as a writer opens them,
// as the story road's last run plays it: the console's key opens the
// developer console, its "nav" shows the navigator with a play button for
// each script and "nav" again hides it, its "debug" opens the debug window.
// The navigator lists the scripts a writer keeps in the data folder's
// "Resources/Scripts". The console's "storytool" opens the writers' scene:
// the story tool's menu lists the episode folder's and the sample folder's
// scripts of the data folder, its rows laid out so a finger reaches each
// control, and its load button plays the sample picked from the list. The
// data folder holds the files that run of the road names.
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

// The files of the data folder that the run names: the writers' scripts,
// copied from content/.
void WriteRunFiles(const e2e::Road& road, std::size_t i, const std::string& data) {
    for (const auto& file : road.Run(i).value("files", nlohmann::json::array())) {
        const std::filesystem::path to = std::filesystem::path(data) / file["path"].get<std::string>();
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(DW_SOURCE_DIR) / "content" / file["from"].get<std::string>(),
                                   to);
    }
}

class StoryToolsRoad : public StoryDevelopmentE2E {
protected:
    // The road's run that opens the panels, played on its data folder.
    e2e::ClientRun PlayToolsRun() {
        StartServer();
        WriteRunFiles(road, tools, data.path());
        std::vector<std::string> args = GuestScriptArgs(road.InlineSteps(tools), kStoryDevelopmentFrames);
        args.push_back("--development");
        return e2e::RunClient(args, kStoryDevelopmentSeconds);
    }
    const e2e::Road road{"story"};
    const std::size_t tools = StoryToolsRun(road);
};

TEST_F(StoryToolsRoad, TheConsoleOpensByItsKeyAndItsCommandsShowTheNavigatorAndTheDebugWindow) {
    const e2e::ClientRun run = PlayToolsRun();

    const std::string navigator = ViewAfter(run.out, "script: step 6 view");
    ASSERT_FALSE(navigator.empty()) << Tail(run.out);
    EXPECT_NE(navigator.find("console\n  > nav\n"), std::string::npos) << "the console shows what was typed\n"
                                                                       << navigator;
    EXPECT_NE(navigator.find("  ] _\n"), std::string::npos) << "and an empty input line\n" << navigator;
    EXPECT_NE(NavigatorLine(navigator).find("CanvasGroup alpha 1"), std::string::npos)
        << "shown, not faded out\n" << navigator;
    EXPECT_NE(navigator.find("VersionLabel: Text \"Kestrova 1.0.0\\nBuild 2027-01-02\""), std::string::npos)
        << navigator;
    for (const char* script : {"PlayScript: Dock_Ledger", "PlayScript: Dock_Tally"})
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

// A menu control's line of a view; empty when it has none.
std::string LineOf(const std::string& view, const std::string& name) {
    const std::size_t at = view.find(" " + name + ":");
    if (at == std::string::npos) return {};
    const std::size_t start = view.rfind('\n', at) + 1;
    return view.substr(start, view.find('\n', at) - start);
}

// Each tap lands where a finger would make it (a control that another
// covers is never reached), so the run gets through the menu and the list
// only when their rows are laid apart.
TEST_F(StoryToolsRoad, TheStoryToolListsTheDataFoldersScriptsAndPlaysThePickedSample) {
    const e2e::ClientRun run = PlayToolsRun();
    // What fails the road fails its test.
    EXPECT_EQ(road.Faults(tools, run.out, *server), "") << Tail(run.out);

    const std::string menu = ViewAfter(run.out, "script: step 14 view");
    ASSERT_FALSE(menu.empty()) << "the tool's scene opened\n" << Tail(run.out);
    EXPECT_NE(LineOf(menu, "Dropdown_StoryList").find("\"E03S01.kesto\""), std::string::npos) << menu;
    EXPECT_NE(LineOf(menu, "Dropdown_SampleList").find("value 0 \"Gate_Watch.kesto\""), std::string::npos)
        << "the first sample by name\n" << menu;
    for (const char* button : {"Episode 03", "Episode 06", "Load story", "Load sample"})
        EXPECT_NE(menu.find(std::string("\"") + button + "\""), std::string::npos) << button << "\n" << menu;

    const std::string list = ViewAfter(run.out, "script: step 16 view");
    ASSERT_FALSE(list.empty()) << Tail(run.out);
    for (const char* sample : {"Gate_Watch.kesto", "Harbor_Ledger.kesto"})
        EXPECT_NE(list.find(sample), std::string::npos) << "the sample list holds " << sample << "\n" << list;

    const std::string played = ViewAfter(run.out, "script: step 19 view");
    ASSERT_FALSE(played.empty()) << "the picked sample played\n" << Tail(run.out);
    EXPECT_NE(LineOf(played, "Dropdown_SampleList").find("value 1 \"Harbor_Ledger.kesto\""), std::string::npos)
        << played;
    EXPECT_EQ(played.find("Dropdown List"), std::string::npos) << "the pick closed the list\n" << played;
    EXPECT_FALSE(Has(run, "failed:")) << Tail(run.out);
}

} // namespace
