// The engine's own commands as scripts build them: their names, their
// parameters from the lines the parser writes, conditions, and the parts
// of their work that stand on their own (targets, assignments).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/lib/Files.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/engine/FlowCommands.h"
#include "story/commands/engine/PrintText.h"
#include "story/commands/engine/SetCustomVariable.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlaylist.h"
#include "tests/support/CapturedLog.h"

namespace Kestrova {
namespace scriptcommands_test {

// Builds playlists from script text without starting the engine and inspects the commands that
// come out: class, parameters, position and condition. Script parses the text and ScriptPlaylist
// turns its lines into commands, logging what it cannot build or finds missing, so the log is
// checked along with the commands. RegisterStoryCommands has to come first, because commands are
// created by name. The evaluators are global and are cleared after each test, so one test's
// conditions do not reach the next.
class ScriptCommandsTest : public ::testing::Test {
protected:
    // A member, so it captures from before SetUp; gtest builds a new fixture for each test, which
    // starts every test with its own capture.
    dw::test::CapturedLog log;
    void SetUp() override { RegisterStoryCommands(); }
    void TearDown() override { CommandEvaluation::ClearEvaluators(); }

    // The Script is a temporary that is gone once this returns, so a playlist has to own whatever
    // it needs from it.
    static ScriptPlaylist PlaylistOf(const std::string& text) { return ScriptPlaylist(Script("Test", text)); }
};

TEST_F(ScriptCommandsTest, EachCommandIsFoundByItsAliasAndClassNameInAnyCase) {
    struct Case {
        const char* name;
        const char* className;
    };
    // An alias need not resemble its class: i gives WaitForInput, save gives AutoSave and title
    // gives ExitToTitle.
    const Case cases[] = {
        {"print", "PrintText"},
        {"PrintText", "PrintText"},
        {"PRINT", "PrintText"},
        {"WaitForInput", "WaitForInput"},
        {"waitforinput", "WaitForInput"},
        {"gosub", "Gosub"},
        {"Gosub", "Gosub"},
        {"return", "Return"},
        {"set", "SetCustomVariable"},
        {"SetCustomVariable", "SetCustomVariable"},
        {"i", "WaitForInput"},
        {"wait", "Wait"},
        {"skipinput", "SkipNextWaitForInput"},
        {"if", "BeginIf"},
        {"ELSEIF", "ElseIf"},
        {"else", "Else"},
        {"endif", "EndIf"},
        {"unlock", "Unlock"},
        {"showui", "ShowUI"},
        {"save", "AutoSave"},
        {"title", "ExitToTitle"},
    };
    for (const auto& c : cases) {
        auto command = CommandTypes::Create(c.name);
        // Fatal, since the next check dereferences the command.
        ASSERT_NE(command, nullptr) << c.name;
        EXPECT_STREQ(command->ClassName(), c.className) << c.name;
    }
    // An unknown name gives null and does not throw, so callers have to test the result.
    EXPECT_EQ(CommandTypes::Create("waitabit"), nullptr) << "not a command of ours";
}

// The parser turns text lines into print and wait commands; every one of
// them must come out as a command with the parser's parameters.
TEST_F(ScriptCommandsTest, TextLinesBecomePrintsAndWaitsWithTheParsersParameters) {
    // The first line becomes four commands, the text before the bracket, the set inside it, the
    // text after it and a wait, and the second line becomes one: 4 + 1 = 5. The spaces next to the
    // bracket stay in the text.
    const auto playlist = PlaylistOf("Mira: Hello [set x=1] \"world\"\nNo author here.");
    ASSERT_EQ(playlist.Count(), 5);
    EXPECT_TRUE(log.Errors().empty());

    struct Expect {
        const char* className;
        const char* text;
        const char* actor;
        bool reset, wait;
    };
    // Both pieces of the split line carry the author, but only the first resets the printer, so
    // the second continues the same text. The split line's wait is a command of its own, while the
    // plain line holds reset and wait in a single print.
    const Expect expected[] = {
        {"PrintText", "Hello ", "Mira", true, false},          {"SetCustomVariable", nullptr, nullptr, false, false},
        {"PrintText", " \"world\"", "Mira", false, false},     {"WaitForInput", nullptr, nullptr, false, false},
        {"PrintText", "No author here.", nullptr, true, true},
    };
    for (int i = 0; i < playlist.Count(); ++i) {
        const auto& e = expected[i];
        Command* command = playlist.GetCommandByIndex(i);
        EXPECT_STREQ(command->ClassName(), e.className) << i;
        auto* print = dynamic_cast<PrintText*>(command);
        // A row without text is not a print, so its class name is all there is to compare.
        if (!e.text) {
            continue;
        }
        ASSERT_NE(print, nullptr) << i;
        EXPECT_EQ(print->Text.Value(), e.text) << i;
        // A line without an author must leave ActorId unassigned, so presence is compared before
        // the value.
        EXPECT_EQ(print->ActorId.HasValue(), e.actor != nullptr) << i;
        if (e.actor) {
            EXPECT_EQ(print->ActorId.Value(), e.actor) << i;
        }
        EXPECT_EQ(print->ResetPrinter.Value(), e.reset) << i;
        EXPECT_EQ(print->WaitForInput.Value(), e.wait) << i;
    }
    // LineIndex counts from 0, so the second line is 1.
    EXPECT_EQ(playlist.GetCommandByIndex(4)->LineIndex, 1);
    // InlineIndex also counts from 0 within its line: the wait is the fourth piece, hence 3.
    EXPECT_EQ(playlist.GetCommandByIndex(3)->InlineIndex, 3);
}

TEST_F(ScriptCommandsTest, ExplicitCommandsTakeTheirParametersAndMissingOnesAreLogged) {
    const auto playlist = PlaylistOf("@print \"Quiet.\" waitInput:false reset:false\n@gosub Harbor_Market.Start\n"
                                     "@set \"g_SawTide=true; count = count + 1\"\n@return\n@gosub\n@set");
    // The last two lines lack a required parameter and still become commands, so the count is six;
    // the lack shows only in the log.
    ASSERT_EQ(playlist.Count(), 6);
    auto* print = dynamic_cast<PrintText*>(playlist.GetCommandByIndex(0));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->Text.Value(), "Quiet.");
    EXPECT_FALSE(print->WaitForInput.Value());
    EXPECT_FALSE(print->ResetPrinter.Value());
    EXPECT_EQ(dynamic_cast<Gosub*>(playlist.GetCommandByIndex(1))->Path.Value(), "Harbor_Market.Start");
    // The quotes hold the spaces and the semicolon together as one value and are not part of it.
    // Splitting it into assignments is left to SplitAssignments.
    EXPECT_EQ(dynamic_cast<SetCustomVariable*>(playlist.GetCommandByIndex(2))->Expression.Value(),
              "g_SawTide=true; count = count + 1");
    EXPECT_STREQ(playlist.GetCommandByIndex(3)->ClassName(), "Return");
    // Messages count lines from 1, unlike LineIndex, so the bare gosub on the fifth line is #5.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Script `Test` at line #5: command `gosub` is missing `Path` parameter.",
                                "Script `Test` at line #6: command `set` is missing `Expression` parameter.",
                            }));
}

