// How a command line binds to its command: the type found by alias or class
// name in any case, escaped braces kept as text, braced values read anew at
// every read, and which lines carry translatable text.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "story/engine/commands/Command.h"
#include "story/engine/script/Script.h"
#include "tests/support/CapturedLog.h"

namespace Kestrova {
namespace commandbinding_test {

// Reached as "wait" or "PauseCommand".
class PauseCommand : public Command {
public:
    StringParameter Mode;
    const char* ClassName() const override { return "PauseCommand"; }
    pf::Task<void> ExecuteAsync() override { co_return; }

protected:
    // Mode takes the value written without a name and is not required, so a bare `@wait` would
    // bind with Mode unset.
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Mode", "", &Mode, false});
    }
};

class LabelCommand : public Command {
public:
    StringParameter Caption;
    IntegerParameter Level;
    const char* ClassName() const override { return "LabelCommand"; }
    pf::Task<void> ExecuteAsync() override { co_return; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Caption", "", &Caption, false});
        out.push_back({"Level", "lv", &Level, false});
    }
};

// Adds no parameters. Deriving from ILocalizable is what makes its lines count as translatable, in
// contrast to PauseCommand.
class SpokenCommand : public Command, public ILocalizable {
public:
    const char* ClassName() const override { return "SpokenCommand"; }
    pf::Task<void> ExecuteAsync() override { co_return; }
};

class CommandBindingTest : public ::testing::Test {
protected:
    dw::test::CapturedLog log;
    // The evaluator looks names up here at each call, so a test changes what a bound command reads
    // by changing an entry.
    std::map<std::string, std::string> variables;
    int evaluated = 0;

    // The evaluator captures the fixture itself, so TearDown has to clear it before the fixture is
    // destroyed.
    void SetUp() override {
        CommandTypes::Register<PauseCommand>("PauseCommand", "wait");
        CommandTypes::Register<LabelCommand>("LabelCommand", "label");
        CommandTypes::Register<SpokenCommand>("SpokenCommand", "say");
        CommandEvaluation::SetEvaluators(
            [this](const std::string& e) {
                // Counted before the lookup, so failed evaluations are included.
                ++evaluated;
                const auto found = variables.find(e);
                if (found == variables.end()) throw ScriptExpressionException("`" + e + "` is no variable");
                return found->second;
            },
            [](const std::string&) { return true; });
    }
    void TearDown() override { CommandEvaluation::ClearEvaluators(); }

    static std::shared_ptr<Command> From(const std::string& text) {
        const Script script("Binding", text);
        return Command::FromScriptLine(*script.CollectAllCommandLines().at(0));
    }
    // Null when the line binds to another type or to none, so tests check the result before they
    // read from it.
    static std::shared_ptr<LabelCommand> Label(const std::string& text) {
        return std::dynamic_pointer_cast<LabelCommand>(From(text));
    }
};

TEST_F(CommandBindingTest, TheKeywordIsTheAliasOrTheClassNameInAnyCase) {
    for (const char* line : {"@wait i", "@Wait i", "@WAIT i", "@PauseCommand i", "@pausecommand i"}) {
        auto command = std::dynamic_pointer_cast<PauseCommand>(From(line));
        ASSERT_NE(command, nullptr) << line;
        EXPECT_EQ(command->Mode.Value(), "i") << line;
    }
    // Near misses bind to nothing: one letter too many, or the class name without its `Command`
    // ending. Each logs one error, which makes the two counted below.
    EXPECT_EQ(From("@waitt i"), nullptr);
    EXPECT_EQ(From("@Pause i"), nullptr);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0],
              "Script `Binding` at line #1: command `waitt` not found in project's kestrova command types.");
}

// A brace after a backslash is text: such a value is a constant with the
// backslashes gone and is never evaluated; the others are read anew.
TEST_F(CommandBindingTest, EscapedBracesAreTextAndTheRestAreEvaluated) {
    variables["level"] = "3";
    // In these C++ literals `\\{` is one backslash and a brace in the script. Escaping either
    // brace of a pair is enough to make it text, as `{level\}` shows. One value may mix both
    // kinds: `\{x\}{level}` keeps {x} and evaluates only the second part, giving "{x}3".
    const struct {
        const char* line;
        bool dynamic;
        const char* caption;
    } cases[] = {
        {"@label \"\\{not an expression\\}\"", false, "{not an expression}"},
        {"@label a\\{b}", false, "a{b}"},
        {"@label \\{level}", false, "{level}"},
        {"@label {level\\}", false, "{level}"},
        {"@label \\{x\\}{level}", true, "{x}3"},
        {"@label Lv{level}", true, "Lv3"},
        {"@label {level}{level}", true, "33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Reset for each line, since the dynamic cases raise the count and a constant must show
        // exactly zero.
        evaluated = 0;
        auto command = Label(c.line);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->Caption.IsDynamic(), c.dynamic);
        EXPECT_EQ(command->Caption.Value(), c.caption);
        if (!c.dynamic) {
            EXPECT_EQ(evaluated, 0);
        }
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CommandBindingTest, ABracedValueFollowsItsVariableWithoutRebinding) {
    variables["level"] = "3";
    auto command = Label("@label Lv{level} lv:{level}");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Caption.Value(), "Lv3");
    EXPECT_EQ(command->Level.Value(), 3);
    // Only the map changes; the same command object then reads 4, both inside the text and as a
    // whole number.
    variables["level"] = "4";
    EXPECT_EQ(command->Caption.Value(), "Lv4");
    EXPECT_EQ(command->Level.Value(), 4);
}

// A part that cannot be evaluated reads as nothing and is logged; the rest
// of the value stays. Without any evaluator it is the same.
TEST_F(CommandBindingTest, APartThatCannotBeEvaluatedReadsAsNothing) {
    variables["level"] = "3";
    auto command = Label("@label \"Lv{level} of {missing}!\"");
    ASSERT_NE(command, nullptr);
    // The parts are joined as "Lv", "3", " of ", nothing and "!". This single read logs one error,
    // for the missing variable; another read before the count would log it again.
    EXPECT_EQ(command->Caption.Value(), "Lv3 of !");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("missing"), std::string::npos) << log.Errors()[0];

    CommandEvaluation::ClearEvaluators();
    EXPECT_EQ(command->Caption.Value(), "Lv of !");
    // The log was not cleared: one error from the first read plus one for each of the two braced
    // parts, now that neither can be evaluated.
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(CommandBindingTest, TextLinesAndLocalizableCommandsCarryTranslatableText) {
    const Script script("Binding", "Mira: hello\n@say\n@wait i\n@nosuch\n; note\n# Label");
    const auto& lines = script.Lines();
    ASSERT_EQ(lines.size(), 6u);
    // One entry for each script line, in order; the size assertion above keeps the loop within
    // this array. The text line and `@say` qualify, while the plain command, the unknown command,
    // the note and the label do not.
    const bool expected[] = {true, true, false, false, false, false};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(Command::IsLineLocalizable(lines[i].get()), expected[i]) << lines[i]->Text();
    // A null line is accepted and answers false.
    EXPECT_FALSE(Command::IsLineLocalizable(nullptr));
}

} // namespace commandbinding_test
} // namespace Kestrova
