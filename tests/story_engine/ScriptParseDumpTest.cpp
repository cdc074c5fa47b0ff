// Every script we hold parses to exactly what it parsed to when the dumps in
// data/script_dumps/ were recorded: each line's kind, text, hash and fields,
// each command's name, position and parameters in order, the errors raised
// and the lines logged. A faster parser must leave all of it alone.
//
// DW_RECORD_SCRIPT_DUMPS=1 writes the dumps anew instead of comparing; do
// that only for a change that means to parse differently, and read the diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/ScriptBenchText.h"
#include "platform/lib/Files.h"
#include "story/engine/script/Script.h"
#include "tests/support/CapturedLog.h"

namespace Kestrova {
namespace {

// The path comes from the source folder fixed at build time, so the test runs from any working
// directory, and recording writes straight into the source tree.
const std::string kDumpFolder = std::string(DW_SOURCE_DIR) + "/tests/story_engine/data/script_dumps";

bool RecordingDumps() {
    // getenv gives null for an unset variable, and a string_view must not be built from null,
    // hence the check first. Only the exact value "1" records; "0", "true" or an empty value
    // compares.
    const char* flag = std::getenv("DW_RECORD_SCRIPT_DUMPS");
    return flag && std::string_view(flag) == "1";
}

// Printable ASCII as it is; everything else, and the backslash, escaped, so
// a dump is one line per fact and survives any checkout.
std::string Esc(std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative and the shift below would
        // index before the table. As unsigned, 0xEF gives the digits e and f.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c >= 0x20 && c < 0x7f)
            out += ch;
        else {
            // Exactly two digits are written, so a tab is \x09 and a following letter or digit
            // cannot be taken for part of it.
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + "\"";
}

// Serves command lines and inline commands alike. The indent keeps a nested command apart from the
// line that owns it.
void DumpCommand(std::ostringstream& out, const CommandScriptLine& line, const char* indent) {
    out << indent << "command name=" << Esc(line.CommandName()) << " inline=" << line.InlineIndex()
        << " index=" << line.LineIndex() << " script=" << Esc(line.ScriptName())
        << " ignore=" << line.IgnoreParseErrors() << " hash=" << line.ContentHash() << " text=" << Esc(line.Text())
        << "\n";
    // The parameters are written in the order they are kept, without sorting, so a parser that
    // reorders them changes the dump.
    for (const auto& [name, value] : line.CommandParameters())
        out << indent << "  param " << Esc(name) << "=" << Esc(value) << "\n";
}

// Writes the fields that every line has first, then those of its kind. The casts below are
// unchecked and rely on Type() matching the actual class.
void DumpLine(std::ostringstream& out, const ScriptLine& line) {
    out << "line " << line.LineIndex() << " " << line.TypeName() << " script=" << Esc(line.ScriptName())
        << " ignore=" << line.IgnoreParseErrors() << " hash=" << line.ContentHash() << " text=" << Esc(line.Text())
        << "\n";
    switch (line.Type()) {
    case ScriptLineType::Comment: {
        const auto& comment = static_cast<const CommentScriptLine&>(line).CommentText();
        // The missing comment is written without quotes, so it differs from a comment whose text
        // is the word none.
        out << "  comment=" << (comment ? Esc(*comment) : std::string("none")) << "\n";
        break;
    }
    case ScriptLineType::Label:
        out << "  label=" << Esc(static_cast<const LabelScriptLine&>(line).LabelText()) << "\n";
        break;
    case ScriptLineType::Define: {
        const auto& define = static_cast<const DefineScriptLine&>(line);
        out << "  key=" << Esc(define.DefineKey()) << " value=" << Esc(define.DefineValue()) << "\n";
        break;
    }
    // The command repeats the line's text and hash, which also pins that both views of the same
    // line agree with the recording.
    case ScriptLineType::Command: DumpCommand(out, static_cast<const CommandScriptLine&>(line), "  "); break;
    case ScriptLineType::GenericText:
        for (const auto& command : static_cast<const GenericTextScriptLine&>(line).InlinedCommandLines())
            DumpCommand(out, *command, "  ");
        break;
    }
}

// One parse: the script's lines and lists, or the error it raised, then what
// it logged.
std::string DumpParse(dw::test::CapturedLog& log, const std::string& name, std::optional<std::string_view> text,
                      const Script::Defines* globals, bool ignoreErrors) {
    std::ostringstream out;
    out << "== script " << Esc(name) << " globals=" << (globals ? globals->size() : 0) << " ignore=" << ignoreErrors
        << "\n";
    // Messages of an earlier parse would otherwise be written under this one.
    log.Clear();
    try {
        // An error is thrown while the script is being built, before any line is written, so a
        // failed parse shows its header, the error and the log but no partial list of lines.
        const Script script(name, text, globals, ignoreErrors);
        for (const auto& line : script.Lines()) DumpLine(out, *line);
        // The typed lists are recorded by their sizes only. The last number also counts inline
        // commands, so it can exceed that of the command lines.
        out << "lists commands=" << script.CommandLines().size() << " comments=" << script.CommentLines().size()
            << " defines=" << script.DefineLines().size() << " texts=" << script.GenericTextLines().size()
            << " labels=" << script.LabelLines().size() << " all=" << script.CollectAllCommandLines().size() << "\n";
    } catch (const ScriptParseException& e) {
        out << "parse error " << e.TypeName() << " script=" << Esc(e.ScriptName()) << " line=" << e.LineNumber()
            << " what=" << Esc(e.what()) << "\n";
    } catch (const std::exception& e) {
        // An unexpected exception becomes part of the dump instead of ending the test, so the
        // remaining inputs are still compared.
        out << "other error " << Esc(e.what()) << "\n";
    }
    // Written after success and failure alike, since a parse that throws may have logged something
    // first.
    for (const auto& line : log.Texts()) out << "log " << Esc(line) << "\n";
    return out.str();
}

std::vector<std::string> SplitDump(const std::string& dump) {
    std::vector<std::string> lines;
    std::istringstream in(dump);
    // The final newline adds no empty line: "a\nb\n" gives two lines, and an empty dump gives
    // none.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Compares with the recorded file, naming the first line that differs.
void CheckAgainstRecording(const std::string& file, const std::string& dump) {
    const std::string path = kDumpFolder + "/" + file;
    // Recording returns before any comparison, so such a run passes whatever the parser does.
    if (RecordingDumps()) {
        std::filesystem::create_directories(kDumpFolder);
        pf::Files::WriteAllText(path, dump);
        return;
    }
    // A fatal check ends this function and not the test that called it, so a caller goes on to its
    // next file.
    ASSERT_TRUE(std::filesystem::exists(path)) << path << " is not recorded";
    const std::vector<std::string> want = SplitDump(pf::Files::ReadAllText(path));
    const std::vector<std::string> got = SplitDump(dump);
    // Only the shared length is walked, so a shorter dump is not read past its end. The length
    // itself is compared after the loop.
    const std::size_t common = std::min(want.size(), got.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (want[i] == got[i]) continue;
        // The nearest script header above names the input.
        std::string header;
        // Starts at the differing line itself and runs down to 0. The decrement sits in the
        // condition because h is unsigned: with i = 2 it visits 2, 1 and 0 and then stops.
        for (std::size_t h = i + 1; h-- > 0;)
            if (want[h].starts_with("== ")) {
                header = want[h];
                break;
            }
        // Returns at the first difference, because one inserted line would make nearly everything
        // after it differ as well.
        FAIL() << file << ":" << (i + 1) << " in " << header << "\n  recorded: " << want[i]
               << "\n  parsed:   " << got[i];
    }
    // Reached only when all shared lines agree, so a failure here means that lines were added or
    // lost at the end.
    EXPECT_EQ(got.size(), want.size()) << file << ": the dump's length differs";
}

// The order matters: the lines are also joined into one script, where a define acts on the lines
// after it and each line has its index. A new entry changes the recording even at the end. An
// entry split into two literals is still one string; the split stops a hex escape from swallowing
// a following letter such as the b in "b:2".
const char* const kEdgeLines[] = {
    // blank and comments
    "",
    " ",
    "\t",
    "  \t  ",
    "; comment",
    ";",
    "; a ; b",
    ";;",
    " ; indented",
    ";\tx\t",
    // labels
    "#label",
    "# a#b",
    "#",
    "#  spaced label  ",
    "#\xEB\xAF\xB8\xEB\x9D\xBC",
    // defines
    ">K v",
    ">K",
    ">K\tv",
    "> lonely",
    ">K  spaced  value  ",
    ">K v w",
    ">K\xC2\xA0v w",
    ">a>b c",
    ">K {Hero}",
    ">Hero Kade",
    ">",
    "> ",
    // command lines
    "@cmd",
    "@",
    "@ ",
    "@cmd a:1 A:2",
    "@cmd x y",
    "@cmd x y z:1",
    "@cmd z:1 x",
    "@cmd a:\"two words\"",
    "@cmd \"a:b\"",
    "@cmd a:\"say \\\"hi\\\"\"",
    "@cmd a:\"never closed",
    "@cmd a:1 b:\"never closed",
    "@cmd \"",
    "@cmd a:\"",
    "@cmd a:\"\"",
    "@cmd\tx:1",
    "@cmd\t x:1",
    "@a@b",
    "@a@b c",
    "@@",
    "@cmd a:x\"y z\"w",
    "@cmd  a:1   b:2  ",
    "@cmd a::b",
    "@cmd :v",
    "@cmd :v :w",
    "@cmd a:\\\\\"",
    "@print text:\"ends with a backslash\\\"",
    "@\xEB\xAA\x85\xEB\xA0\xB9 \xEB\x8C\x80\xEC\x83\x81:\xEB\xAF\xB8\xEB\x9D\xBC",
    "@cmd a:1\xC2\xA0"
    "b:2",
    "@cmd a:\"x\"\"y\"",
    "@cmd \"\\\"\"",
    "@cmd {Hero} at:{Port}",
    "@cmd a:1\t\tb:2",
    "@cmd \t a:1",
    "@cmd\t",
    "@cmd a:\"b c\" d",
    "@cmd \"x y\":1",
    "@cmd x:\"a\\\"b c\"",
    "@back Harbor_3 time:1",
    "@char Mira.Smile pos:25,0 look:\"left side\" time:0.5",
    // text lines and inline commands
    "Mira: Hello [cmd] world",
    "[cmd] at start",
    "at end [cmd]",
    "mid [cmd] dle",
    "[a][b]",
    "[]",
    "[ ]",
    "x [never closed",
    "a]b[c",
    "[[a]",
    "[a]]",
    "[[[]]][][[x]] y ]][[",
    "Mira: ",
    "Mira:",
    ": text",
    "Mira:no blank",
    "Two words: text",
    "\"Q\": text",
    "Mira: \"quoted\" \\\"esc\\\"",
    "Mira: [cmd a:\"[x]\"] after",
    "[  wait 1  ] done",
    "Mira\xC2\xA0Kade: hi",
    "\xEB\xAF\xB8\xEB\x9D\xBC: \xEC\x95\x88\xEB\x85\x95 [cmd]",
    "text with {Hero} and {hero} and {Missing}",
    "Hero: x",
    "Hero: Hero: x",
    "{Hero}: x",
    "Mate: [wait 1]",
    "[wait 1]\t[wait 2]",
    "x [@cmd]",
    "x [cmd x y]",
    "x [cmd a:1 a:2]",
    "Mira:\tx",
    "Mira: a : b",
    "Mira: ends with quote\"",
    "\\\"",
    "Mira: [cmd] [cmd] [cmd]",
    "Mira: a [b] c [d] e",
    "plain \"two  spaces\"",
    "Hero: [shake 0.2 intensity:2]",
    "Mira\t: x",
    "Mira : x",
    "M\xC3\xA4ra: x",
    "Mira: \xF0\x9F\x90\x9F [cmd]",
    "{Port}",
    "{{Port}}",
    "{Port",
    "Port}",
    "a{Port}b{Port}c",
    // bytes and marks at the ends
    "caf\xff broken",
    "\xE2\x80\x8B text",
    "text\xC2\xA0\xE2\x80\x8B",
    "\xEF\xBB\xBF@cmd a:1",
    "\xE3\x80\x80; wide",
    "\xE2\x80\x8B\xEF\xBB\xBF#l",
    " \xE2\x80\x8B @cmd",
    "\xC2\xA0Mira: x\xC2\xA0",
    "\xC0\xAF@cmd",
    "@cmd a:\xfe",
    "\xED\xA0\x80 surrogate",
};

// These need more than one line: mixed line endings, blank lines at the ends, brackets that a line
// break cuts in two, and defines whose place decides what they reach. Two entries differ only in
// whether A is defined before or after the B it refers to.
const char* const kEdgeScripts[] = {
    "a\r\nb",
    "a\rb",
    "a\n\rb",
    "\n\n\na\nb",
    "a\nb\n\n",
    "\r\n\r\n  \r\n",
    "\xEF\xBB\xBF"
    "BOM\r\n@cmd\r\n",
    ">Hero Mira\nHero: hi {Hero}\n>hero Kade\n{Hero}\nHero: {hero}",
    ">A {B}\n>B b\n{A}",
    ">B b\n>A {B}\n{A}",
    "  \n  a  \n  ",
    "K: before {K}\n>K Mira\nK: Hi {K}\n>k Kade\n{k} and {K}\n@show {K}",
    "; intro\n@cmd a:1 A:2",
    "\n\n#top\nMira: hi [go x:1 X:2]",
    "a\nb\n>KEY",
    "@cmd x y\n@cmd p q\n[a b c]",
    "Mira: a [b\nc] d",
    "Mira: a [b\rc] d",
    "\t@cmd\t\n\t;\tc\t\n\t#\tl\t\n\t>K\tv\n\ttext\t",
    ">Empty \n{Empty}",
    ">K1 one\n>K2 two\n>K3 three\n{K1}{K2}{K3} {K3}{K2}{K1}\nK2: {K1}",
};

Script::Defines GlobalDefinesForDumps() {
    const Script globals("globals", ">Hero Mira\n>Port Harbor of Lanterns\n>Mate Kade");
    // The list shares ownership of its lines, so they outlive the local script they came from.
    Script::Defines defines = globals.DefineLines();
    // Built directly and not through the script above, to have a define with an empty value among
    // the globals. The dumps' headers therefore say globals=4.
    defines.push_back(std::make_shared<DefineScriptLine>("globals", 9, ">Blank ", nullptr, false));
    return defines;
}

TEST(ScriptParseDumpTest, EdgeLinesParseAsRecorded) {
    dw::test::CapturedLog log;
    const Script::Defines globals = GlobalDefinesForDumps();
    std::string dump;
    std::string joined;
    // Each line is parsed strictly, then with errors ignored, then strictly with the globals, so a
    // change in one mode does not hide behind another.
    for (const char* line : kEdgeLines) {
        dump += DumpParse(log, "edge", line, nullptr, false);
        dump += DumpParse(log, "edge", line, nullptr, true);
        dump += DumpParse(log, "edge", line, &globals, false);
        // Only lines that parse on their own join the long script, so the
        // error of one line does not hide the others.
        try {
            log.Clear();
            // Built only to see whether it throws. The line is appended after it, so a throw
            // leaves the joined text untouched.
            const Script alone("edge", line, nullptr, true);
            joined += line;
            joined += "\n";
        } catch (const ScriptParseException&) {
        }
    }
    for (const char* text : kEdgeScripts) {
        dump += DumpParse(log, "edges", text, nullptr, false);
        dump += DumpParse(log, "edges", text, &globals, true);
    }
    // No text at all is a separate input from the empty string, which stands among the edge lines.
    dump += DumpParse(log, "none", std::nullopt, nullptr, false);
    // The edge lines in one script: the defines reach the lines after them.
    dump += DumpParse(log, "joined", joined, nullptr, false);
    dump += DumpParse(log, "joined", joined, &globals, true);
    std::string crlf;
    // Each line feed becomes a carriage return and a line feed, so the same script is recorded
    // with both kinds of line ending.
    for (const char ch : joined) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    dump += DumpParse(log, "joined crlf", crlf, &globals, true);
    // All edge inputs go into one dump that is compared once at the end; a failure names the first
    // input that differs.
    CheckAgainstRecording("edge_lines.dump", dump);
}

// Our story content and the parser's fuzz seeds, as the loader reads them,
// with the global defines and without.
TEST(ScriptParseDumpTest, StoryScriptsAndSeedsParseAsRecorded) {
    dw::test::CapturedLog log;
    const std::string root = DW_SOURCE_DIR;
    const Script globalScript("GlobalDefines",
                              pf::Files::ReadAllText(root + "/content/story/scripts/GlobalDefines.kesto"));
    // Copied from the parsed defines script, and then handed to each parse below that runs with
    // globals.
    const Script::Defines globals = globalScript.DefineLines();
    for (const char* folder : {"content/story/scripts", "fuzz/story_engine/script_parser"}) {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(root + "/" + folder))
            if (entry.is_regular_file()) paths.push_back(entry.path());
        // A directory is listed in no fixed order, so without sorting the dump would differ
        // between machines.
        std::sort(paths.begin(), paths.end());
        // Without this an empty folder would give an empty dump, and a recording run would store
        // it as if it were right.
        ASSERT_FALSE(paths.empty()) << folder;
        std::string dump;
        for (const auto& path : paths) {
            const std::string text = pf::Files::ReadAllText(path.string());
            // The file's name becomes the script's name and is written into the dump, so renaming
            // a script changes the recording too.
            const std::string name = path.stem().string();
            dump += DumpParse(log, name, text, nullptr, false);
            dump += DumpParse(log, name, text, &globals, false);
            dump += DumpParse(log, name, text, &globals, true);
        }
        const std::string file = std::string(folder).starts_with("content") ? "content_scripts.dump"
                                                                            : "fuzz_seeds.dump";
        // A difference in the first folder's dump does not stop the loop, so one run reports on
        // both.
        CheckAgainstRecording(file, dump);
    }
}

// The benchmark's 5 MB script: recorded as a hash for every 4096 lines of
// its dump, so a change names the stretch it is in and the line it starts.
TEST(ScriptParseDumpTest, BenchmarkScriptParsesAsRecorded) {
    dw::test::CapturedLog log;
    const std::vector<std::string> lines = SplitDump(
        DumpParse(log, "bench", bench_script::ScriptText(), nullptr, false));
    constexpr std::size_t kStretch = 4096;
    std::string hashes;
    // With 9000 lines the stretches begin at 0, 4096 and 8192, and the last holds the remaining
    // 808.
    for (std::size_t from = 0; from < lines.size(); from += kStretch) {
        // The hash starts afresh for each stretch, so an altered line changes one row only. An
        // inserted line shifts everything after it and changes the later rows as well.
        std::uint64_t h = 1469598103934665603ull;
        const std::size_t to = std::min(lines.size(), from + kStretch);
        for (std::size_t i = from; i < to; ++i) {
            // The cast keeps the hash the same on platforms with signed and unsigned char. The
            // multiplication is meant to overflow, which for an unsigned type wraps modulo 2 to
            // the 64th.
            for (const char c : lines[i]) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            // The line's end is mixed in too, so the lines "ab" and "c" do not hash like "a" and
            // "bc".
            h = (h ^ '\n') * 1099511628211ull;
        }
        std::ostringstream row;
        // std::hex stays on for the integers after it, so the decimal start is written first. The
        // stream is new for each row, which keeps the setting from reaching the next one.
        row << "stretch " << from << " hash " << std::hex << h << " first " << lines[from] << "\n";
        hashes += row.str();
    }
    // The total tells a dump that grew or shrank from one that merely changed.
    hashes += "dump lines " + std::to_string(lines.size()) + "\n";
    // The rows hold no script header, so a failure here names none; the row's start and its first
    // line show where to look.
    CheckAgainstRecording("bench_script.dump", hashes);
}

} // namespace
} // namespace Kestrova
