/*
 * Drives the developer console in two ways: by passing lines straight to Submit, and by feeding
 * keys and text to the input driver and stepping an engine. A submitted line is echoed to the
 * history, passes through the pre-processors and then reaches a command looked up by its first
 * word. The console's commands, history and settings are static, so the fixture resets them before
 * and after each test.
 */
#include "platform/engine/DevConsole.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

class DevConsoleTest : public ::testing::Test {
protected:
    DevConsoleTest() {
        SetLogEcho(false);
        Time::Reset();
        Input::Reset();
        Application::Reset();
        DevConsole::Reset();
        engine = std::make_unique<Engine>();
    }
    ~DevConsoleTest() override {
        // The engine is destroyed before the static state that its frames work on is reset.
        engine.reset();
        DevConsole::Reset();
        Input::Reset();
        Time::Reset();
        Application::Reset();
        SetLogEcho(true);
    }
    std::unique_ptr<Engine> engine;
};

using Strings = std::vector<std::string>;

TEST_F(DevConsoleTest, CommandsGetTheirTrimmedArgumentsByNameIgnoringCase) {
    Strings got;
    DevConsole::RegisterCommand("PlayScript", [&](const std::string& a) { got.push_back("play:" + a); });
    DevConsole::RegisterCommand("nav", [&](const std::string& a) { got.push_back("nav:" + a); });
    DevConsole::Submit("  playscript   Chapter 1  ");
    DevConsole::Submit("NAV");
    DevConsole::Submit("Rewind 3");
    DevConsole::Submit("   ");
    EXPECT_EQ(got, (Strings{"play:Chapter 1", "nav:"}));
    // The echo keeps the line as it was submitted, spaces included, while the command receives
    // trimmed arguments. A blank line is echoed but is not reported as an unknown command.
    EXPECT_EQ(DevConsole::History(),
              (Strings{">   playscript   Chapter 1  ", "> NAV", "> Rewind 3", "Unknown command: Rewind", ">    "}));

    DevConsole::RegisterCommand("NAV", [&](const std::string&) { got.push_back("replaced"); });
    DevConsole::Submit("nav");
    EXPECT_EQ(got.back(), "replaced");
    // Registering under another casing replaces the entry, and the name is listed in its newest
    // spelling.
    EXPECT_EQ(DevConsole::CommandNames(), (Strings{"PlayScript", "NAV"}));
    EXPECT_TRUE(DevConsole::UnregisterCommand("playSCRIPT"));
    EXPECT_FALSE(DevConsole::HasCommand("PlayScript"));
    EXPECT_THROW(DevConsole::RegisterCommand("two words", nullptr), ArgumentException);
    EXPECT_THROW(DevConsole::RegisterCommand("", nullptr), ArgumentException);
}

TEST_F(DevConsoleTest, PreprocessorsConsumeOrRewriteLinesInOrder) {
    Strings scriptLines, commands;
    // Returning nullopt consumes the line, so neither later pre-processors nor commands see it. A
    // returned string is what the next stage receives.
    DevConsole::AddPreprocessor([&](const std::string& line) -> std::optional<std::string> {
        if (!line.empty() && line[0] == '@') {
            scriptLines.push_back(line);
            return std::nullopt;
        }
        return line;
    });
    DevConsole::AddPreprocessor([](const std::string& line) -> std::optional<std::string> {
        return line == "p" ? std::optional<std::string>("Play") : line;
    });
    DevConsole::RegisterCommand("Play", [&](const std::string&) { commands.push_back("Play"); });
    DevConsole::Submit("@unlockAll");
    // The first pre-processor hands "p" on unchanged, the second turns it into "Play", and the
    // command lookup then uses the rewritten text.
    DevConsole::Submit("p");
    EXPECT_EQ(scriptLines, Strings{"@unlockAll"});
    EXPECT_EQ(commands, Strings{"Play"});
}

TEST_F(DevConsoleTest, FailuresLandInTheHistoryAndTheLog) {
    std::vector<std::string> logs;
    LogHandlerId id = AddLogHandler([&](const std::string& t, const std::string&, LogType) { logs.push_back(t); });
    DevConsole::RegisterCommand("boom", [](const std::string&) { throw InvalidOperationException("no player"); });
    EXPECT_NO_THROW(DevConsole::Submit("boom"));
    DevConsole::AddPreprocessor([](const std::string&) -> std::optional<std::string> {
        throw FormatException("bad line");
    });
    EXPECT_NO_THROW(DevConsole::Submit("boom"));
    // The handler captures the local logs by reference, so it has to be removed before the test
    // returns.
    RemoveLogHandler(id);
    // Each Submit adds its echo and then its failure, so the messages sit at 1 and 3. The second
    // submit logs once, because the failing pre-processor keeps the command from running.
    const auto& h = DevConsole::History();
    EXPECT_NE(h[1].find("boom failed: no player"), std::string::npos);
    EXPECT_NE(h[3].find("pre-processor failed: bad line"), std::string::npos);
    EXPECT_EQ(logs.size(), 2u);
}

