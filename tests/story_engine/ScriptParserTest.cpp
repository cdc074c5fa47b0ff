/*
 * Feeds small scripts, held as string literals or built from seeded random pieces, through the
 * `Script` constructor and checks the lines, commands, parameters, labels and hashes that come
 * out. Text is mended, trimmed as a whole, cut into lines and trimmed again; defines met so far
 * are then filled in, and a text line is expanded into print and inline commands. Table tests pin
 * exact results, while the random ones compare the parser with a second route to the same answer,
 * such as a lazy regular expression or parsing a command's text again. The helpers cast lines
 * without a check, so a test must know the kind of the line it asks for. Where errors are counted,
 * the log capture has to exist before the script is parsed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/lib/Regex.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"
#include "story/engine/script/Script.h"
#include "tests/support/CapturedLog.h"

namespace Kestrova {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

// Flattens the parameters into a plain list, so a comparison covers their order and the spelling
// of their names, which `Find` ignores.
Params ParamsOf(const CommandScriptLine& line) {
    Params out;
    for (const auto& [name, value] : line.CommandParameters()) out.emplace_back(name, value);
    return out;
}

// The cast is unchecked, so `lineIndex` must name a generic text line. An index outside the
// script, negative ones included, makes `at` throw instead of reading past the end.
Texts InlinedTexts(const Script& script, int lineIndex) {
    Texts out;
    const auto& line = static_cast<const GenericTextScriptLine&>(*script.Lines().at(static_cast<std::size_t>(lineIndex)));
    for (const auto& command : line.InlinedCommandLines()) out.push_back(command->Text());
    return out;
}

// Returns a reference into the script, not a copy, so the script has to outlive it. The line must
// be a command line, since the cast does not check.
const CommandScriptLine& CommandAt(const Script& script, int lineIndex) {
    return static_cast<const CommandScriptLine&>(*script.Lines().at(static_cast<std::size_t>(lineIndex)));
}

TEST(ScriptParserTest, EachLineResolvesToOneKindByItsFirstCharacter) {
    // Blank text counts as a comment, and a mark further in decides nothing: `a@b` starts with
    // `a`, so it is generic text. A bare `@` is a command even without a name.
    const std::vector<std::pair<const char*, ScriptLineType>> cases = {
        {"", ScriptLineType::Comment},       {" \t", ScriptLineType::Comment},
        {"@cmd", ScriptLineType::Command},   {"@", ScriptLineType::Command},
        {"; note", ScriptLineType::Comment}, {"#label", ScriptLineType::Label},
        {">K v", ScriptLineType::Define},    {"Mira: hi", ScriptLineType::GenericText},
        {"[cmd]", ScriptLineType::GenericText}, {"\"quoted\"", ScriptLineType::GenericText},
        {"a@b", ScriptLineType::GenericText},   {"가나", ScriptLineType::GenericText},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(Script::ResolveLineType(text), kind) << "'" << text << "'";

    // Leading white space and zero-width marks are trimmed before the kind is read.
    const Script script("s", "\xEF\xBB\xBF  @a\n\t;c\n \xE2\x80\x8B#l\n  >K v\n  text");
    const std::vector<ScriptLineType> kinds = {ScriptLineType::Command, ScriptLineType::Comment, ScriptLineType::Label,
                                               ScriptLineType::Define, ScriptLineType::GenericText};
    // An assertion that stops the test, because the loop below indexes `Lines()` by the size of
    // `kinds`.
    ASSERT_EQ(script.Lines().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(script.Lines()[i]->Type(), kinds[i]) << i;
        EXPECT_EQ(script.Lines()[i]->LineIndex(), static_cast<int>(i));
        EXPECT_EQ(script.Lines()[i]->ScriptName(), "s");
    }
    // Every kind occurs once in the script, so each typed list must hold one line; a line filed
    // under two kinds or none would show here.
    EXPECT_EQ(script.CommandLines().size(), 1u);
    EXPECT_EQ(script.CommentLines().size(), 1u);
    EXPECT_EQ(script.LabelLines().size(), 1u);
    EXPECT_EQ(script.DefineLines().size(), 1u);
    EXPECT_EQ(script.GenericTextLines().size(), 1u);
}

TEST(ScriptParserTest, SplittingCountsEveryBreakKindAndSkipsLeadingBlankLines) {
    struct Case {
        std::optional<std::string> text;
        std::size_t lines;
    };
    // The text is trimmed as a whole before it is cut, so blank lines at either end vanish while
    // those in the middle count: `\n\n\na\nb` gives 2 lines, `a\n\n\nb` gives 4. `\r\n` is one
    // break but `\n\r` is two, so `a\n\rb` has an empty line between its letters. Text that is
    // missing or blank still yields one empty line.
    const std::vector<Case> cases = {
        {std::nullopt, 1}, {"", 1},         {" \r\n\t ", 1},  {"a\r\nb", 2},  {"a\rb", 2},
        {"a\n\rb", 3},     {"\n\n\na\nb", 2}, {"a\n\n\nb", 4}, {"a\nb\n\n", 2},
    };
    for (const auto& c : cases) {
        // The view points into `c.text`, which lives as long as the table. The explicit type gives
        // both branches of the conditional a common type.
        const Script script("s", c.text ? std::optional<std::string_view>(*c.text) : std::nullopt);
        EXPECT_EQ(script.Lines().size(), c.lines) << (c.text ? *c.text : "(none)");
    }
    const Script empty("s", "   ");
    ASSERT_EQ(empty.Lines().size(), 1u);
    EXPECT_EQ(empty.GetCommentForLine(0), std::nullopt) << "a blank line's comment text is none";
    EXPECT_EQ(empty.Lines()[0]->Type(), ScriptLineType::Comment);
}

TEST(ScriptParserTest, CommandLinesSplitIntoNameAndParameters) {
    struct Case {
        const char* line;
        const char* name;
        Params params;
    };
    // The first colon outside quotes parts name from value, so `a:b:c` is `a` with `b:c`, while
    // `"a:b"` is a nameless value. Quotes around a whole value are dropped; quotes inside one, as
    // in `x"y z"w`, stay but still keep the blank from ending it. An escaped quote loses its
    // backslash and opens nothing. An unclosed quote runs to the end of the line and its parameter
    // is dropped: `b:"open x:1` leaves no parameters at all, not even `x`.
    const std::vector<Case> cases = {
        {"@cmd", "cmd", {}},
        {"@cmd  value", "cmd", {{"", "value"}}},
        {"@cmd a:1 b:2", "cmd", {{"a", "1"}, {"b", "2"}}},
        {"@cmd a:1\t\tb:2", "cmd", {{"a", "1"}, {"b", "2"}}},
        {"@cmd a:b:c", "cmd", {{"a", "b:c"}}},
        {"@cmd a:", "cmd", {{"a", ""}}},
        {"@cmd \"x\"", "cmd", {{"", "x"}}},
        {"@cmd \"a:b\"", "cmd", {{"", "a:b"}}},
        {"@cmd name:\"two  words\"", "cmd", {{"name", "two  words"}}},
        {"@print text:\"say \\\"hi\\\" now\"", "print", {{"text", "say \"hi\" now"}}},
        {"@cmd a:\\\"x", "cmd", {{"a", "\"x"}}},
        {"@cmd a:1 b:\"never closed", "cmd", {{"a", "1"}}},
        {"@cmd b:\"open x:1", "cmd", {}},
        {"@cmd a:x\"y z\"w", "cmd", {{"a", "x\"y z\"w"}}},
        // Only a blank ends the name; the parameters still start after a tab.
        {"@cmd\tx:1", "cmd\tx:1", {{"x", "1"}}},
        {"@a@b", "b", {}},
        {"@wait 1.5", "wait", {{"", "1.5"}}},
        {"@명령 대상:미라", "명령", {{"대상", "미라"}}},
    };
    for (const auto& c : cases) {
        const Script script("s", c.line);
        const auto& line = CommandAt(script, 0);
        EXPECT_EQ(line.CommandName(), c.name) << c.line;
        EXPECT_EQ(ParamsOf(line), c.params) << c.line;
        // A command on a line of its own has inline index 0, the same as the first command of a
        // text line.
        EXPECT_EQ(line.InlineIndex(), 0);
    }
}

TEST(ScriptParserTest, ParameterNamesIgnoreCase) {
    const Script script("s", "@cmd Actor:Mira");
    const auto& params = CommandAt(script, 0).CommandParameters();
    // `Find` returns a null pointer for a missing name, so the test stops here before the next
    // line dereferences the result.
    ASSERT_NE(params.Find("actor"), nullptr);
    EXPECT_EQ(*params.Find("ACTOR"), "Mira");
}

// Past a handful of parameters the lookups go through an index: names still
// match ignoring case (also beyond ASCII), keep their order, and a repeat far
// down the line is still found.
TEST(ScriptParserTest, ManyParametersKeepOrderAndFindRepeats) {
    // Builds `@cmd Key0:0 Key1:1 ...` up to `Key39:39` and then a name starting with a two-byte
    // letter, 41 parameters in all, with `expected` filled in the same order.
    std::string line = "@cmd";
    Params expected;
    for (int i = 0; i < 40; ++i) {
        line += " Key" + std::to_string(i) + ":" + std::to_string(i);
        expected.emplace_back("Key" + std::to_string(i), std::to_string(i));
    }
    line += " \xC3\x84rger:x";
    expected.emplace_back("\xC3\x84rger", "x");
    const Script script("s", line);
    const auto& params = CommandAt(script, 0).CommandParameters();
    EXPECT_EQ(ParamsOf(CommandAt(script, 0)), expected);
    ASSERT_NE(params.Find("KEY39"), nullptr);
    EXPECT_EQ(*params.Find("key39"), "39");
    ASSERT_NE(params.Find("\xC3\xA4RGER"), nullptr) << "a non-ASCII name folds through the index too";
    // `Key40` is one past the last name the loop made, so a lookup that matched on a prefix such
    // as `Key4` would be caught.
    EXPECT_EQ(params.Find("Key40"), nullptr);
    // A copy has an index of its own.
    const auto copy = params;
    EXPECT_TRUE(copy == params);
    ASSERT_NE(copy.Find("KEY12"), nullptr);
    EXPECT_EQ(*copy.Find("KEY12"), "12");

    // The repeats aim at the first name, a late one and the non-ASCII one, each in another case
    // than the original. Control reaches `ADD_FAILURE` only when the constructor fails to throw.
    for (const char* repeat : {" KEY0:again", " key39:again", " \xC3\xA4rger:again"}) {
        try {
            const Script twice("s", line + repeat);
            ADD_FAILURE() << "parsed a repeat of" << repeat;
        } catch (const ScriptParseException& e) {
            // Line numbers in exceptions count from 1, unlike `LineIndex()`, which counts from 0.
            EXPECT_EQ(e.LineNumber(), 1);
        }
    }
    // The capture must be in place before the parse, since the error is logged while the script is
    // being built.
    dw::test::CapturedLog log;
    const Script nameless("s", line + " x y", nullptr, false);
    // `x` is taken as the one nameless value, making 42 parameters, and `y` is the second, which
    // is logged and left out.
    EXPECT_EQ(CommandAt(nameless, 0).CommandParameters().size(), expected.size() + 1);
    EXPECT_EQ(log.Errors(), (Texts{std::string(CommandScriptLine::NamelessParameterError)}));
}

// A print command comes with its parameters rather than reading its own text
// back; they must be exactly what reading that text back gives, whatever the
// author and the printed runs hold (quotes, escapes, a closing backslash,
// colons, blanks, tabs, braces a define fills).
TEST(ScriptParserTest, ExpandedCommandsHoldWhatTheirTextParsesTo) {
    const std::vector<std::string> authors = {
        "", "Mira: ", "Mi\"ra: ", "a:b: ", "Mira\\: ", "{K}: ", "K: ", "\"Q\": ", "Mi\\\"ra: "};
    const std::vector<std::string> pieces = {"a",    " ",   "  ",  "\t",           "\"",          "\\",
                                             "\\\"", ":",   "x:1", "[w 1]",        "[c \"a b\"]", "[",
                                             "]",    "{K}", "{",   "\xEB\xAF\xB8", "y:\"z\""};
    // A fixed seed makes each run test the same lines, so a failure can be repeated. The remainder
    // of the raw generator output is used because, unlike the standard distributions, it gives the
    // same picks with every standard library.
    std::mt19937 rng(2468);
    for (int round = 0; round < 4000; ++round) {
        // The define's value is `v"al\`, so each filled `{K}` brings in a quote and a backslash,
        // which can end up right before the closing quote of the printed text.
        std::string line = ">K v\"al\\\n" + authors[rng() % authors.size()];
        for (int n = 1 + static_cast<int>(rng() % 8); n > 0; --n) line += pieces[rng() % pieces.size()];
        dw::test::CapturedLog log;
        std::unique_ptr<Script> script;
        try {
            script = std::make_unique<Script>("s", line, nullptr, true);
        } catch (const ScriptParseException&) {
            continue; // an inline command that names a parameter twice
        }
        // No author or piece starts with `@`, `;`, `#` or `>`, so the last line is either generic
        // text or, when the random part was trimmed away, the define itself.
        if (script->Lines().back()->Type() != ScriptLineType::GenericText) continue; // only blanks after the define
        const auto& text = static_cast<const GenericTextScriptLine&>(*script->Lines().back());
        for (const auto& command : text.InlinedCommandLines()) {
            // Parses the command's own text afresh with the same line and inline index. A mismatch
            // means that the parameters handed over during expansion differ from what the text
            // says.
            const CommandScriptLine reread("s", command->LineIndex(), command->Text(), nullptr, command->InlineIndex(),
                                           true);
            ASSERT_EQ(command->CommandName(), reread.CommandName()) << line;
            ASSERT_EQ(ParamsOf(*command), ParamsOf(reread)) << line << "\n" << command->Text();
        }
    }
}

// Lines are cut at "\r\n", "\n" and "\r" and trimmed in place; the pieces
// must be what splitting and trimming copies gives.
TEST(ScriptParserTest, LineCuttingMatchesSplittingTheText) {
    // No piece holds a bracket, a define or a command mark, so nothing is expanded or substituted
    // and `Text()` is just the cut and trimmed line. Neighbouring pieces may also join: `\r`
    // followed by `\n` becomes one break.
    const std::vector<std::string> pieces = {"a", "b c", "\r",           "\n",       "\r\n",
                                             " ", "\t",  "\xE2\x80\x8B", "\xC2\xA0", "\xEB\xAF\xB8"};
    std::mt19937 rng(4321);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = static_cast<int>(rng() % 12); n > 0; --n) text += pieces[rng() % pieces.size()];
        // The whole text is trimmed before splitting, in the same order as the parser does it;
        // splitting first would keep blank lines at the ends and make the counts differ.
        const std::string whole = pf::TrimFull(text);
        Texts expected;
        // Blank text still stands for one empty line, so an empty list would be the wrong
        // expectation.
        if (whole.empty())
            expected.emplace_back();
        else
            for (const std::string& line : pf::SplitLines(whole)) expected.push_back(pf::TrimFull(line));
        const Script script("s", text);
        Texts got;
        for (const auto& line : script.Lines()) got.push_back(line->Text());
        ASSERT_EQ(got, expected) << "'" << text << "'";
    }
}

// Bad bytes anywhere, after ASCII runs of any length, are mended before the
// lines are cut: the script parses as its mended text does.
TEST(ScriptParserTest, BadBytesAfterAnyRunOfAsciiAreMended) {
    // The first seven pieces are well formed. The rest are a byte that never occurs in UTF-8, two
    // cut-off sequences, a stray continuation byte, an encoded surrogate, a code point above
    // U+10FFFF and an overlong form. Pieces can also complete each other: `\xC3` followed by
    // `\x80` is a valid letter, so mending has to look at the joined text and not at single
    // pieces.
    const std::vector<std::string> pieces = {
        "a",    "abcdefg", "abcdefgh", "@c v", "\n",           "\xEB\xAF\xB8",     "\xC3\xA4",
        "\xff", "\xC3",    "\xE2\x80", "\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xAF"};
    std::mt19937 rng(99);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = static_cast<int>(rng() % 10); n > 0; --n) text += pieces[rng() % pieces.size()];
        // Both scripts are built with the same flag, so only the state of the bytes differs
        // between them.
        const Script raw("s", text, nullptr, true);
        const Script mended("s", pf::SanitizeUtf8(text), nullptr, true);
        // The sizes must agree before the loop uses one index for both scripts.
        ASSERT_EQ(raw.Lines().size(), mended.Lines().size()) << "'" << text << "'";
        for (std::size_t i = 0; i < raw.Lines().size(); ++i) {
            ASSERT_EQ(raw.Lines()[i]->Text(), mended.Lines()[i]->Text()) << "'" << text << "'";
            ASSERT_TRUE(pf::IsValidUtf8(raw.Lines()[i]->Text()));
        }
    }
}

TEST(ScriptParserTest, ASecondNamelessParameterIsLoggedAndStopsTheLine) {
    struct Case {
        const char* line;
        bool ignoreErrors;
        Params params;
        std::size_t errors;
    };
    // Without the ignore flag the second nameless value ends the parse of its line: `x y z:1`
    // keeps `x` and loses `z`. With the flag `y` is skipped silently and reading goes on, so `z`
    // is kept. One nameless value after a named one is no error.
    const std::vector<Case> cases = {
        {"@cmd x y", false, {{"", "x"}}, 1},
        {"@cmd x y", true, {{"", "x"}}, 0},
        {"@cmd x y z:1", false, {{"", "x"}}, 1},
        {"@cmd x y z:1", true, {{"", "x"}, {"z", "1"}}, 0},
        {"@cmd z:1 x", false, {{"z", "1"}, {"", "x"}}, 0},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps errors of earlier cases out of the count.
        dw::test::CapturedLog log;
        const Script script("s", c.line, nullptr, c.ignoreErrors);
        EXPECT_EQ(ParamsOf(CommandAt(script, 0)), c.params) << c.line << " ignore " << c.ignoreErrors;
        const auto errors = log.Errors();
        EXPECT_EQ(errors.size(), c.errors) << c.line;
        if (!errors.empty()) {
            EXPECT_EQ(errors[0], CommandScriptLine::NamelessParameterError);
        }
    }
}

TEST(ScriptParserTest, ParseErrorsNameTheScriptAndTheLineAndLeaveNoScript) {
    struct Case {
        const char* text;
        const char* kind;
        int lineNumber;
    };
    const std::vector<Case> cases = {
        {"; intro\n@cmd a:1 A:2", "CommandScriptLine", 2},
        {"\n\n#top\nMira: hi [go x:1 X:2]", "CommandScriptLine", 2},
        {"a\nb\n>KEY", "DefineScriptLine", 3},
        {">K\tv", "DefineScriptLine", 1},
    };
    for (const auto& c : cases) {
        // Declared outside the `try` so that it can be checked afterwards. When the constructor
        // throws, the assignment never happens and the pointer stays null.
        std::unique_ptr<Script> script;
        try {
            script = std::make_unique<Script>("chapter1", c.text);
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const ScriptParseException& e) {
            EXPECT_EQ(e.ScriptName(), "chapter1");
            EXPECT_EQ(e.LineNumber(), c.lineNumber) << c.text;
            const std::string expected = std::string(c.kind) + ": Error parsing `chapter1` script at line #" +
                                         std::to_string(c.lineNumber) + ".";
            // `rfind` with position 0 tests for a prefix, so the message may go on with details
            // after the expected sentence.
            EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
        }
        EXPECT_EQ(script, nullptr);
    }
    // A duplicate nameless value is no parse error, even with the same text twice.
    EXPECT_NO_THROW(Script("s", "@cmd x x", nullptr, true));
}

TEST(ScriptParserTest, TextLinesExpandIntoPrintAndInlineCommands) {
    struct Case {
        const char* line;
        Texts commands;
    };
    // Text without brackets becomes one print and nothing else. Once a line holds an inline
    // command, its prints get `waitInput:False` and a single `@WaitForInput` closes the line.
    // `reset:False` marks a print that follows an earlier print, so in `[  wait 1  ] done` the
    // text lacks it although a command comes before. `Mira: ` is trimmed to `Mira:` first, and
    // with no blank after the colon it has no author. A bracket opens at the first `[` and closes
    // at the next `]`, so `[[a]` is the command `[a`.
    const std::vector<Case> cases = {
        {"Mira: Hello [cmd] world",
         {"@print text:\"Hello \" actor:Mira waitInput:False", "@cmd",
          "@print text:\" world\" actor:Mira reset:False waitInput:False", "@WaitForInput"}},
        {"Hello world", {"@print text:\"Hello world\""}},
        {"[cmd]", {"@cmd", "@WaitForInput"}},
        {"[a][b]", {"@a", "@b", "@WaitForInput"}},
        {"a [b] c",
         {"@print text:\"a \" waitInput:False", "@b", "@print text:\" c\" reset:False waitInput:False",
          "@WaitForInput"}},
        {"[  wait 1  ] done", {"@wait 1", "@print text:\" done\" waitInput:False", "@WaitForInput"}},
        {"Two words: text", {"@print text:\"Two words: text\""}},
        {"\"Q\": text", {"@print text:\"\\\"Q\\\": text\""}},
        {"Mira:no blank", {"@print text:\"Mira:no blank\""}},
        {"Mira: ", {"@print text:\"Mira:\""}},
        {"x [never closed", {"@print text:\"x [never closed\""}},
        {"Mira: [[a]", {"@[a", "@WaitForInput"}},
        {"a]b[c", {"@print text:\"a]b[c\""}},
        {"Mira\xC2\xA0Kade: hi", {"@print text:\"Mira\xC2\xA0Kade: hi\""}},
        {"미라: 안녕 [cmd]", {"@print text:\"안녕 \" actor:미라 waitInput:False", "@cmd", "@WaitForInput"}},
    };
    for (const auto& c : cases) {
        const Script script("s", c.line);
        EXPECT_EQ(InlinedTexts(script, 0), c.commands) << c.line;
    }
}

TEST(ScriptParserTest, ExpandedCommandsCarryTheirLineAndPosition) {
    const Script script("s", "; top\nMira: Hello [cmd] world\n@after");
    const auto& text = static_cast<const GenericTextScriptLine&>(*script.Lines()[1]);
    // Hello, cmd, world and the closing wait make four commands, and the loop below indexes all of
    // them.
    ASSERT_EQ(text.InlinedCommandLines().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& command = *text.InlinedCommandLines()[static_cast<std::size_t>(i)];
        // The inline index counts generated prints and the final wait along with the commands the
        // script spells out, so `[cmd]` sits at 1 and not at 0.
        EXPECT_EQ(command.InlineIndex(), i);
        EXPECT_EQ(command.LineIndex(), 1);
        EXPECT_EQ(command.ScriptName(), "s");
    }
    const auto& first = *text.InlinedCommandLines()[0];
    EXPECT_EQ(first.CommandName(), "print");
    EXPECT_EQ(ParamsOf(first), (Params{{"text", "Hello "}, {"actor", "Mira"}, {"waitInput", "False"}}));
    EXPECT_EQ(ParamsOf(*text.InlinedCommandLines()[2]),
              (Params{{"text", " world"}, {"actor", "Mira"}, {"reset", "False"}, {"waitInput", "False"}}));
    EXPECT_EQ(text.InlinedCommandLines()[3]->CommandName(), "WaitForInput");

    // Quotes and a blank in the printed text survive the trip through a command line.
    const Script quoted("s", "Mira: She said \"go  on\" \\\"twice\\\"");
    // The backslashes typed before the quotes around `twice` are part of the text and come back
    // unchanged, rather than being consumed as escapes.
    EXPECT_EQ(*static_cast<const GenericTextScriptLine&>(*quoted.Lines()[0])
                   .InlinedCommandLines()[0]
                   ->CommandParameters()
                   .Find("text"),
              "She said \"go  on\" \\\"twice\\\"");

    // Commands come in script order: the comment adds none, the text line adds four and `@after`
    // is the fifth, at index 4.
    const auto all = script.CollectAllCommandLines();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1]->CommandName(), "cmd");
    EXPECT_EQ(all[4]->CommandName(), "after");
    EXPECT_EQ(all[4]->LineIndex(), 2);
}

TEST(ScriptParserTest, DefinesApplyFromTheirLineOn) {
    const Script script("s", "K: before {K}\n>K Mira\nK: Hi {K}\n>k Kade\n{k} and {K}\n@show {K}");
    EXPECT_EQ(script.Lines()[0]->Text(), "K: before {K}") << "a line above the define is left alone";
    // Both uses of the key are filled: the author `K` before the colon and `{K}` in the text.
    EXPECT_EQ(script.Lines()[2]->Text(), "Mira: Hi Mira");
    EXPECT_EQ(InlinedTexts(script, 2), (Texts{"@print text:\"Hi Mira\" actor:Mira"}));
    // ">k" replaces the value of "K" (keys ignore case) but the key keeps its first
    // spelling, and braces match that spelling exactly.
    EXPECT_EQ(script.Lines()[4]->Text(), "{k} and Kade");
    EXPECT_EQ(CommandAt(script, 5).Text(), "@show Kade");
    // The define line itself reports the key as it was typed there, `k`, even though the value it
    // sets is reached through `{K}`.
    const auto& define = static_cast<const DefineScriptLine&>(*script.Lines()[3]);
    EXPECT_EQ(define.DefineKey(), "k");
    EXPECT_EQ(define.DefineValue(), "Kade");
}

TEST(ScriptParserTest, DefineValuesAndOrder) {
    struct Case {
        const char* text;
        const char* lastLine;
    };
    // Defines are filled one after another in the order they were made. With `>A {B}` first, `{A}`
    // becomes `{B}` and the later `B` turns that into `b`; with `>B b` first, `B` has had its turn
    // when `{A}` brings in `{B}`, which then stays. Blanks before and after a value are dropped,
    // but the double blank inside `spaced  value` is kept.
    const std::vector<Case> cases = {
        {">A {B}\n>B b\n{A}", "b"},       // a value naming a later define is expanded by it
        {">B b\n>A {B}\n{A}", "{B}"},     // a define line itself is never substituted
        {">K   spaced  value  \n[{K}]", "[spaced  value]"},
        {">K\xC2\xA0v w\n{K\xC2\xA0v}", "w"}, // only U+0020 ends the key
        {">K v\nK: K: x", "v: v: x"},     // an author define replaces every "K: "
        {">K v\nsay K: x", "say K: x"},   // but only when the line starts with it
    };
    for (const auto& c : cases) {
        const Script script("s", c.text);
        EXPECT_EQ(script.Lines().back()->Text(), c.lastLine) << c.text;
    }
}

TEST(ScriptParserTest, GlobalDefinesComeFirstAndLocalOnesOverrideThem) {
    const Script globals("globals", ">Hero Mira\n>Empty x\n>Place Harbor");
    // A list of its own, so adding to it below leaves the `globals` script as it was.
    Script::Defines defines = globals.DefineLines();
    // A global define with an empty value is not copied.
    defines.push_back(std::make_shared<DefineScriptLine>("globals", 9, ">Blank ", nullptr, false));
    // The global key keeps its spelling `Hero` when `>hero Kade` replaces the value, so `{Hero}`
    // reads Mira above that line and Kade below it.
    const Script script("s", "{Hero} at {Place} {Blank}\n>hero Kade\n{Hero}", &defines);
    EXPECT_EQ(script.Lines()[0]->Text(), "Mira at Harbor {Blank}");
    EXPECT_EQ(script.Lines()[2]->Text(), "Kade");
    const Script again("s", "{Hero}", &defines);
    EXPECT_EQ(again.Lines()[0]->Text(), "Mira") << "a local define does not leak into the globals";
}

TEST(ScriptParserTest, CommentsLabelsAndLookups) {
    const Script script("s", "; first ; second\n# a#b\n# Start\nMira: a [b] c\n@go\nplain");
    // Comment text starts after the last `;`, just as label text starts after the last `#`, which
    // is why `# a#b` is the label `b`. Lines of another kind and indices outside the script give
    // no comment instead of an error.
    EXPECT_EQ(script.GetCommentForLine(0), "second");
    EXPECT_EQ(script.GetCommentForLine(1), std::nullopt);
    EXPECT_EQ(script.GetCommentForLine(-1), std::nullopt);
    EXPECT_EQ(script.GetCommentForLine(99), std::nullopt);
    EXPECT_EQ(script.LabelLines()[0]->LabelText(), "b");
    EXPECT_TRUE(script.LabelExists("start"));
    EXPECT_TRUE(script.LabelExists("START"));
    // A label has to match in full; the beginning of one is not enough.
    EXPECT_FALSE(script.LabelExists("Star"));
    EXPECT_EQ(script.GetLineIndexForLabel("start"), 2);
    EXPECT_EQ(script.GetLineIndexForLabel("missing"), -1);

    struct Count {
        int line;
        int commands;
    };
    for (const Count& c : std::vector<Count>{{0, 0}, {1, 0}, {3, 4}, {4, 1}, {5, 1}, {-1, 0}, {6, 0}})
        EXPECT_EQ(script.CountCommandsAtLine(c.line), c.commands) << c.line;
    // Valid command indices run from 0 to the count minus one, so 3 is the final one of four. A
    // line without commands has no valid index, not even 0.
    EXPECT_TRUE(script.IsCommandFinalAtLine(3, 3));
    EXPECT_FALSE(script.IsCommandFinalAtLine(3, 2));
    EXPECT_TRUE(script.IsCommandFinalAtLine(4, 0));
    EXPECT_TRUE(script.IsCommandIndexValid(3, 3));
    EXPECT_FALSE(script.IsCommandIndexValid(3, 4));
    EXPECT_FALSE(script.IsCommandIndexValid(0, 0));
    EXPECT_TRUE(script.IsLineIndexValid(5));
    EXPECT_FALSE(script.IsLineIndexValid(6));
    EXPECT_FALSE(script.IsLineIndexValid(-1));
}

// A jump finds its label by name ignoring case, the first of a name winning,
// whatever else the script holds; the name is the label's text after defines.
TEST(ScriptParserTest, ALabelIsFoundIgnoringCaseAndTheFirstOfItsNameWins) {
    const Script script("s", "# Start\n@a\n# START\n# \u00c4rger\n#\n>L Gate\n# {L}\n# start");
    struct Row {
        const char* label;
        int line;
    };
    for (const Row& row : std::vector<Row>{{"start", 0},
                                           {"START", 0},
                                           {"sTaRt", 0},
                                           {"\u00e4rger", 3},
                                           {"\u00c4RGER", 3},
                                           {"", 4},
                                           {"gate", 6},
                                           {"{L}", -1},
                                           {"start ", -1},
                                           {"Star", -1},
                                           {"Starts", -1},
                                           {"\u00c4rge", -1}}) {
        EXPECT_EQ(script.GetLineIndexForLabel(row.label), row.line) << row.label;
        // Existence and lookup must agree: a label exists exactly when its index is not -1.
        EXPECT_EQ(script.LabelExists(row.label), row.line >= 0) << row.label;
    }

    // Ready lines are looked up by their own indices, the first again winning.
    Script ready("r", {std::make_shared<CommentScriptLine>("r", 0, "; top", nullptr, false),
                       std::make_shared<LabelScriptLine>("r", 1, "#Loop", nullptr, false),
                       std::make_shared<LabelScriptLine>("r", 2, "#loop", nullptr, false)});
    EXPECT_EQ(ready.GetLineIndexForLabel("LOOP"), 1);
    // A translated line takes the label's place in the lines; the labels keep
    // what the text held.
    ready.ReplaceLine(std::make_shared<LabelScriptLine>("r", 1, "#Elsewhere", nullptr, false));
    EXPECT_EQ(ready.GetLineIndexForLabel("loop"), 1);
    EXPECT_EQ(ready.GetLineIndexForLabel("elsewhere"), -1);
}

TEST(ScriptParserTest, ContentHashIsTheHexHashOfTheTrimmedText) {
    // The last literal is split in two because a hex escape takes every hex digit that follows,
    // and `\xBF` would swallow the `a`.
    const Script script("s", "a\n>K abc\n{K}\n   \n\xEF\xBB\xBF" "a");
    EXPECT_EQ(script.Lines()[0]->ContentHash(), "cafae02c");
    EXPECT_EQ(script.Lines()[2]->ContentHash(), "7aaf7d48") << "hashed after substitution";
    // An empty line hashes to a bare `0`, without padding to eight digits.
    EXPECT_EQ(script.Lines()[3]->ContentHash(), "0");
    EXPECT_EQ(script.Lines()[4]->ContentHash(), "cafae02c");
    // A text line made with no commands and no source has empty text, so it hashes like a blank
    // line.
    const GenericTextScriptLine ready("s", 0, {}, false);
    EXPECT_EQ(ready.Text(), "");
    EXPECT_EQ(ready.ContentHash(), "0");
}

TEST(ScriptParserTest, BadBytesAndUnicodeEndsAreHandledOnce) {
    const Script script("s", "Mira: caf\xff\n@cmd a:\xfe\ntext\xC2\xA0\xE2\x80\x8B\n\xE3\x80\x80; wide");
    // One bad byte becomes one U+FFFD, written here as its three UTF-8 bytes.
    EXPECT_EQ(script.Lines()[0]->Text(), "Mira: caf\xEF\xBF\xBD");
    EXPECT_EQ(*CommandAt(script, 1).CommandParameters().Find("a"), "\xEF\xBF\xBD");
    EXPECT_EQ(script.Lines()[2]->Text(), "text\xC2\xA0")
        << "white space is trimmed before the zero-width mark is, so the no-break space stays";
    EXPECT_EQ(script.Lines()[3]->Type(), ScriptLineType::Comment) << "an ideographic space is trimmed before the kind";
    // The hash is taken from the mended text, so the raw bytes and their mended form agree. The
    // other script name, `t`, shows that the name plays no part in it.
    EXPECT_EQ(script.Lines()[0]->ContentHash(), Script("t", "Mira: caf\xEF\xBF\xBD").Lines()[0]->ContentHash());
}

TEST(ScriptParserTest, ReplacingALineKeepsTheTypedLists) {
    Script script("s", "Mira: hi\n@go");
    // Both commands carry line index 0, the slot they are going to fill, and inline indices in
    // sequence.
    std::vector<std::shared_ptr<CommandScriptLine>> localized = {
        std::make_shared<CommandScriptLine>("s", 0, "@print text:\"salut\"", nullptr, 0, false),
        std::make_shared<CommandScriptLine>("s", 0, "@WaitForInput", nullptr, 1, false)};
    script.ReplaceLine(std::make_shared<GenericTextScriptLine>("s", 0, localized, false));
    EXPECT_EQ(script.CountCommandsAtLine(0), 2);
    // The two replacement commands plus `@go`: this list is gathered from the current lines,
    // unlike the typed list checked next, which still has the single print of `Mira: hi`.
    EXPECT_EQ(script.CollectAllCommandLines().size(), 3u);
    EXPECT_EQ(script.GenericTextLines()[0]->InlinedCommandLines().size(), 1u) << "the typed list keeps the source";
    // The replaced position comes from the line's own index, and 5 lies outside a script of two
    // lines.
    EXPECT_THROW(script.ReplaceLine(std::make_shared<CommentScriptLine>("s", 5, "", nullptr, false)),
                 pf::ArgumentOutOfRangeException);
}

// The one-pass bracket scan finds exactly what the lazy pattern finds.
TEST(ScriptParserTest, BracketScanMatchesTheLazyPattern) {
    const pf::Regex lazy("\\[.*?\\]");
    std::mt19937 rng(1234);
    // With so few characters, nested, unclosed, empty and broken-up brackets all turn up often in
    // texts of at most 23 characters.
    const std::string alphabet = "[]a \n";
    for (int round = 0; round < 2000; ++round) {
        std::string text(static_cast<std::size_t>(rng() % 24), ' ');
        for (char& c : text) c = alphabet[rng() % alphabet.size()];
        std::vector<std::pair<std::size_t, std::size_t>> expected;
        // A match gives a start and a length, while a span gives a start and an end one past the
        // last character, so the length is added to compare them.
        for (const auto& m : lazy.Matches(text)) expected.emplace_back(m.index, m.index + m.length);
        std::vector<std::pair<std::size_t, std::size_t>> found;
        for (const auto& span : FindInlineCommands(text)) found.emplace_back(span.begin, span.end);
        ASSERT_EQ(found, expected) << "'" << text << "'";
    }
}

// A long line of brackets parses in time proportional to its length: eight
// times the text takes about eight times as long (a scan that restarted at
// each "[" would take sixty-four). The two lengths run in turn, and each keeps
// its fastest run, so a machine that gets busier meanwhile slows both alike;
// the bound leaves room beyond that for a suite running beside others.
TEST(ScriptParserTest, LongBracketLinesParseInLinearTime) {
    using Clock = std::chrono::steady_clock;
    // The clock stops before the check and before the script is destroyed, so only the parse is
    // measured.
    const auto once = [](const std::string& text) {
        const auto start = Clock::now();
        const Script script("long", text);
        const auto took = Clock::now() - start;
        EXPECT_EQ(script.Lines().size(), 1u);
        return took;
    };
    // Three extremes: brackets that never close, one early close followed by a long run of `]`,
    // and as many commands as fit. Lambdas without captures convert to the plain function pointers
    // this list holds.
    const std::vector<std::string (*)(std::size_t)> shapes = {
        [](std::size_t n) { return std::string(n, '['); },
        [](std::size_t n) { return std::string(n / 2, '[') + std::string(n / 2, ']'); },
        [](std::size_t n) {
            std::string s;
            for (std::size_t i = 0; i < n / 2; ++i) s += "[]";
            return s;
        },
    };
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        const std::string small = shapes[shape](50'000);
        const std::string large = shapes[shape](400'000);
        // Starting from the largest duration lets the first run replace it through `std::min`.
        auto smallBest = Clock::duration::max(), largeBest = Clock::duration::max();
        for (int round = 0; round < 3; ++round) {
            smallBest = std::min(smallBest, once(small));
            largeBest = std::min(largeBest, once(large));
        }
        // A floor under the short time keeps timer noise out of the ratio: the long text is always
        // allowed at least 2 ms times 24, or 48 ms.
        smallBest = std::max<Clock::duration>(smallBest, std::chrono::milliseconds(2));
        // The factor 24 lies between the 8 of linear growth and the 64 of quadratic growth, which
        // leaves three times the linear cost as room.
        EXPECT_LT(largeBest.count(), smallBest.count() * 24) << "shape " << shape;
    }
    // 100,000 characters are 50,000 pairs. Each empty pair still counts as a command, and the
    // closing wait adds one more.
    const Script pairs("long", shapes[2](100'000));
    EXPECT_EQ(pairs.CountCommandsAtLine(0), 50'001);
}

// A print command's text is written when it is first read; what it reads
// must be the text the line expands into, whichever path wrote it: plain,
// quoted, braced with defines (written at once and read again) and ending in
// a backslash (whose parameters come from reading it).
TEST(ScriptParserTest, PrintCommandTextsReadAsTheLineExpands) {
    // A text ending in a backslash puts it right before the closing quote, which then reads as an
    // escaped one. `Mi{ra}` has no matching define, so its braces stay in the author.
    const struct {
        std::string text;
        Texts commands;
    } cases[] = {
        {"Mira: Hello [cmd] world",
         {"@print text:\"Hello \" actor:Mira waitInput:False", "@cmd",
          "@print text:\" world\" actor:Mira reset:False waitInput:False", "@WaitForInput"}},
        {"She said \"go\" twice", {"@print text:\"She said \\\"go\\\" twice\""}},
        {">K v\n{K} and {x}", {"@print text:\"v and {x}\""}},
        {"Mi{ra}: hi", {"@print text:\"hi\" actor:Mi{ra}"}},
        {"ends in a slash\\", {"@print text:\"ends in a slash\\\""}},
        {"Mira: [a] tail\\", {"@a", "@print text:\" tail\\\" actor:Mira waitInput:False", "@WaitForInput"}},
    };
    for (const auto& c : cases) {
        const Script script("s", c.text);
        EXPECT_EQ(InlinedTexts(script, static_cast<int>(script.Lines().size()) - 1), c.commands) << c.text;
    }
    const Script braced("s", ">K v\n{K} and {x}");
    const auto& print = *static_cast<const GenericTextScriptLine&>(*braced.Lines()[1]).InlinedCommandLines()[0];
    EXPECT_EQ(ParamsOf(print), (Params{{"text", "v and {x}"}}));
    // The hash must match that of a command built directly from the expected text, so it cannot
    // depend on how the print came to be.
    EXPECT_EQ(print.ContentHash(),
              CommandScriptLine("s", 1, "@print text:\"v and {x}\"", nullptr, false).ContentHash());
}

// Commands and lines taken out of a script stay whole once the script (and
// the memory its parse made them in) is gone; a text written on first read
// is written once for readers on two threads.
TEST(ScriptParserTest, LinesTakenOutOfAScriptOutliveIt) {
    std::vector<std::shared_ptr<CommandScriptLine>> commands;
    // These lines come straight from the parse function, with no `Script` ever owning them.
    std::vector<Script::LinePtr> lines = Script::ParseScriptText("s", "; c\nMira: Hello [cmd a:1] world\n#end");
    {
        const Script script("s", ">K Kade\nK: hi {K}\n@show x:\"a b\"");
        commands = script.CollectAllCommandLines();
    }
    // The author line gives one print and `@show` is the second command; the define adds none.
    ASSERT_EQ(commands.size(), 2u);
    std::string first, second;
    // No `Text()` call in this test comes before these two, so either thread may be the first
    // reader. The join has to precede the checks, since `first` is written by the other thread.
    std::thread reader([&] { first = commands[0]->Text(); });
    second = commands[0]->Text();
    reader.join();
    EXPECT_EQ(first, "@print text:\"hi Kade\" actor:Kade");
    EXPECT_EQ(second, first);
    EXPECT_EQ(ParamsOf(*commands[1]), (Params{{"x", "a b"}}));
    // Drops the label line and leaves the comment and the text line.
    lines.resize(2);
    const auto& text = static_cast<const GenericTextScriptLine&>(*lines[1]);
    // The pointer is copied, not bound by reference, because clearing `lines` destroys the text
    // line and the list it sits in. `text` must not be used after that either.
    std::shared_ptr<CommandScriptLine> kept = text.InlinedCommandLines()[1];
    lines.clear();
    EXPECT_EQ(kept->Text(), "@cmd a:1");
    EXPECT_EQ(ParamsOf(*kept), (Params{{"a", "1"}}));
}

// An author is one word: any white space, ASCII or not, makes the text before
// ": " part of what is printed.
TEST(ScriptParserTest, AnAuthorHoldsNoWhiteSpaceOfAnyKind) {
    // Vertical tab, U+0085, the no-break space, the hair space U+200A and the ideographic space
    // all count as white space. The control character 0x1F and the zero-width space U+200B do not,
    // so those two stay inside the author.
    const struct {
        std::string text;
        std::optional<std::string> author;
    } cases[] = {
        {"Mira: hi", "Mira"},
        {"\xEB\xAF\xB8\xEB\x9D\xBC: hi", "\xEB\xAF\xB8\xEB\x9D\xBC"},
        {"Mi\x1Fra: hi", "Mi\x1Fra"},
        {"Mi ra: hi", std::nullopt},
        {"Mi\tra: hi", std::nullopt},
        {"Mi\x0Bra: hi", std::nullopt},
        {"Mi\xC2\xA0ra: hi", std::nullopt},
        {"Mi\xC2\x85ra: hi", std::nullopt},
        {"Mi\xE3\x80\x80ra: hi", std::nullopt},
        {"Mi\xE2\x80\x8Ara: hi", std::nullopt},
        {"Mi\xE2\x80\x8Bra: hi", "Mi\xE2\x80\x8Bra"},
    };
    for (const auto& c : cases) {
        const Script script("s", c.text);
        const auto& print = *static_cast<const GenericTextScriptLine&>(*script.Lines()[0]).InlinedCommandLines()[0];
        // The pointer is null when the line has no author; the next line turns that into an empty
        // optional instead of dereferencing it.
        const std::string* actor = print.CommandParameters().Find("actor");
        EXPECT_EQ(actor ? std::optional<std::string>(*actor) : std::nullopt, c.author) << c.text;
        // Without an author nothing is cut off: `Mi ra: hi` is printed whole, colon included.
        EXPECT_EQ(*print.CommandParameters().Find("text"), c.author ? "hi" : c.text) << c.text;
    }
}

} // namespace
} // namespace Kestrova
