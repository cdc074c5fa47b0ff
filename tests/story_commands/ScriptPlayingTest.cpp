// Scripts of ours played through the whole story engine on the manual clock,
// with the story commands: the texts printed and the variables left, the
// read-only skip, and a game saved to a slot, reset and loaded back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/engine/Engine.h"
#include "story/engine/commands/Command.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_commands/StoryScriptsRun.h"
#include "tests/support/StoryEngineRun.h"

namespace Kestrova::scriptplaying_test {

using Strings = std::vector<std::string>;

// Each test hands script texts to `Start`, begins play with `PreloadAndPlayAsync`, and then moves
// the clock through the fixture's helpers until the player waits or is done. The results are read
// back from the services: printed texts, variable values, the played position and the logged
// `errors`. The tests that loop over cases start one engine after another on the same fixture, so
// each pass has to clear what the last one left behind.
class ScriptPlayingTest : public dwtest::StoryScriptsRun {};

TEST_F(ScriptPlayingTest, ScriptsToPrintedTextsAndVariables) {
    // In the third case the script first falls through `# Aside` with k at 0, so both guarded
    // commands are skipped. Then k becomes 1 and the gosub enters the label again, prints "aside
    // 1" and returns to "last".
    const std::vector<PlayCase> cases = {
        {"lines, braced values and set",
         {{"Main", "@set n=2\nMira: I count {n}.\n@set n=n*10\nNow {n}."}},
         {"I count 2.", "Now 20."},
         {{"n", "20"}}},
        {"false conditions are skipped",
         {{"Main", "@set x=1\n@print \"one\" if:x==1\n@print \"two\" if:x==2\n@set x=5 if:x>3\nend {x}"}},
         {"one", "end 1"},
         {{"x", "1"}}},
        {"a gosub to a label of its own script, guarded on the way down",
         {{"Main", "@set k=0\n# Aside\n@print \"aside {k}\" if:k==1\n@return if:k==1\n@set k=1\n@gosub .Aside\nlast"}},
         {"aside 1", "last"},
         {{"k", "1"}}},
        {"gosub into another script and return after the call",
         {{"Main", "before\n@gosub Side.Greet\nafter {g_met}"},
          {"Side", "ignored\n# Greet\nside greets\n@set g_met=true\n@return"}},
         {"before", "side greets", "after True"},
         {{"g_met", "True"}}},
    };
    for (const PlayCase& c : cases) {
        RunPlayCase(
            c, [this](const PlayCase& one) { Start(one.scripts); }, [] { return Printed(); });
        // The cases share the fixture's one data directory, so its resources go before the next
        // case starts.
        pf::Files::DeleteDirectory(data.path() + "/Resources", true);
    }
}

TEST_F(ScriptPlayingTest, SaveToSlotOneResetAndLoadGiveTheSameCommandAndVariables) {
    // The save is made while "side" waits inside the gosub, so the way back into Main has to
    // survive the load as well.
    Start({{"Main", "@set n=7\n@set g_seen=true\none\n@gosub Side\ntwo {n}"}, {"Side", "side\n@return"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    UntilWaiting();
    Continue();
    UntilWaiting();
    ASSERT_EQ(Printed(), (Strings{"one", "side"}));
    // Copied before the reset, after which `PlayedScript` is null.
    const std::string script = Player().PlayedScript->Name();
    const int index = Player().PlayedIndex;

    StateManager& state = *Engine::GetService<StateManager>();
    Finish(state.SaveGameAsync("GameSave001"));
    Finish(state.ResetStateAsync());
    // Resetting the state leaves variables alone. Without this line n would still be 7 and the
    // check after loading would prove nothing.
    Variables().ResetLocalVariables();
    EXPECT_EQ(Player().PlayedScript, nullptr);
    Finish(state.LoadGameAsync("GameSave001"));
    ASSERT_NE(Player().PlayedScript, nullptr);
    EXPECT_EQ(Player().PlayedScript->Name(), script);
    EXPECT_EQ(Player().PlayedIndex, index);
    EXPECT_EQ(Variables().GetVariableValue("n"), "7");
    EXPECT_EQ(Variables().GetVariableValue("g_seen"), "True");

    // Loading only restores the position; play has to be started again. "two 7" is reached only if
    // the return from Side finds its restored spot.
    Player().Play();
    PlayThrough(3);
    EXPECT_EQ(Printed().back(), "two 7");
    // The streamed message is evaluated only when the check fails, so `front` is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Loops of gosubs, and of gosubs and returns, that never wait: each pass
// plays in the same routine's stack, and the routine hands the frame back
// after a frame's share of commands.
TEST_F(ScriptPlayingTest, LoopsWithoutAWaitKeepOneStackAndLetFramesEnd) {
    struct LoopCase {
        const char* what;
        const char* main; // {0} is the number of passes
        int passes;
        const char* side = "";
    };
    // n counts the passes: with 3 of them the jump is taken at n=1 and n=2 and skipped at n=3, so
    // n ends equal to `passes`. The gosub loop therefore leaves one spot fewer than its passes,
    // exactly `MaxGosubDepth`.
    const std::vector<LoopCase> cases = {
        // Each pass but the last holds a return spot: the stack full at the end.
        {"gosub loop, to the depth cap", "@set n=0\n# Loop\n@set n=n+1\n@gosub .Loop if:n<{0}",
         static_cast<int>(ScriptPlayer::MaxGosubDepth) + 1},
        {"goto loop, thirty thousand passes", "@set n=0\n# Loop\n@set n=n+1\n@goto .Loop if:n<{0}", 30000},
        {"gosub into another script and return, each pass",
         "@set n=0\n# Loop\n@gosub Side.Aside\n@goto .Loop if:n<{0}", 5000, "# Aside\n@set n=n+1\n@return"},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        std::map<std::string, std::string> scripts{{"Main", pf::Format(c.main, c.passes)}};
        if (*c.side) scripts["Side"] = c.side;
        Start(scripts);
        std::uintptr_t low = UINTPTR_MAX, high = 0;
        std::map<int, int> commandsByFrame;
        // The address of a local tells how deep the stack is when a command starts. If passes
        // nested, thirty thousand of them would have about two bytes each within the 64 KiB
        // allowed below.
        Player().OnCommandExecutionStart.Add([&](Command*) {
            const char here = 0;
            const auto at = reinterpret_cast<std::uintptr_t>(&here);
            low = std::min(low, at);
            high = std::max(high, at);
            ++commandsByFrame[pf::Time::FrameCount()];
        });
        Finish(Player().PreloadAndPlayAsync("Main"));
        // The frame limit turns a loop that never ends into a failed check instead of a hang.
        for (int frame = 0; frame < 20000 && Player().IsPlayRoutineRunning(); ++frame) Frame();
        EXPECT_FALSE(Player().IsPlayRoutineRunning());
        EXPECT_EQ(Variables().GetVariableValue("n"), std::to_string(c.passes));
        EXPECT_LT(high - low, 64u * 1024u) << "stack spread while playing";
        int most = 0;
        for (const auto& [frame, count] : commandsByFrame) most = std::max(most, count);
        EXPECT_LE(most, ScriptPlayer::CommandsPerFrame);
        EXPECT_TRUE(errors.empty()) << errors.front();
        // The handler refers to locals of this pass, so the engine has to end before they do.
        Shutdown();
        pf::Files::DeleteDirectory(data.path() + "/Resources", true);
    }
}

// The start-up count of every script leaves out one that does not parse;
// the engine starts and the other scripts play.
TEST_F(ScriptPlayingTest, AScriptThatDoesNotParseIsLeftOutAndTheEngineStarts) {
    Start({{"Main", "hello\nagain"}, {"Broken", "# Start\n@cmd a:1 A:2"}});
    ASSERT_TRUE(Engine::IsInitialized());
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors.front().starts_with("Failed to load `Scripts/Broken` kestrova script, left out: "))
        << errors.front();
    EXPECT_GT(Player().TotalCommandsCount, 0);
    // Drops the expected load error, so that the last check speaks for the play alone.
    errors.clear();
    Finish(Player().PreloadAndPlayAsync("Main"));
    PlayThrough();
    EXPECT_EQ(Printed(), (Strings{"hello", "again"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScriptPlayingTest, ReadOnlySkipStopsAtTheFirstUnreadLine) {
    Start({{"Main", "a\nb\nc\nd"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    UntilWaiting();
    Continue(); // a and b read
    UntilWaiting();
    ASSERT_EQ(Printed(), (Strings{"a", "b"}));
    // Plays again from the top. The earlier texts stay in the list, hence five entries at the end.
    Player().Play(0);
    Frame();
    pf::Input::Driver().PressKey(pf::KeyCode::LeftControl);
    // Waits for both conditions, as the fifth text alone does not show that the player has stopped
    // there.
    for (int i = 0; i < 60 && !(Printed().size() == 5 && Player().IsWaitingForInput); ++i) Frame();
    EXPECT_EQ(Printed(), (Strings{"a", "b", "a", "b", "c"}));
    // The key is still held here, so it is the unread line that ended the skip and not a release.
    EXPECT_FALSE(Player().IsSkipActive);
    EXPECT_EQ(pf::Time::TimeScale(), 1.f);
    pf::Input::Driver().ReleaseKey(pf::KeyCode::LeftControl);
    Frame();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace Kestrova::scriptplaying_test