TEST_F(DevConsoleTest, TheToggleKeyFlipsVisibilityOnlyWhileEnabled) {
    auto press = [&](KeyCode key) {
        Input::Driver().TapKey(key);
        engine->Step(0.016f);
        // The console reacts to a tap within one step, as the typing test below relies on. The
        // second step puts another frame between two taps.
        engine->Step(0.016f);
    };
    press(KeyCode::BackQuote);
    EXPECT_FALSE(DevConsole::Visible());
    DevConsole::SetEnabled(true);
    press(KeyCode::BackQuote);
    EXPECT_TRUE(DevConsole::Visible());
    press(KeyCode::BackQuote);
    EXPECT_FALSE(DevConsole::Visible());
    DevConsole::SetToggleKey(KeyCode::F1);
    press(KeyCode::BackQuote);
    EXPECT_FALSE(DevConsole::Visible());
    press(KeyCode::F1);
    EXPECT_TRUE(DevConsole::Visible());
    // Disabling also hides a console that is open at that moment.
    DevConsole::SetEnabled(false);
    EXPECT_FALSE(DevConsole::Visible());
}

TEST_F(DevConsoleTest, TheOpenConsoleTakesTypedTextAndALineBreakSubmitsIt) {
    Strings got;
    DevConsole::RegisterCommand("nav", [&](const std::string& a) { got.push_back("nav:" + a); });
    DevConsole::SetEnabled(true);
    auto type = [&](const std::string& text) {
        Input::Driver().TypeText(text);
        engine->Step(0.016f);
    };
    type("nav");
    EXPECT_EQ(DevConsole::InputLine(), "") << "closed, it takes nothing";
    Input::Driver().TapKey(KeyCode::BackQuote);
    // A real key press also delivers its character, so both are sent in the same frame. Text that
    // arrives in the frame that opens the console must not reach the input line.
    Input::Driver().TypeText("`");
    engine->Step(0.016f);
    ASSERT_TRUE(DevConsole::Visible());
    EXPECT_EQ(DevConsole::InputLine(), "") << "the key that opens it types nothing";
    engine->Step(0.016f);

    // "nab" loses its b and becomes "nav", then "nav sé" loses é and s in two backspaces, although
    // é takes two bytes. The tab and the delete character add nothing, which leaves "nav " plus
    // "x".
    type("nab\bv sé\b\b\tx\x7f");
    EXPECT_EQ(DevConsole::InputLine(), "nav x") << "a backspace drops one whole character; controls are dropped";
    type(" 1\n");
    EXPECT_EQ(got, (Strings{"nav:x 1"}));
    EXPECT_EQ(DevConsole::InputLine(), "");
    type("\r\n");
    EXPECT_EQ(DevConsole::History().back(), "> nav x 1") << "an empty line submits nothing";

    // One byte of room is left and é needs two, so it is refused whole. The b would fit by itself
    // but is dropped too, because input stops at the first character that does not fit.
    type(std::string(DevConsole::MaxInputLength - 1, 'a') + "\xC3\xA9" + "b");
    EXPECT_EQ(DevConsole::InputLine(), std::string(DevConsole::MaxInputLength - 1, 'a'))
        << "past the cap nothing is kept, and no character is cut in two";
    DevConsole::SetVisible(false);
    type("c");
    EXPECT_EQ(DevConsole::InputLine().size(), DevConsole::MaxInputLength - 1) << "hidden, it keeps its line";
}

TEST_F(DevConsoleTest, HistoryKeepsTheNewestLinesAndStatsAreSettable) {
    DevConsole::SetMaxHistory(3);
    DevConsole::Print("one\ntwo\r\nthree");
    DevConsole::Print("four");
    // Print splits at both kinds of line break, giving four entries in all. With a limit of 3 the
    // oldest, "one", is dropped.
    EXPECT_EQ(DevConsole::History(), (Strings{"two", "three", "four"}));
    EXPECT_THROW(DevConsole::SetMaxHistory(0), ArgumentOutOfRangeException);

    RenderStats::SetDrawCalls(12);
    Profiler::SetTotalAllocatedMemory(3 << 20);
    EXPECT_EQ(RenderStats::DrawCalls(), 12);
    EXPECT_EQ(Profiler::GetTotalAllocatedMemoryLong(), 3 << 20);
}

} // namespace
} // namespace pf