TEST_F(ScriptCommandsTest, ConditionsGateEveryCommand) {
    // The first evaluator hands its text back unchanged. The second decides conditions: it knows
    // exactly two expressions and throws for everything else, which makes an unexpected call
    // visible.
    CommandEvaluation::SetEvaluators([](const std::string& e) { return e; },
                                     [](const std::string& e) {
                                         if (e == "g_SawTide") return true;
                                         if (e == "!g_SawTide") return false;
                                         throw ScriptExpressionException("unknown `" + e + "`");
                                     });
    const auto playlist = PlaylistOf("@print a if:g_SawTide\n@gosub .Water if:!g_SawTide\n@set x=1\n@return if:(");
    EXPECT_TRUE(playlist.GetCommandByIndex(0)->ShouldExecute());
    EXPECT_FALSE(playlist.GetCommandByIndex(1)->ShouldExecute());
    // Without a condition the evaluator is not consulted; it would throw for anything but its two
    // known expressions.
    EXPECT_TRUE(playlist.GetCommandByIndex(2)->ShouldExecute());
    // The error passes through ShouldExecute and does not count as false, so a broken condition
    // cannot pass for a skipped command. The cast to void marks the result as dropped on purpose.
    EXPECT_THROW((void)playlist.GetCommandByIndex(3)->ShouldExecute(), ScriptExpressionException);
}

