// The engine's developer console commands: kept out of release builds, the
// configuration's switch and key in development builds, and "@" lines.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "story/engine/ConsoleCommands.h"
#include "story/engine/commands/Command.h"
#include "story/engine/script/ScriptLine.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::consoletest {

using Strings = std::vector<std::string>;

// A function-local list shared by the whole process, because a NoteCommand is made by the engine
// from a typed line and the test never holds the instance. Its entries are the evidence that a
// command ran, so the fixture empties it before each test.
std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}

class NoteCommand : public Command {
public:
    StringParameter Text;
    const char* ClassName() const override { return "NoteCommand"; }
    pf::Task<void> ExecuteAsync() override {
        // "?" stands in when the line gave no text, so even a bare run leaves an entry and cannot
        // pass for a command that did not run.
        Ran().push_back(Text.ValueOr("?"));
        co_return;
    }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        // The slot holds the address of this command's own Text, so the parsed value lands in the
        // member ExecuteAsync reads. The base class adds its slots first.
        out.push_back({"Text", "", &Text, false});
    }
};

class ConsoleCommandsTest : public ::testing::Test {
protected:
    dw::test::CapturedLog log;

    ConsoleCommandsTest() {
        dwtest::StartInEmptyScene();
        pf::DevConsole::Reset();
        pf::Resources::ResetForTests();
        Ran().clear();
        CommandTypes::Register<NoteCommand>("NoteCommand", "note");
        // Evaluation is replaced by two fixed rules: an expression yields its own text, and a
        // condition holds just when it reads "yes". That lets if:yes and if:no decide a case
        // without any variables.
        CommandEvaluation::SetEvaluators([](const std::string& e) { return e; },
                                         [](const std::string& e) { return e == "yes"; });
    }
    // Undoes the global state the tests change, so that a later test in the same process does not
    // inherit a development build, a console or these evaluators.
    ~ConsoleCommandsTest() override {
        CommandEvaluation::ClearEvaluators();
        pf::DevConsole::Reset();
        pf::Resources::ResetForTests();
        pf::Application::SetDevelopmentBuild(false);
    }
    static void Setup(bool development) {
        pf::Application::SetDevelopmentBuild(development);
        ConsoleCommands::SetupDevelopmentConsole();
    }
};

TEST_F(ConsoleCommandsTest, ReleaseBuildsGetNoConsole) {
    // The configuration asks for the console here, so the build flag alone must be what keeps it
    // out.
    pf::Resources::Register("Kestrova/Configuration/EngineConfiguration",
                            pf::TextAsset::Create("EngineConfiguration", R"({"EnableDevelopmentConsole": true})"));
    Setup(false);
    EXPECT_FALSE(pf::DevConsole::Enabled());
    EXPECT_TRUE(pf::DevConsole::CommandNames().empty());
    pf::DevConsole::Submit("@note \"from the console\"");
    EXPECT_TRUE(Ran().empty()) << "no script command runs in a release build";
}

TEST_F(ConsoleCommandsTest, DevelopmentBuildsFollowTheConfiguration) {
    Setup(true);
    EXPECT_TRUE(pf::DevConsole::Enabled()) << "on by default";
    EXPECT_EQ(pf::DevConsole::ToggleKey(), pf::KeyCode::BackQuote);
    EXPECT_EQ(pf::DevConsole::CommandNames(), (Strings{"nav", "debug", "Play", "PlayScript", "Stop", "Rewind"}));

    pf::DevConsole::Reset();
    pf::Resources::Register("Kestrova/Configuration/EngineConfiguration",
                            pf::TextAsset::Create("EngineConfiguration",
                                                  R"({"EnableDevelopmentConsole": false, "ToggleConsoleKey": 282})"));
    Setup(true);
    EXPECT_FALSE(pf::DevConsole::Enabled());
    // The configured number is taken as the key code itself; 282 needs no named constant in the
    // test.
    EXPECT_EQ(pf::DevConsole::ToggleKey(), static_cast<pf::KeyCode>(282));
    // No Reset comes between this setup and the last, so a pre-processor added twice would run the
    // line twice and leave two entries. The line also runs although this configuration has the
    // console disabled.
    Setup(true);
    pf::DevConsole::Submit("@note once");
    EXPECT_EQ(Ran(), (Strings{"once"})) << "a second setup adds no second pre-processor";

    // Without a running engine every command does nothing.
    for (const char* line : {"nav", "debug", "Play", "PlayScript Main", "Stop", "Rewind 3"}) pf::DevConsole::Submit(line);
    pf::DevConsole::Submit("Rewind three");
    // The argument is no number, so the complaint becomes the newest history entry and quotes the
    // text as typed.
    EXPECT_EQ(pf::DevConsole::History().back(), "Rewind takes a line number, got 'three'.");
}

TEST_F(ConsoleCommandsTest, AtLinesRunAsScriptCommandsWhenTheirConditionHolds) {
    struct Case {
        std::string line;
        // No value means the line was consumed as a script command, even when its condition failed
        // or its name is unknown. Plain input comes back unchanged for the console to handle.
        std::optional<std::string> returned;
        Strings ran;
    };
    const std::vector<Case> cases = {
        {"help", "help", {}},
        {"", "", {}},
        {"@note hello", std::nullopt, {"hello"}},
        {"@note \"if held\" if:yes", std::nullopt, {"if held"}},
        {"@note skipped if:no", std::nullopt, {}},
        {"@nosuchcommand", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Ran().clear();
        EXPECT_EQ(ConsoleCommands::ProcessActionInput(c.line), c.returned);
        EXPECT_EQ(Ran(), c.ran);
    }
    EXPECT_EQ(ConsoleCommands::ProcessActionInput(std::nullopt), std::nullopt);
    EXPECT_THROW(ConsoleCommands::ProcessActionInput("@note text:a text:b"), ScriptParseException)
        << "the console reports what does not parse";
}

} // namespace Kestrova::consoletest
