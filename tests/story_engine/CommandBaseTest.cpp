/*
 * Builds commands and playlists from small script texts and checks the bound values, the logged
 * errors and the lookups, then tests the register of played indexes on its own. Script text
 * becomes command lines, Command::FromScriptLine picks a type from the CommandTypes registry and
 * fills its parameters, and ScriptPlaylist does this for a whole script. The registry and the
 * evaluators are static state shared by the tests, so types must be registered before a line is
 * bound, and evaluators set by one test are cleared after it. The register tests need neither and
 * use no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "story/engine/commands/Command.h"
#include "story/engine/script/PlayedScriptRegister.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlaylist.h"
#include "tests/support/CapturedLog.h"

namespace Kestrova {
namespace commandbase_test {

// A command with a parameter of each kind, reached as "probe" or "ProbeCommand".
class ProbeCommand : public Command {
public:
    StringParameter Text;
    StringParameter Actor;
    BooleanParameter Flag;
    IntegerParameter Count;
    DecimalParameter Time;
    int executed = 0;

    const char* ClassName() const override { return "ProbeCommand"; }
    pf::Task<void> ExecuteAsync() override {
        ++executed;
        co_return;
    }

protected:
    // Each slot gives the property name, the alias, the parameter to fill and whether it is
    // required. An empty alias marks the value written without a name, as in `@probe "x"`; nullopt
    // means there is no alias, so Count is reached only by its property name. The base call comes
    // first and must stay, since the parameters that every command shares, such as the wait flag,
    // are not listed here.
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Text", "", &Text, true});
        out.push_back({"Actor", "actor", &Actor, false});
        out.push_back({"Flag", "flag", &Flag, false});
        out.push_back({"Count", std::nullopt, &Count, false});
        out.push_back({"Time", "t", &Time, false});
    }
};

// A command whose resources count holds and releases.
class HoldingCommand : public Command, public IPreloadable {
public:
    // Calls are counted rather than flagged, so a test can tell a resource held twice from one
    // held once.
    int holds = 0;
    int releases = 0;
    const char* ClassName() const override { return "HoldingCommand"; }
    pf::Task<void> ExecuteAsync() override { co_return; }
    pf::Task<void> HoldResourcesAsync() override {
        ++holds;
        co_return;
    }
    void ReleaseResources() override { ++releases; }
};

// Has no parameters of its own and is not IPreloadable, so a playlist has to pass over it when it
// holds or releases a range.
class PlainCommand : public Command {
public:
    const char* ClassName() const override { return "PlainCommand"; }
    pf::Task<void> ExecuteAsync() override { co_return; }
};

// Runs many times in one process, from SetUp and again from ProbeFrom, so registering the same
// names again must change nothing. ProbeCommand has to come before LateCommand: the first owner of
// `probe` keeps it, while LateCommand is still found by its class name and creates a PlainCommand.
void RegisterProbeTypes() {
    CommandTypes::Register<ProbeCommand>("ProbeCommand", "probe");
    CommandTypes::Register<HoldingCommand>("HoldingCommand", "hold");
    CommandTypes::Register<PlainCommand>("PlainCommand", "plain");
    // A later type cannot take a name already taken.
    CommandTypes::Register<PlainCommand>("LateCommand", "probe");
}

// Binds the first command line of the text. The result is null when the type is unknown or is not
// ProbeCommand, and at(0) throws when the text has no command line. The script is destroyed on
// return, so callers see only what the command itself keeps.
std::shared_ptr<ProbeCommand> ProbeFrom(const std::string& text, bool ignoreErrors = false) {
    RegisterProbeTypes();
    const Script script("Probe", text);
    return std::dynamic_pointer_cast<ProbeCommand>(
        Command::FromScriptLine(*script.CollectAllCommandLines().at(0), ignoreErrors));
}

class CommandBaseTest : public ::testing::Test {
protected:
    dw::test::CapturedLog log;
    void SetUp() override { RegisterProbeTypes(); }
    // Evaluators set by the tests capture locals of the test body by reference. Clearing them here
    // keeps a later test from calling into variables that no longer exist.
    void TearDown() override { CommandEvaluation::ClearEvaluators(); }
};

TEST_F(CommandBaseTest, TypesAreFoundByAliasOrClassNameIgnoringCaseAndTheFirstKeepsAName) {
    for (const char* name : {"probe", "PROBE", "ProbeCommand", "probecommand"}) {
        auto command = CommandTypes::Create(name);
        ASSERT_NE(command, nullptr) << name;
        EXPECT_STREQ(command->ClassName(), "ProbeCommand") << name;
    }
    // The refused alias does not undo the rest of that registration: the class name still leads to
    // the type it was given.
    EXPECT_STREQ(CommandTypes::Create("LateCommand")->ClassName(), "PlainCommand");
    // A mere beginning of a name is no match, and neither is an empty name; both give null rather
    // than a default type.
    EXPECT_EQ(CommandTypes::Create("prob"), nullptr);
    EXPECT_EQ(CommandTypes::Create(""), nullptr);
}

// "Wait" is every command's own parameter: a line that says false lets the
// player go on without waiting; without it the player waits.
TEST_F(CommandBaseTest, WaitComesFromTheLineAndIsTrueWithoutIt) {
    // The last case also shows that both the parameter name and the boolean literal are read
    // without regard to case.
    const struct {
        const char* line;
        bool waits;
    } cases[] = {
        {"@probe \"x\"", true},
        {"@probe \"x\" wait:false", false},
        {"@probe \"x\" Wait:TRUE", true},
    };
    for (const auto& c : cases) {
        const Script script("Probe", c.line);
        const auto lines = script.CollectAllCommandLines();
        ASSERT_EQ(lines.size(), 1u) << c.line;
        auto command = Command::FromScriptLine(*lines.front());
        ASSERT_NE(command, nullptr) << c.line;
        EXPECT_EQ(command->ShouldWait(), c.waits) << c.line;
    }
}

TEST_F(CommandBaseTest, ParametersComeByAliasElseByPropertyNameWithThePositionOfTheLine) {
    // The text line gives one command line and the note gives none, so at(1) is the probe on the
    // third line. LineIndex counts from 0 and is 2 there, while LineNumber counts from 1 and is 3.
    const Script script("Probe", "first line\n; note\n@probe \"hello there\" ACTOR:Mira Count:3 t:0.5 flag:TRUE if:x>1");
    const auto lines = script.CollectAllCommandLines();
    auto command = std::dynamic_pointer_cast<ProbeCommand>(Command::FromScriptLine(*lines.at(1)));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->ScriptName, "Probe");
    EXPECT_EQ(command->LineIndex, 2);
    EXPECT_EQ(command->LineNumber(), 3);
    EXPECT_EQ(command->InlineIndex, 0);
    EXPECT_TRUE(command->ShouldWait());
    EXPECT_EQ(command->Text.Value(), "hello there");
    EXPECT_EQ(command->Actor.Value(), "Mira");
    EXPECT_EQ(command->Count.Value(), 3);
    EXPECT_FLOAT_EQ(command->Time.Value(), 0.5f);
    EXPECT_TRUE(command->Flag.Value());
    // The condition is kept as written, without its `if:` name; nothing evaluates it while the
    // command is built.
    EXPECT_EQ(command->ConditionalExpression.Value(), "x>1");

    // The property name serves when the alias is absent.
    auto byProperty = ProbeFrom("@probe text:hi Actor:Kade Flag:false Time:2");
    ASSERT_NE(byProperty, nullptr);
    EXPECT_EQ(byProperty->Text.Value(), "hi");
    EXPECT_EQ(byProperty->Actor.Value(), "Kade");
    EXPECT_FALSE(byProperty->Flag.Value());
    EXPECT_FLOAT_EQ(byProperty->Time.Value(), 2.0f);
    // A parameter absent from the line has no value, which differs from holding zero; ValueOr then
    // gives the caller's fallback, here 7.
    EXPECT_FALSE(byProperty->Count.HasValue());
    EXPECT_EQ(byProperty->Count.ValueOr(7), 7);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CommandBaseTest, InlinedCommandsCarryTheirInlineIndex) {
    const Script script("Probe", "Mira: Hi [probe x] there");
    const auto lines = script.CollectAllCommandLines();
    ASSERT_EQ(lines.size(), 4u);
    auto command = Command::FromScriptLine(*lines.at(1));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->LineIndex, 0);
    EXPECT_EQ(command->InlineIndex, 1);
}

TEST_F(CommandBaseTest, AnUnknownCommandIsLoggedWithItsLineAndGivesNone) {
    const Script script("Story", "; a\n@nosuch x");
    EXPECT_EQ(Command::FromScriptLine(*script.CollectAllCommandLines().at(0)), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    // The note is skipped as a command but still counts as a line, so the unknown command at line
    // index 1 is reported as line #2.
    EXPECT_EQ(log.Errors()[0],
              "Script `Story` at line #2: command `nosuch` not found in project's kestrova command types.");
}

TEST_F(CommandBaseTest, AMissingRequiredParameterIsLoggedAndTheCommandStillBuilt) {
    auto command = ProbeFrom("@probe actor:Mira");
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->Text.HasValue());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Script `Probe` at line #1: command `probe` is missing `Text` parameter.");

    // The first build left one error in the log; without clearing it the check for a quiet log
    // would fail whatever the second build did.
    log.Clear();
    EXPECT_NE(ProbeFrom("@probe actor:Mira", true), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << "ignoring errors keeps the log quiet";
}

// A literal that is not a value of its parameter's type leaves it unset
// with an error naming the line; the rest of the line still applies.
TEST_F(CommandBaseTest, LiteralsOfTheWrongTypeAreRefusedOneByOne) {
    struct Case {
        const char* line;
        bool flagSet, countSet, timeSet;
    };
    // Each refused line has exactly one bad literal and leaves the other two parameters out, so
    // all three are unset with a single error. 2147483648 is one more than a 32-bit signed integer
    // can hold. The last line sets all three, with 1e3 read as a decimal.
    const Case cases[] = {
        {"@probe a flag:yes", false, false, false},
        {"@probe a Count:1.5", false, false, false},
        {"@probe a Count:2147483648", false, false, false},
        {"@probe a t:1,5", false, false, false},
        {"@probe a t:nan", false, false, false},
        {"@probe a flag:False Count:-4 t:1e3", true, true, true},
    };
    for (const auto& c : cases) {
        log.Clear();
        auto command = ProbeFrom(c.line);
        ASSERT_NE(command, nullptr) << c.line;
        EXPECT_EQ(command->Flag.HasValue(), c.flagSet) << c.line;
        EXPECT_EQ(command->Count.HasValue(), c.countSet) << c.line;
        EXPECT_EQ(command->Time.HasValue(), c.timeSet) << c.line;
        // The expected count is worked out from the flags, so it fits only lines that either set
        // all three parameters or contain one bad literal. A line that just omits a parameter
        // would log nothing, yet this would expect one error.
        EXPECT_EQ(log.Errors().size(), (c.flagSet && c.countSet && c.timeSet) ? 0u : 1u) << c.line;
        EXPECT_EQ(command->Text.Value(), "a") << c.line;
    }
}

TEST_F(CommandBaseTest, BracedValuesAreEvaluatedWhenReadNotWhenBuilt) {
    int value = 1;
    // The first evaluator turns an expression into text and the second decides conditions. The
    // first captures `value` by reference, so a later change to it shows in the next read of the
    // same command.
    CommandEvaluation::SetEvaluators([&](const std::string& e) { return e == "n" ? std::to_string(value) : e; },
                                     [](const std::string&) { return true; });
    auto command = ProbeFrom("@probe \"{n} coins and {n}\" Count:{n}0 flag:{n}");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Count.IsDynamic());
    EXPECT_EQ(command->Text.Value(), "1 coins and 1");
    // The evaluated part is joined with the plain text around it before conversion: `{n}0` becomes
    // "10" and then 10, and once n is 4 it becomes "40" and then 40.
    EXPECT_EQ(command->Count.Value(), 10);
    value = 4;
    EXPECT_EQ(command->Text.Value(), "4 coins and 4");
    EXPECT_EQ(command->Count.Value(), 40);
    // "4" is no boolean: reading fails, naming the text.
    EXPECT_THROW((void)command->Flag.Value(), ScriptExpressionException);

    // An unclosed brace is plain text.
    auto plain = ProbeFrom("@probe \"a {b\"");
    EXPECT_FALSE(plain->Text.IsDynamic());
    EXPECT_EQ(plain->Text.Value(), "a {b");
}

TEST_F(CommandBaseTest, ShouldExecuteIsTrueWithoutAConditionAndElseEvaluatesIt) {
    // Records every condition handed to the evaluator, so the test can also tell when none was
    // asked for.
    std::vector<std::string> asked;
    CommandEvaluation::SetEvaluators([](const std::string& e) { return e; },
                                     [&](const std::string& e) {
                                         asked.push_back(e);
                                         if (e == "broken") throw ScriptExpressionException("cannot");
                                         return e == "yes";
                                     });
    EXPECT_TRUE(ProbeFrom("@probe a")->ShouldExecute());
    // Without a condition the answer is true and the evaluator is not called, which is why the
    // last check below still passes with no evaluator set.
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(ProbeFrom("@probe a if:yes")->ShouldExecute());
    EXPECT_FALSE(ProbeFrom("@probe a if:no")->ShouldExecute());
    // Braces inside a condition are the evaluator's business.
    EXPECT_FALSE(ProbeFrom("@probe a if:{x}")->ShouldExecute());
    EXPECT_EQ(asked.back(), "{x}");
    // An error thrown while deciding a condition reaches the caller; it is not turned into false,
    // which would silently skip the command.
    EXPECT_THROW((void)ProbeFrom("@probe a if:broken")->ShouldExecute(), ScriptExpressionException);

    CommandEvaluation::ClearEvaluators();
    EXPECT_THROW((void)ProbeFrom("@probe a if:yes")->ShouldExecute(), ScriptExpressionException)
        << "no evaluator: a condition cannot be decided";
    EXPECT_TRUE(ProbeFrom("@probe a")->ShouldExecute());
}

// --- the playlist ---

const char* const kPlaylistText =
    "@plain\n"           // 0 -> index 0
    "@nosuch\n"          // 1 -> left out
    "@hold\n"            // 2 -> index 1
    "Mira: a [plain] b\n" // 3 -> print, plain, print, wait: only plain has a type here -> index 2 (inline 1)
    "# label\n"          // 4
    "@plain\n"           // 5 -> index 3
    "x [hold] [plain]";  // 6 -> print(0), hold(1), print of the blank(2), plain(3), wait(4) -> indices 4, 5

// Gives the playlist tests a suite name of their own while keeping the same type registration, log
// capture and evaluator cleanup.
class ScriptPlaylistTest : public CommandBaseTest {};

TEST_F(ScriptPlaylistTest, CommandsWithoutATypeAreLeftOutAndLoggedWithTheirLine) {
    const Script script("Play", kPlaylistText);
    const ScriptPlaylist playlist(script);
    EXPECT_EQ(playlist.ScriptName(), "Play");
    // Six commands remain only as long as no registered type answers to the print and wait parts
    // of the text lines. The assertion also keeps the loop below within the six expected
    // positions.
    ASSERT_EQ(playlist.Count(), 6);
    // Pairs of line index and inline index. The inline index counts the parts that were left out
    // as well, so the last line gives 1 and 3, not 0 and 1.
    const std::pair<int, int> positions[] = {{0, 0}, {2, 0}, {3, 1}, {5, 0}, {6, 1}, {6, 3}};
    for (int i = 0; i < playlist.Count(); ++i) {
        EXPECT_EQ(playlist.GetCommandByIndex(i)->LineIndex, positions[i].first) << i;
        EXPECT_EQ(playlist.GetCommandByIndex(i)->InlineIndex, positions[i].second) << i;
    }
    // The print and wait parts are logged as unknown too, so the test looks for this one message
    // instead of counting errors.
    bool loggedUnknown = false;
    for (const auto& e : log.Errors())
        loggedUnknown |= e == "Script `Play` at line #2: command `nosuch` not found in project's kestrova command types.";
    EXPECT_TRUE(loggedUnknown);
}

TEST_F(ScriptPlaylistTest, LookupsByIndexAndPosition) {
    // The script is a temporary that is gone after this statement, so every lookup below works on
    // commands the playlist holds itself.
    const ScriptPlaylist playlist(Script("Play", kPlaylistText));
    EXPECT_EQ(playlist.GetCommandByIndex(-1), nullptr);
    EXPECT_EQ(playlist.GetCommandByIndex(6), nullptr);
    EXPECT_EQ(playlist.GetCommandByIndex(5), playlist.Commands().back().get());
    EXPECT_EQ(playlist.IndexOf(playlist.GetCommandByIndex(3)), 3);

    struct Case {
        int line, inlineIndex, byLine, after;
    };
    const Case cases[] = {
        {0, 0, 0, 0},   {1, 0, -1, 1}, {3, 0, -1, 2}, {3, 1, 2, 2},
        // Inline index 2 skips later commands below it: (5, 0) and (6, 1).
        {3, 2, -1, 5},  {6, 2, -1, 5}, {6, 3, 5, 5},  {6, 4, -1, -1}, {7, 0, -1, -1},
    };
    for (const auto& c : cases) {
        // A failed lookup gives null, and IndexOf turns null into -1, so hits and misses are
        // compared in the same way.
        EXPECT_EQ(playlist.IndexOf(playlist.GetCommandByLine(c.line, c.inlineIndex)), c.byLine)
            << c.line << "." << c.inlineIndex;
        EXPECT_EQ(playlist.IndexOf(playlist.GetFirstCommandAfterLine(c.line, c.inlineIndex)), c.after)
            << c.line << "." << c.inlineIndex;
    }
}

TEST_F(ScriptPlaylistTest, ResourcesAreHeldAndReleasedOverValidRangesOnly) {
    ScriptPlaylist playlist(Script("Play", kPlaylistText));
    // Building the playlist has already logged its unknown commands; they must be cleared before
    // errors about ranges can be counted.
    log.Clear();
    auto* first = dynamic_cast<HoldingCommand*>(playlist.GetCommandByIndex(1));
    auto* second = dynamic_cast<HoldingCommand*>(playlist.GetCommandByIndex(4));
    ASSERT_TRUE(first && second);

    // Both ends are included. Indices 2 to 5 contain just the second holding command, at 4, so the
    // first one, at 1, stays untouched.
    auto hold = playlist.HoldResourcesAsync(2, 5);
    ASSERT_TRUE(hold.IsCompleted());
    EXPECT_EQ(first->holds, 0);
    EXPECT_EQ(second->holds, 1);
    (void)playlist.HoldResourcesAsync().IsCompleted();
    // Called without arguments, the hold covers the whole list, which brings the counts to 1 and
    // 2.
    EXPECT_EQ(first->holds, 1);
    EXPECT_EQ(second->holds, 2);
    playlist.ReleaseResources(1, 1);
    EXPECT_EQ(first->releases, 1);
    EXPECT_EQ(second->releases, 0);
    EXPECT_TRUE(log.Errors().empty());

    struct Case {
        int start, end;
    };
    // The refused ranges are a start after the end, a start below zero and an end one past the
    // last index, 5. Each is tried once for holding and once for releasing, hence two errors in
    // that order.
    for (const auto& c : {Case{3, 1}, Case{-1, 2}, Case{0, 6}}) {
        log.Clear();
        (void)playlist.HoldResourcesAsync(c.start, c.end).IsCompleted();
        playlist.ReleaseResources(c.start, c.end);
        ASSERT_EQ(log.Errors().size(), 2u) << c.start << "," << c.end;
        EXPECT_EQ(log.Errors()[0], "Failed to preload `Play` script resources: [" + std::to_string(c.start) + ", " +
                                       std::to_string(c.end) + "] is not a valid range.");
        EXPECT_EQ(log.Errors()[1], "Failed to unload `Play` script resources: [" + std::to_string(c.start) + ", " +
                                       std::to_string(c.end) + "] is not a valid range.");
    }
    EXPECT_EQ(first->holds + second->holds, 3) << "a refused range holds nothing";

    log.Clear();
    ScriptPlaylist empty(Script("Empty", "; nothing"));
    EXPECT_EQ(empty.Count(), 0);
    // With no commands even the range 0 to -1 completes quietly, although a start after the end is
    // refused for a list that has commands.
    EXPECT_TRUE(empty.HoldResourcesAsync(0, -1).IsCompleted());
    empty.ReleaseResources();
    EXPECT_TRUE(log.Errors().empty()) << "an empty list has nothing to hold and says nothing";
}

TEST(PlayedScriptRegisterTest, RangesGrowAtTheirEdgesAndNeighboursStayApart) {
    PlayedScriptRegister reg;
    reg.RegisterPlayedIndex("a", 5);
    reg.RegisterPlayedIndex("a", 7);
    // Index 6 touches both ranges but extends only the first, from [5, 5] to [5, 6]. [7, 7] stays
    // separate, so code reading the ranges must not expect neighbours to be merged.
    reg.RegisterPlayedIndex("a", 6);
    ASSERT_EQ(reg.playedScripts.size(), 1u);
    // Refers into the register's own list. Asking about another script name would add an entry to
    // that list and could move its elements, so only "a" is used while this reference is read.
    const auto& ranges = reg.playedScripts[0].PlayedIndexes;
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].startIndex, 5);
    EXPECT_EQ(ranges[0].endIndex, 6);
    EXPECT_EQ(ranges[1].startIndex, 7);
    EXPECT_EQ(ranges[1].endIndex, 7);
    EXPECT_EQ(reg.CountPlayed(), 3);
    EXPECT_TRUE(reg.IsIndexPlayed("a", 6));
    EXPECT_FALSE(reg.IsIndexPlayed("a", 8));

    reg.RegisterPlayedIndex("a", 6);
    EXPECT_EQ(reg.CountPlayed(), 3) << "twice changes nothing";
    reg.RegisterPlayedIndex("a", 4);
    EXPECT_EQ(reg.playedScripts[0].PlayedIndexes[0].startIndex, 4) << "grows downward too";
    EXPECT_EQ(reg.CountPlayed(), 4);
}

// Names are compared with case, so asking for "intro" does not find "Intro" and appends a second
// entry with no ranges. CountPlayed adds up the indexes in the ranges, so that entry leaves it at
// 1.
TEST(PlayedScriptRegisterTest, ScriptsAreTellApartByExactNameAndAskingMakesAnEntry) {
    PlayedScriptRegister reg;
    reg.RegisterPlayedIndex("Intro", 0);
    EXPECT_FALSE(reg.IsIndexPlayed("intro", 0));
    ASSERT_EQ(reg.playedScripts.size(), 2u) << "an asked-about script gets an empty entry";
    EXPECT_TRUE(reg.playedScripts[1].PlayedIndexes.empty());
    EXPECT_EQ(reg.CountPlayed(), 1);
}

TEST(PlayedScriptRegisterTest, SavedFormRoundTrips) {
    PlayedScriptRegister reg;
    reg.RegisterPlayedIndex("Intro", 2);
    reg.RegisterPlayedIndex("Intro", 3);
    reg.RegisterPlayedIndex("Market", 0);
    const std::string json = pf::ToJson(reg);
    // The whole text is compared, which pins the field names and their order; renaming a member of
    // the register would show up here.
    EXPECT_EQ(json,
              "{\"playedScripts\":[{\"ScriptName\":\"Intro\",\"PlayedIndexes\":[{\"startIndex\":2,\"endIndex\":3}]},"
              "{\"ScriptName\":\"Market\",\"PlayedIndexes\":[{\"startIndex\":0,\"endIndex\":0}]}]}");
    PlayedScriptRegister back = pf::FromJson<PlayedScriptRegister>(json);
    EXPECT_TRUE(back.IsIndexPlayed("Intro", 3));
    EXPECT_TRUE(back.IsIndexPlayed("Market", 0));
    // The range 2 to 3 counts as two indexes and Market adds one.
    EXPECT_EQ(back.CountPlayed(), 3);
}

} // namespace commandbase_test
} // namespace Kestrova
