// The story engine's development panels come with the client's
// --development option only: the season pass's first story, started from
// the lobby as the pass screen's play button starts it ("story 1 1"), shows
// the script navigator under the engine's root with the option, and none
// without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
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

} // namespace