TEST_F(ScriptCommandsTest, GosubTargetsNameAScriptALabelOrBoth) {
    struct Case {
        const char* text;
        const char* script;
        const char* label;
    };
    // What stands before the dot is the script and what follows it is the label, so .Water has an
    // empty script name. Text without a dot is all script name, and spaces around the whole are
    // trimmed.
    const Case cases[] = {
        {"Harbor_Market", "Harbor_Market", ""},
        {"Harbor_Market.Start", "Harbor_Market", "Start"},
        {".Water", "", "Water"},
        {"  .Water ", "", "Water"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const ScriptTarget target = ScriptTarget::Parse(c.text);
        EXPECT_EQ(target.ScriptName, c.script) << c.text;
        EXPECT_EQ(target.Label, c.label) << c.text;
    }
}

TEST_F(ScriptCommandsTest, SetSplitsItsAssignmentsAndRefusesTheMalformed) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> assignments;
        std::vector<std::string> refused;
    };
    // Text is cut at semicolons, then each piece at its first equals sign, so a==b assigns =b to
    // a. Empty pieces, as in ;; or after a final semicolon, are dropped silently. A piece without
    // an equals sign, or with nothing on one side of it, is refused: b, =1 and c=.
    const Case cases[] = {
        {"a=1", {{"a", "1"}}, {}},    {" a = 1 ; g_b=a+1;", {{"a", "1"}, {"g_b", "a+1"}}, {}},
        {"a==b", {{"a", "=b"}}, {}},  {"a=1;;b", {{"a", "1"}}, {"b"}},
        {"=1; c=", {}, {"=1", "c="}}, {"", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> refused;
        // Good assignments are returned and malformed pieces go to the second argument, so one bad
        // piece does not cost the others.
        const auto got = SetCustomVariable::SplitAssignments(c.text, &refused);
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& a : got) pairs.emplace_back(a.Name, a.Expression);
        EXPECT_EQ(pairs, c.assignments) << c.text;
        EXPECT_EQ(refused, c.refused) << c.text;
    }
}

// Our content scripts, built with our commands: print, wait, gosub, return
// and set come out as commands; commands we have not written yet are
// logged with their line and left out.
TEST_F(ScriptCommandsTest, OurContentScriptsBuildTheirPlaylists) {
    // The scripts are read from the source tree, so editing them can change what this test finds.
    const std::string folder = std::string(DW_SOURCE_DIR) + "/content/story/scripts/";
    const Script defines("GlobalDefines", pf::Files::ReadAllText(folder + "GlobalDefines.kesto"));
    const Script market("Harbor_Market", pf::Files::ReadAllText(folder + "Harbor_Market.kesto"),
                        &defines.DefineLines());
    const ScriptPlaylist playlist(market);
    std::vector<std::string> classes;
    for (const auto& command : playlist.Commands()) classes.push_back(command->ClassName());
    EXPECT_EQ(classes.back(), "Return");
    // A lower bound and not an exact count, so the script can gain lines without breaking the
    // test.
    EXPECT_GT(std::count(classes.begin(), classes.end(), "PrintText"), 3);
    EXPECT_NE(std::find(classes.begin(), classes.end(), "ModifyBackground"), classes.end());
    EXPECT_NE(std::find(classes.begin(), classes.end(), "Wait"), classes.end()) << "line #11";
    // Other errors are tolerated here; only a wait command that is not found fails the test.
    for (const auto& e : log.Errors()) EXPECT_EQ(e.find("command `wait` not found"), std::string::npos) << e;
}

