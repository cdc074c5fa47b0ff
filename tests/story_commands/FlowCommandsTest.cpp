// Whole scripts through the story engine on the manual clock: conditional
// blocks (nested, broken, ending the script), jumps inside the played script
// in any letter case, gosub's return spots and their undo, and the waits for
// input, for time and for whichever comes first, with skipping.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Input.h"
#include "story/commands/engine/FlowCommands.h"
#include "story/engine/Engine.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "tests/story_commands/StoryScriptsRun.h"

namespace Kestrova::flowcommands_test {

using Strings = std::vector<std::string>;

// Runs scripts given as text on a clock the tests advance themselves. Errors and warnings are
// collected separately, because many tests compare the exact messages or require that there are
// none.
class FlowCommandsTest : public dwtest::StoryScriptsRun {
protected:
    void SetUp() override {
        StoryScriptsRun::SetUp();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    // Finishes only the preloading and the start of playback; the tests then advance the script
    // with Frames, UntilWaiting or PlayThrough.
    void Play(const std::map<std::string, std::string>& scripts) {
        Start(scripts);
        Finish(Player().PreloadAndPlayAsync("Main"));
    }
    // A frame is a tenth of a second by default, so the frame counts in the wait tests read as
    // time: 25 frames are 2.5 s.
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    static void Tap() { pf::Input::Driver().TapKey(pf::KeyCode::Return); }
    std::vector<std::string> warnings;
};

TEST_F(FlowCommandsTest, BranchesAndJumpsPlayOnlyTheChosenCommands) {
    // The conditions are chosen so that a wrong turn prints something. With x=3 both "x==3" and
    // "x>0" hold, but only "three" may appear. In the nested case the skipped inner block has a
    // true condition, an else and an endif of its own; the search must pass over all of them to
    // reach the outer elseif.
    const std::vector<PlayCase> cases = {
        {"a false if plays only its else",
         {{"Main", "@set x=1\n@if x==2\nno\n@else\nyes\n@endif\nafter"}},
         {"yes", "after"},
         {}},
        {"a true if leaves at its else for the line after the block",
         {{"Main", "@set x=1\n@if x==1\nyes\n@else\nno\n@endif\nafter"}},
         {"yes", "after"},
         {}},
        {"the first true elseif, and no later one",
         {{"Main", "@set x=3\n@if x==1\none\n@elseif x==2\ntwo\n@elseif x==3\nthree\n@elseif x>0\nfour\n@else\nelse\n@endif\nafter"}},
         {"three", "after"},
         {}},
        {"a nested block in a skipped branch does not end the search",
         {{"Main", "@set x=1\n@if x==2\n@if x==1\ninner\n@else\ninner else\n@endif\nouter\n@elseif x==1\n"
                   "@if x==1\nnested yes\n@else\nnested no\n@endif\nsecond\n@endif\nafter"}},
         {"nested yes", "second", "after"},
         {}},
        {"no branch taken",
         {{"Main", "@set x=0\n@if x==1\none\n@elseif x==2\ntwo\n@endif\nafter"}},
         {"after"},
         {}},
        {"goto a label of the played script, by a dot or its own name in another case",
         {{"Main", "@goto .Two\none\n# Two\ntwo\n@goto mAIN.Three\nskipped\n# Three\nthree"}},
         {"two", "three"},
         {}},
    };
    for (const PlayCase& c : cases) {
        RunPlayCase(
            c, [this](const PlayCase& one) { Start(one.scripts); }, [] { return Printed(); });
        // Every case names its script "Main", so the files of one case are removed before the next
        // writes its own.
        pf::Files::DeleteDirectory(data.path() + "/Resources", true);
    }
}

TEST_F(FlowCommandsTest, GotoAnotherScriptPlaysItFromTheLabelAndStopEndsThePlay) {
    Play({{"Main", "@goto Other.End\nnot here"}, {"Other", "nor here\n# End\nend\n@stop\nafter stop"}});
    // Each round gives the other script both a game frame and a real millisecond to load, for at
    // most 2000 rounds; if it never plays, the check below fails instead of the test hanging.
    for (int i = 0; i < 2000 && Printed().empty(); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Printed(), (Strings{"end"}));
    ASSERT_NE(Player().PlayedScript, nullptr);
    EXPECT_EQ(Player().PlayedScript->Name(), "Other");
    UntilWaiting();
    Continue();
    // Leaves room for anything after "@stop" to be printed before the text is compared again.
    Frames(10);
    EXPECT_EQ(Printed(), (Strings{"end"}));
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FlowCommandsTest, BrokenBlocksAreReportedAndPlaybackStopsOnlyWhenNothingFollows) {
    // The target EndIf is the script's last command.
    Play({{"Main", "before\n@set x=0\n@if x==1\nnever\n@endif"}});
    UntilWaiting();
    Continue();
    Frames(10);
    EXPECT_EQ(Printed(), (Strings{"before"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "A conditional (`EndIf`) control at script `Main` line #5 doesn't have any following "
                         "commands; script playback will be stopped.");
    EXPECT_FALSE(Player().IsPlaying());
    Shutdown();
    pf::Files::DeleteDirectory(data.path() + "/Resources", true);

    // No EndIf at all: the lines after the if still play.
    errors.clear();
    // The condition is false, yet "inside" is printed: without an endif there is no place to jump
    // to, so the player simply goes on with the next line.
    Play({{"Main", "@set x=0\n@if x==1\ninside\nlast"}});
    PlayThrough();
    EXPECT_EQ(Printed(), (Strings{"inside", "last"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Conditional (`@if`) block at script `Main` line #2 is malformed. Make sure it has a closing "
                         "`@endif` command.");
    Shutdown();
    pf::Files::DeleteDirectory(data.path() + "/Resources", true);

    // Conditions that cannot be evaluated count as false and are reported.
    errors.clear();
    Play({{"Main", "@if (((\nno\n@elseif )))\nno either\n@else\nelse\n@endif\nafter"}});
    PlayThrough();
    EXPECT_EQ(Printed(), (Strings{"else", "after"}));
    // One error for each broken expression. Both count as false, so the search goes from the if
    // through the elseif to the else.
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 tests for a prefix. Only the fixed beginning of the message is
    // compared, since further text may follow it.
    EXPECT_EQ(errors[0].rfind("Failed to evaluate conditional (`@if`) expression `(((` at script `Main` line #1. ", 0),
              0u)
        << errors[0];
    EXPECT_EQ(errors[1].rfind("Failed to evaluate conditional (`@elseif`) expression `)))` at script `Main` line #3. ",
                              0),
              0u)
        << errors[1];
}

TEST_F(FlowCommandsTest, AGosubRunTwiceAndUndoneOnceLeavesOneSpotAndASecondUndoNone) {
    Play({{"Main", "start\nnext\n# Aside\naside"}});
    UntilWaiting();
    // Built by hand instead of parsed, so that the same instance can be executed and undone twice;
    // the script name and line a parsed command would carry are therefore set here.
    Gosub gosub;
    gosub.ScriptName = "Main";
    gosub.LineIndex = 0;
    ASSERT_TRUE(gosub.Path.AssignText("main.Aside"));
    Finish(gosub.ExecuteAsync());
    Finish(gosub.ExecuteAsync());
    ASSERT_EQ(Player().LastGosubReturnSpots.size(), 2u);
    EXPECT_EQ(Player().LastGosubReturnSpots.back().ScriptName, "Main");
    // Two executions left two return spots, but one command takes back only one of them. The
    // second undo finds nothing more to remove and must leave the other spot alone.
    Finish(gosub.UndoAsync());
    EXPECT_EQ(Player().LastGosubReturnSpots.size(), 1u);
    Finish(gosub.UndoAsync());
    EXPECT_EQ(Player().LastGosubReturnSpots.size(), 1u);
    Continue();
    UntilWaiting();
    EXPECT_EQ(Printed().back(), "aside") << "the played script's own name in another case jumps in place";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FlowCommandsTest, AnInputWaitWithALimitEndsByItselfAfterIt) {
    // "i3": about three game seconds without input.
    Play({{"Main", "@Wait i3\nafter"}});
    // Stops half a second short of the limit; the ten frames further down go half a second past
    // it.
    Frames(25);
    EXPECT_TRUE(Player().IsWaitingForInput);
    EXPECT_TRUE(Printed().empty()) << "2.5 s";
    Frames(10);
    EXPECT_FALSE(Printed().empty()) << "3.5 s";
    UntilWaiting();
    EXPECT_EQ(Printed(), (Strings{"after"}));
    Shutdown();
    pf::Files::DeleteDirectory(data.path() + "/Resources", true);

}

TEST_F(FlowCommandsTest, AnInputWaitWithALimitEndsAtATap) {
    Play({{"Main", "@Wait i3\nafter"}});
    // One second into the wait. The tap and six more frames bring the total to 1.6 s, so the limit
    // of three seconds cannot be what ended it.
    Frames(10);
    ASSERT_TRUE(Player().IsWaitingForInput);
    Tap();
    Frames(6);
    EXPECT_EQ(Printed(), (Strings{"after"})) << "well before the three seconds";
    Shutdown();
    pf::Files::DeleteDirectory(data.path() + "/Resources", true);

}

TEST_F(FlowCommandsTest, AWaitForSecondsIgnoresTapsAndBadModesAreWarnedAbout) {
    Play({{"Main", "@Wait 2\nafter"}});
    // The tap falls at 0.5 s, and ten more frames make 1.5 s with nothing printed. Eight more
    // reach 2.3 s, past the two seconds.
    Frames(5);
    Tap();
    Frames(10);
    EXPECT_TRUE(Printed().empty()) << "1.5 s and a tap";
    Frames(8);
    EXPECT_EQ(Printed(), (Strings{"after"}));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    Shutdown();
    pf::Files::DeleteDirectory(data.path() + "/Resources", true);

    // An upper-case "I" before a number is no mode; neither is a word.
    Play({{"Main", "@Wait I3\n@Wait soon\nafter"}});
    Frames(3);
    UntilWaiting();
    EXPECT_EQ(Printed(), (Strings{"after"}));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Failed to determine wait mode for the wait command in script 'Main' at line #'1'.");
    EXPECT_EQ(warnings[1], "Failed to determine wait mode for the wait command in script 'Main' at line #'2'.");
}

TEST_F(FlowCommandsTest, SkippingPassesEveryWaitAndSkipInputPassesOnlyTheNext) {
    // The variables mark how far the script got: `a` is set after the first wait and `b` after the
    // second. A value for `a` and none for `b` places the player exactly at the second wait, with
    // the skip used up.
    Play({{"Main", "@skipInput\n@i\n@set a=1\n@i\n@set b=1"}});
    Frames(3);
    EXPECT_TRUE(Player().IsWaitingForInput) << "the second wait waits";
    EXPECT_FALSE(Player().SkipNextWaitForInput);
    EXPECT_EQ(Variables().GetVariableValue("a"), "1") << "the first wait passed";
    EXPECT_EQ(Variables().GetVariableValue("b"), std::nullopt);
    Shutdown();
    pf::Files::DeleteDirectory(data.path() + "/Resources", true);

    // Uses Start instead of Play because the skip mode has to be set between creating the player
    // and starting the script.
    Start({{"Main", "@Wait i\n@Wait 100\n@Wait i50\nafter"}});
    Player().SkipMode = PlayerSkipMode::Everything;
    Finish(Player().PreloadAndPlayAsync("Main"));
    Player().SetSkipActive(true);
    ASSERT_TRUE(Player().IsSkipActive);
    // Three frames are 0.3 s, while the waits would otherwise need a tap or as much as 100 s.
    Frames(3);
    EXPECT_EQ(Printed(), (Strings{"after"}));
}

TEST_F(FlowCommandsTest, UndoingWaitIStopsTheWaitingAndUndoingIOrATimedWaitDoesNot) {
    Play({{"Main", "start"}});
    UntilWaiting();
    struct Case {
        const char* mode; // none: the short form "i"
        bool stopsWaiting;
    };
    // Only a plain input wait, in either letter case, switches the waiting off when undone. The
    // short form and the input wait with a time limit leave it on.
    for (const Case& c : {Case{"i", true}, Case{"I", true}, Case{nullptr, false}, Case{"i5", false}}) {
        SCOPED_TRACE(c.mode ? c.mode : "@i");
        // Switched on again for every case, since an earlier undo may have switched it off and a
        // stale state would hide the result.
        Player().EnableWaitingForInput();
        ASSERT_TRUE(Player().IsWaitingForInput);
        std::unique_ptr<Command> command;
        if (c.mode) {
            auto wait = std::make_unique<Kestrova::Wait>();
            ASSERT_TRUE(wait->WaitMode.AssignText(c.mode));
            command = std::move(wait);
        } else {
            command = std::make_unique<WaitForInput>();
        }
        Finish(command->UndoAsync());
        // The second undo checks that repeating it does not change the outcome.
        Finish(command->UndoAsync());
        EXPECT_EQ(Player().IsWaitingForInput, !c.stopsWaiting);
    }
}

TEST_F(FlowCommandsTest, WaitSecondsAreInvariantFiniteNumbers) {
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
    // The whole text must be a number, apart from spaces around it and a leading sign, so "2s" and
    // "--1" fail. The decimal sign is a point whatever the locale, which rules out "1,5". "1e999"
    // overflows a double and is rejected like "inf" and "nan", so no wait can get an endless
    // length. A negative number still parses.
    const Case cases[] = {
        {"2", 2.0},   {" 1.5 ", 1.5}, {"+0.25", 0.25}, {"1e1", 10.0}, {".5", 0.5}, {"-1", -1.0},
        {"1,5", {}},  {"", {}},       {"inf", {}},     {"nan", {}},   {"0x10", {}}, {"1e999", {}},
        {"2s", {}},   {"--1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Kestrova::Wait::ParseSeconds(c.text), c.seconds) << '"' << c.text << '"';
}

} // namespace Kestrova::flowcommands_test