// Every command line of our sample scripts names a command the story holds,
// so each plays in full: the prologue's printer shake is the stock effect.
TEST_F(ScriptCommandsTest, EveryLineOfOurSampleScriptsBuildsACommand) {
    const std::string folder = std::string(DW_SOURCE_DIR) + "/content/story/scripts/";
    const Script defines("GlobalDefines", pf::Files::ReadAllText(folder + "GlobalDefines.kesto"));
    for (const char* name : {"Harbor_Prologue", "Harbor_Market", "Dock_Ledger", "Dock_Tally"}) {
        const Script script(name, pf::Files::ReadAllText(folder + name + ".kesto"), &defines.DefineLines());
        const ScriptPlaylist playlist(script);
        // A line whose command cannot be created is left out of the playlist, so equal sizes mean
        // that none was dropped.
        EXPECT_EQ(playlist.Commands().size(), script.CollectAllCommandLines().size()) << name;
    }
    // The message is built only when the check fails, and then the list has at least one entry for
    // front() to read.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    const Script prologue("Harbor_Prologue", pf::Files::ReadAllText(folder + "Harbor_Prologue.kesto"),
                          &defines.DefineLines());
    std::vector<std::string> classes;
    // Kept in a variable because, before C++23, a temporary playlist made in the loop header would
    // be destroyed before the loop reads its commands.
    const ScriptPlaylist prologueList(prologue);
    for (const auto& command : prologueList.Commands()) classes.push_back(command->ClassName());
    EXPECT_NE(std::find(classes.begin(), classes.end(), "SpawnFx"), classes.end());
}

// The ledger pair plays with these commands alone: every line builds.
TEST_F(ScriptCommandsTest, TheLedgerScriptsBuildWithOurCommandsAlone) {
    const std::string folder = std::string(DW_SOURCE_DIR) + "/content/story/scripts/";
    const Script defines("GlobalDefines", pf::Files::ReadAllText(folder + "GlobalDefines.kesto"));
    const Script ledger("Dock_Ledger", pf::Files::ReadAllText(folder + "Dock_Ledger.kesto"), &defines.DefineLines());
    const Script tally("Dock_Tally", pf::Files::ReadAllText(folder + "Dock_Tally.kesto"), &defines.DefineLines());
    const ScriptPlaylist ledgerList(ledger);
    const ScriptPlaylist tallyList(tally);
    EXPECT_TRUE(log.Errors().empty());
    std::vector<std::string> classes;
    for (const auto& command : ledgerList.Commands()) classes.push_back(command->ClassName());
    // The whole sequence is fixed, so adding, removing or moving a command in Dock_Ledger means
    // updating this list and the indices 1 and 2 used below.
    EXPECT_EQ(classes,
              (std::vector<std::string>{"SetCustomVariable", "PrintText", "Gosub", "PrintText", "PrintText",
                                        "PrintText", "PrintText", "SetCustomVariable", "PrintText", "WaitForInput"}));
    auto* owed = dynamic_cast<PrintText*>(ledgerList.GetCommandByIndex(1));
    ASSERT_NE(owed, nullptr);
    // Only the flag is checked and not the text, because this test sets no evaluators to work out
    // the value.
    EXPECT_TRUE(owed->Text.IsDynamic()) << "the amount is read when printed";
    EXPECT_EQ(owed->ActorId.Value(), "Mira") << "the global define names the author";
    // The path comes from the built command and is followed into the other script, so renaming the
    // tally script or its label without changing the gosub fails here.
    const ScriptTarget target = ScriptTarget::Parse(
        dynamic_cast<Gosub*>(ledgerList.GetCommandByIndex(2))->Path.Value());
    EXPECT_EQ(target.ScriptName, "Dock_Tally");
    EXPECT_TRUE(tally.LabelExists(target.Label));
    // The closing Return is what takes the story back to the ledger line after its gosub.
    EXPECT_STREQ(tallyList.Commands().back()->ClassName(), "Return");
}

} // namespace scriptcommands_test
} // namespace Kestrova
