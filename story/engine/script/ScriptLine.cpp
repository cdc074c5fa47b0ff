/*
 * Builds the kinds of line a script text is made of. SetText first replaces define keys in the raw
 * text, then the class reads its own parts from the result. A generic text line goes further: it
 * cuts itself into print commands and bracketed commands, and makes a CommandScriptLine for each.
 * Print commands made this way can carry their parameters ready parsed and put off writing their
 * text until it is asked for. ScriptLineArena supplies raw memory for lines in large blocks.
 */
#include "story/engine/script/ScriptLine.h"

#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"
#include "story/engine/common/CryptoUtils.h"
#include "story/engine/common/StringUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Kestrova {

namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// A double quote that no backslash escapes.
bool IsQuoteAt(std::string_view text, std::size_t i) { return text[i] == '"' && (i == 0 || text[i - 1] != '\\'); }

// `text` with each `from` replaced by `to`, left to right.
std::string ReplacedAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t pos = 0;
    // Searches the source and not the output, so a replacement that holds `from` is not replaced
    // again. `from` must not be empty: the position would never move on.
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, pos)) {
        out.append(text.substr(pos, at - pos));
        out.append(to);
        pos = at + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty() || text.find(from) == std::string::npos) return;
    text = ReplacedAll(text, from, to);
}

// Each "{key}" becomes its value, define by define in map order, so a value
// that holds a later key's braces is replaced in turn.
void ReplaceBracedKeys(std::string& text, const ScriptDefines& defines) {
    if (text.find('{') == std::string::npos) return;
    std::string braced;
    // With a = {b} before b = x in the map, "{a}" becomes "{b}" and then "x"; in the other order
    // it stays "{b}".
    for (const auto& [key, value] : defines) {
        braced.assign(1, '{');
        braced += key;
        braced += '}';
        ReplaceAll(text, braced, value);
    }
}

// StringUtils::TrimFull appended, without a string of its own for valid text.
void AppendTrimmed(std::string& out, std::string_view text) {
    if (pf::IsValidUtf8(text))
        out.append(StringUtils::TrimFullOfValid(text));
    else
        out += StringUtils::TrimFull(text);
}

// Hands each bracketed run to `take` as FindInlineCommands lists them.
template <typename Take>
void ForEachInlineCommand(std::string_view text, Take take) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('[', pos);
        if (open == std::string_view::npos) break;
        // "." stops at a line feed: a "[" before one cannot close after it,
        // and neither can any other "[" before it.
        std::size_t close = open + 1;
        while (close < text.size() && text[close] != ']' && text[close] != '\n') ++close;
        // Neither "]" nor a line feed is left after this "[", so no later "[" can close either.
        if (close == text.size()) break;
        if (text[close] == '\n') {
            pos = close + 1;
            continue;
        }
        take(InlineCommandSpan{open, close + 1});
        pos = close + 1;
    }
}

bool HoldsWhiteSpace(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        // An ASCII byte is its own code point; only the rest needs decoding.
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            // The range from tab to carriage return also takes in line feed, vertical tab and form
            // feed.
            if (byte == ' ' || (byte >= '\t' && byte <= '\r')) return true;
            ++pos;
        } else if (pf::IsWhiteSpace(pf::DecodeUtf8At(text, pos))) {
            return true;
        }
    }
    return false;
}

// Hands each blank- or tab-separated pair of a parameter text to `take`,
// until it answers false. A blank inside double quotes does not split; a pair
// still inside quotes at the end of the text is dropped.
template <typename Take>
void ForEachParameterPair(std::string_view text, Take take) {
    // npos means between pairs, which is how runs of blanks and tabs yield no empty pairs.
    std::size_t start = std::string_view::npos;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (start == std::string_view::npos) {
            if (IsBlankOrTab(c)) continue;
            start = i;
        }
        if (IsQuoteAt(text, i)) inQuotes = !inQuotes;
        if (inQuotes) {
            // Nothing inside quotes but the closing quote matters.
            std::size_t close = text.find('"', i + 1);
            while (close != std::string_view::npos && text[close - 1] == '\\') close = text.find('"', close + 1);
            if (close == std::string_view::npos) return;
            // Stops one short of the closing quote, so that the loop's ++i lands on it and the
            // test above turns inQuotes off. For `text:"a b" x:1` the blank between a and b is
            // jumped over, and the pairs are `text:"a b"` and `x:1`.
            i = close - 1;
            continue;
        }
        if (IsBlankOrTab(c)) {
            if (!take(text.substr(start, i - start))) return;
            start = std::string_view::npos;
        } else if (i + 1 == text.size()) {
            if (!take(text.substr(start))) return;
            start = std::string_view::npos;
        }
    }
}

// The first ":" outside double quotes decides whether a pair is named.
bool HasAssignOutsideQuotes(std::string_view pair) {
    bool inQuotes = false;
    for (std::size_t i = 0; i < pair.size(); ++i) {
        if (IsQuoteAt(pair, i)) inQuotes = !inQuotes;
        else if (!inQuotes && pair[i] == CommandScriptLine::AssignLiteral) return true;
    }
    return false;
}

// Without its enclosing quotes, each \" read as ", left to right.
std::string CleanValue(std::string_view value) {
    // The size test keeps a lone quote, its own front and back, from being cut as a pair; the next
    // branch reads it as an empty value.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    else if (value == "\"") value = {};
    std::string out;
    out.reserve(value.size());
    for (std::size_t pos = 0;;) {
        const std::size_t slash = value.find('\\', pos);
        if (slash == std::string_view::npos) {
            out.append(value.substr(pos));
            return out;
        }
        // `say \"hi\"` becomes `say "hi"`. A backslash before anything else is kept, and so is one
        // at the end.
        if (slash + 1 < value.size() && value[slash + 1] == '"') {
            out.append(value.substr(pos, slash - pos));
            out += '"';
            pos = slash + 2;
        } else {
            out.append(value.substr(pos, slash + 1 - pos));
            pos = slash + 1;
        }
    }
}

} // namespace

// ---- ScriptLineArena -------------------------------------------------------------

void* ScriptLineArena::Allocate(std::size_t bytes, std::size_t alignment) {
    // The mask works because an alignment is a power of two. At 5 past a multiple of 8, with
    // alignment 8, the pad is (8 - 5) & 7 = 3; at an aligned address it is (8 - 0) & 7 = 0.
    const auto misalignment = [&] { return reinterpret_cast<std::uintptr_t>(next_) & (alignment - 1); };
    std::size_t pad = next_ ? (alignment - misalignment()) & (alignment - 1) : 0;
    if (!next_ || pad + bytes > left_) {
        // Blocks grow to a bound, so a short script keeps a small arena and a
        // long one few blocks; a larger line has a block of its own.
        constexpr std::size_t kLargestBlock = 64 * 1024;
        // The extra `alignment` bytes cover the largest pad, alignment - 1, wherever the new block
        // starts.
        const std::size_t size = std::max(blockSize_, bytes + alignment);
        // Earlier blocks stay in blocks_, so that lines already placed in them stay put; what was
        // left of the last one goes unused.
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        next_ = blocks_.back().get();
        left_ = size;
        blockSize_ = std::min(blockSize_ * 2, kLargestBlock);
        pad = (alignment - misalignment()) & (alignment - 1);
    }
    void* const at = next_ + pad;
    next_ += pad + bytes;
    left_ -= pad + bytes;
    return at;
}

// ---- ScriptLine ------------------------------------------------------------------

ScriptLine::ScriptLine(std::string scriptName, int lineIndex, bool ignoreErrors)
    : scriptName_(std::move(scriptName)), lineIndex_(lineIndex), ignoreParseErrors_(ignoreErrors) {}

void ScriptLine::SetText(std::string_view lineText, const ScriptDefines* defines) {
    // Called from the derived constructors and not from the base one, since a virtual call during
    // base construction would miss the derived ReplaceDefines. Without defines the text is kept as
    // written.
    text_ = defines ? ReplaceDefines(lineText, *defines) : std::string(lineText);
}

std::string ScriptLine::ContentHash() const { return CryptoUtils::PersistentHexCode(StringUtils::TrimFull(Text())); }

void ScriptLine::WriteDeferredText() const {
    // call_once lets several threads ask for the text of a shared line: one writes it and the
    // others wait until it is there.
    std::call_once(textWritten_, [this] { text_ = DeferredText(); });
}

std::string ScriptLine::ParseErrorMessage() const {
    return pf::Format(pf::Culture::Invariant(), "{0}: Error parsing `{1}` script at line #{2}.", TypeName(),
                      scriptName_, LineNumber());
}

// Throws whatever IgnoreParseErrors() says, so an error that may be ignored has to be tested for
// before coming here.
void ScriptLine::ThrowParseError(std::string_view reason) const {
    throw ScriptParseException(ParseErrorMessage() + " " + std::string(reason), scriptName_, LineNumber());
}

std::string ScriptLine::ReplaceDefines(std::string_view lineText, const ScriptDefines& defines) const {
    std::string text(lineText);
    ReplaceBracedKeys(text, defines);
    return text;
}

// ---- CommentScriptLine -------------------------------------------------------------

CommentScriptLine::CommentScriptLine(std::string scriptName, int lineIndex, std::string_view lineText,
                                     ScriptDefines* defines, bool ignoreErrors)
    : ScriptLine(std::move(scriptName), lineIndex, ignoreErrors) {
    SetText(lineText, defines);
    // The last marker counts: `;; note` gives `note`. A blank line has no marker and keeps an
    // empty comment.
    const std::size_t marker = Text().rfind(IdentifierLiteral);
    if (marker != std::string::npos) commentText_ = StringUtils::TrimFull(std::string_view(Text()).substr(marker + 1));
}

// ---- LabelScriptLine ---------------------------------------------------------------

LabelScriptLine::LabelScriptLine(std::string scriptName, int lineIndex, std::string_view lineText,
                                 ScriptDefines* defines, bool ignoreErrors)
    : ScriptLine(std::move(scriptName), lineIndex, ignoreErrors) {
    SetText(lineText, defines);
    const std::size_t marker = Text().rfind(IdentifierLiteral);
    if (marker != std::string::npos) labelText_ = StringUtils::TrimFull(std::string_view(Text()).substr(marker + 1));
}

// ---- DefineScriptLine --------------------------------------------------------------

DefineScriptLine::DefineScriptLine(std::string scriptName, int lineIndex, std::string_view lineText,
                                   ScriptDefines* defines, bool ignoreErrors)
    : ScriptLine(std::move(scriptName), lineIndex, ignoreErrors) {
    SetText(lineText, defines);
    const std::string& text = Text();
    const std::size_t marker = text.find(IdentifierLiteral);
    // Only a blank ends the key, not a tab. `>name Mira` has its marker at 0 and the blank at 5,
    // which gives key `name` and value `Mira`.
    const std::size_t blank = marker == std::string::npos ? std::string::npos : text.find(' ', marker + 1);
    if (blank == std::string::npos) ThrowParseError("A define needs a blank between its key and its value.");
    defineKey_ = text.substr(marker + 1, blank - marker - 1);
    // The key is cut from the text, so the text holds it.
    defineValue_ = StringUtils::TrimFull(std::string_view(text).substr(text.find(defineKey_) + defineKey_.size()));
    // Set after the line has parsed, for the lines that follow; the map is the one the whole parse
    // shares.
    if (defines) defines->Set(defineKey_, defineValue_);
}

// Define lines are exempt from replacement, so the value enters the map as written; a braced key
// inside it can still be replaced where the value is used.
std::string DefineScriptLine::ReplaceDefines(std::string_view lineText, const ScriptDefines&) const {
    return std::string(lineText);
}

// ---- CommandScriptLine -------------------------------------------------------------

CommandScriptLine::CommandScriptLine(std::string scriptName, int lineIndex, std::string_view lineText,
                                     ScriptDefines* defines, bool ignoreErrors)
    : CommandScriptLine(std::move(scriptName), lineIndex, lineText, defines, 0, ignoreErrors) {}

CommandScriptLine::CommandScriptLine(std::string scriptName, int lineIndex, std::string_view lineText,
                                     ScriptDefines* defines, int inlineIndex, bool ignoreErrors)
    : ScriptLine(std::move(scriptName), lineIndex, ignoreErrors), inlineIndex_(inlineIndex) {
    SetText(lineText, defines);
    Parse();
}

// Takes a command made by a text line in one of three ways. Text with a brace, when there are
// defines, is replaced and parsed like an explicit line; a ready-parsed command hands over its
// name and parameters; anything else is parsed from its text.
CommandScriptLine::CommandScriptLine(std::string scriptName, int lineIndex, ExpandedText lineText,
                                     ScriptDefines* defines, int inlineIndex, bool ignoreErrors)
    : ScriptLine(std::move(scriptName), lineIndex, ignoreErrors), inlineIndex_(inlineIndex) {
    // Without a brace the defines leave a command's text as it is.
    if (defines && lineText.text_.find('{') != std::string::npos) {
        SetText(lineText.text_, defines);
        Parse();
        return;
    }
    // A deferred command has its text written from its parameters by DeferredText, which saves
    // building a string that may never be read.
    if (lineText.deferred_)
        DeferText();
    else
        TakeText(std::move(lineText.text_));
    if (!lineText.known_) {
        Parse();
        return;
    }
    commandName_ = lineText.name_;
    commandParameters_ = std::move(lineText.parameters_);
}

std::string CommandScriptLine::DeferredText() const {
    // Reads back the parameters that GenericTextScriptLine::PrintCommand stored. A flag that is
    // absent stays nullopt, so the written text does not name it either.
    const std::string* const text = commandParameters_.Find("text");
    const std::string* const actor = commandParameters_.Find("actor");
    const auto flag = [&](std::string_view name) -> std::optional<bool> {
        const std::string* const value = commandParameters_.Find(name);
        if (!value) return std::nullopt;
        return *value == pf::ToString(true);
    };
    return GenericTextScriptLine::TransformGenericToPrintText(text ? std::string_view(*text) : std::string_view(),
                                                              actor ? std::optional<std::string>(*actor) : std::nullopt,
                                                              flag("reset"), flag("waitInput"));
}

// Reads the name, then the parameters. `@bg id:"a b" wait:true` has its first blank at 3, which
// gives the name `bg` and the pairs `id:"a b"` and `wait:true`.
void CommandScriptLine::Parse() {
    const std::string_view text = Text();

    // The name runs from the first "@" to the first blank after it (a tab
    // does not end it); without a blank, or with nothing before it, the
    // name is everything after the last "@".
    const std::size_t marker = text.find(IdentifierLiteral);
    if (marker != std::string_view::npos) {
        const std::size_t blank = text.find(' ', marker + 1);
        if (blank != std::string_view::npos) commandName_ = text.substr(marker + 1, blank - marker - 1);
        if (commandName_.empty()) commandName_ = text.substr(text.rfind(IdentifierLiteral) + 1);
    }

    // With the marker first, the blank after it is the first blank.
    std::size_t paramsAt = marker == 0 ? text.find(' ', 1) : text.find(' ');
    if (paramsAt == std::string_view::npos) paramsAt = text.find('\t');
    if (paramsAt == std::string_view::npos) return;

    // Counted first, so the parameters take one allocation; the pairs of a
    // usual line are kept while counting, so its text is split once.
    const std::string_view parameters = text.substr(paramsAt + 1);
    std::array<std::string_view, 16> firstPairs;
    std::size_t pairs = 0;
    ForEachParameterPair(parameters, [&](std::string_view pair) {
        if (pairs < firstPairs.size()) firstPairs[pairs] = pair;
        // True on each call, since the count is at least 1 by then: the first pass must go on to
        // the last pair.
        return ++pairs > 0;
    });
    commandParameters_.Reserve(pairs);
    bool stop = false;
    // Up to 16 pairs are taken from the kept views; with more, the text is split a second time.
    if (pairs <= firstPairs.size()) {
        for (std::size_t i = 0; i < pairs && !stop; ++i) AddParameter(firstPairs[i], stop);
        return;
    }
    ForEachParameterPair(parameters, [&](std::string_view pair) {
        AddParameter(pair, stop);
        return !stop;
    });
}

void CommandScriptLine::AddParameter(std::string_view pair, bool& stop) {
    std::string_view name;
    std::string_view value = pair;
    // Only the first colon splits, so `pos:1:2` gives name `pos` and value `1:2`. A pair without
    // one keeps the empty name, under which the nameless parameter is stored, so a second nameless
    // one collides with it below.
    if (HasAssignOutsideQuotes(pair)) {
        const std::size_t assign = pair.find(AssignLiteral);
        name = pair.substr(0, assign);
        value = pair.substr(assign + 1);
    }
    if (commandParameters_.TryAdd(name, CleanValue(value))) return;
    // A repeated name throws even when parse errors are ignored. A second nameless value is
    // dropped in silence in that mode, and parsing goes on; otherwise it is logged and the rest of
    // the line is left unread.
    if (!name.empty()) ThrowParseError("Parameter `" + std::string(name) + "` is given more than once.");
    if (IgnoreParseErrors()) return;
    ZuLogger::LogError(NamelessParameterError);
    stop = true;
}

// ---- GenericTextScriptLine ---------------------------------------------------------

GenericTextScriptLine::GenericTextScriptLine(std::string scriptName, int lineIndex, std::string_view lineText,
                                             ScriptDefines* defines, bool ignoreErrors)
    : GenericTextScriptLine(std::move(scriptName), lineIndex, lineText, defines, ignoreErrors, nullptr) {}

GenericTextScriptLine::GenericTextScriptLine(std::string scriptName, int lineIndex, std::string_view lineText,
                                             ScriptDefines* defines, bool ignoreErrors,
                                             const std::shared_ptr<ScriptLineArena>& arena)
    : ScriptLine(std::move(scriptName), lineIndex, ignoreErrors) {
    SetText(lineText, defines);
    Parse(defines, arena);
}

// Built from finished commands: no text is set and nothing is parsed.
GenericTextScriptLine::GenericTextScriptLine(std::string scriptName, int lineIndex,
                                             std::vector<std::shared_ptr<CommandScriptLine>> inlinedCommandLines,
                                             bool ignoreErrors)
    : ScriptLine(std::move(scriptName), lineIndex, ignoreErrors), inlined_(std::move(inlinedCommandLines)) {}

std::string GenericTextScriptLine::ReplaceDefines(std::string_view lineText, const ScriptDefines& defines) const {
    // An author can be a define key without braces: with M set to Mira, `M: Hi` becomes `Mira:
    // Hi`. The first key in the map that matches the start of the line wins, and braced keys are
    // replaced after it, so the new name may itself hold one.
    for (const auto& [key, value] : defines) {
        if (!lineText.starts_with(key) || !lineText.substr(key.size()).starts_with(ActorIdLiteral)) continue;
        std::string from = key;
        from += ActorIdLiteral;
        std::string to = value;
        to += ActorIdLiteral;
        std::string text = ReplacedAll(lineText, from, to);
        ReplaceBracedKeys(text, defines);
        return text;
    }
    return ScriptLine::ReplaceDefines(lineText, defines);
}

std::string GenericTextScriptLine::TransformGenericToPrintText(std::string_view text,
                                                               const std::optional<std::string>& authorId,
                                                               std::optional<bool> reset,
                                                               std::optional<bool> waitForInput) {
    constexpr std::string_view head = "@print text:\"";
    // Breaks the build if the literal above and PrintCommandName ever differ.
    static_assert(head.substr(1, PrintCommandName.size()) == PrintCommandName);
    const auto flag = [](bool value) { return value ? std::string_view("True") : std::string_view("False"); };
    std::string out;
    // The fixed parts after the text need 36 characters at most: 1 for the closing quote, 7 for `
    // actor:`, 12 for ` reset:False` and 16 for ` waitInput:False`. That leaves 12 for backslashes
    // before the string has to grow.
    out.reserve(head.size() + text.size() + (authorId ? authorId->size() : 0) + 48);
    out.append(head);
    for (std::size_t pos = 0;;) {
        const std::size_t quote = text.find('"', pos);
        if (quote == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, quote - pos));
        // Each quote in the text gets a backslash, so that the command's parse does not end the
        // value there, and CleanValue takes it off again: `a "b"` is written as `a \"b\"`.
        out.append("\\\"");
        pos = quote + 1;
    }
    out += '"';
    if (authorId) out.append(" actor:").append(*authorId);
    if (reset) out.append(" reset:").append(flag(*reset));
    if (waitForInput) out.append(" waitInput:").append(flag(*waitForInput));
    return out;
}

// The print command's text reads back to its parameters as given unless the
// printed run ends in a backslash (which escapes the closing quote, so the
// rest of the line stays quoted and is dropped) or the author holds a quote
// (which opens one). Every quote inside the run is escaped, and unescaping
// gives the run back.
CommandScriptLine::ExpandedText GenericTextScriptLine::PrintCommand(std::string_view text,
                                                                    const std::optional<std::string>& authorId,
                                                                    std::optional<bool> reset,
                                                                    std::optional<bool> waitForInput) {
    if (text.ends_with('\\') || (authorId && authorId->find('"') != std::string::npos))
        return CommandScriptLine::ExpandedText(TransformGenericToPrintText(text, authorId, reset, waitForInput));
    FlatLiteralMap<std::string> parameters;
    parameters.Reserve(1 + (authorId ? 1 : 0) + (reset ? 1 : 0) + (waitForInput ? 1 : 0));
    parameters.AppendAbsent("text", std::string(text));
    if (authorId) parameters.AppendAbsent("actor", *authorId);
    if (reset) parameters.AppendAbsent("reset", pf::ToString(*reset));
    if (waitForInput) parameters.AppendAbsent("waitInput", pf::ToString(*waitForInput));
    const bool braced = text.find('{') != std::string_view::npos ||
                        (authorId && authorId->find('{') != std::string::npos);
    // With a brace the text must exist at once, since the command's constructor looks for keys in
    // it; without one it can be put off.
    if (!braced) return CommandScriptLine::ExpandedText(PrintCommandName, std::move(parameters));
    return CommandScriptLine::ExpandedText(TransformGenericToPrintText(text, authorId, reset, waitForInput),
                                           PrintCommandName, std::move(parameters));
}

// `Mira: Hi[wait 1]there` becomes four commands: a print of `Hi`, `@wait 1`, a print of `there`
// with reset false, and the closing WaitCommandName command. Both prints have Mira as actor and
// waitInput false, which leaves the waiting to the closing command.
void GenericTextScriptLine::Parse(ScriptDefines* defines, const std::shared_ptr<ScriptLineArena>& arena) {
    const std::string& text = Text();

    // "Mira: Hello" names its author; "Two words: text" or "\"Quoted\": text" does not.
    std::optional<std::string> author;
    std::string_view printed = text;
    const std::size_t separator = text.find(ActorIdLiteral);
    if (separator != std::string::npos) {
        const std::string_view candidate = std::string_view(text).substr(0, separator);
        if (!candidate.empty() && !HoldsWhiteSpace(candidate) && candidate.front() != '"') {
            author = std::string(candidate);
            printed = std::string_view(text).substr(separator + ActorIdLiteral.size());
        }
    }

    // The inline index is the command's place in inlined_, read before push_back adds it.
    const auto addExpanded = [&](CommandScriptLine::ExpandedText&& command) {
        inlined_.push_back(MakeScriptLine<CommandScriptLine>(arena, ScriptName(), LineIndex(), std::move(command),
                                                             defines, static_cast<int>(inlined_.size()),
                                                             IgnoreParseErrors()));
    };
    const auto add = [&](std::string commandText) {
        addExpanded(CommandScriptLine::ExpandedText(std::move(commandText)));
    };

    // Counted first, so the commands take one allocation; the runs of a
    // usual line are kept while counting, so its text is searched once.
    std::array<InlineCommandSpan, 8> firstSpans;
    std::size_t spans = 0;
    ForEachInlineCommand(printed, [&](InlineCommandSpan span) {
        if (spans < firstSpans.size()) firstSpans[spans] = span;
        ++spans;
    });
    // Each run brings at most two commands, itself and a print before it; the last print and the
    // closing wait make the 2 more. Three runs reserve 8.
    inlined_.reserve(spans == 0 ? 1 : 2 * spans + 2);
    if (spans == 0) {
        // A line without bracketed commands is a single print that names neither flag, and no
        // closing wait is added.
        addExpanded(PrintCommand(printed, author, std::nullopt, std::nullopt));
        return;
    }
    bool printedBefore = false;
    const auto addPrint = [&](std::string_view segment) {
        // No print is made between runs that touch, as in `[a][b]`, nor before a run that opens
        // the line.
        if (segment.empty()) return;
        addExpanded(PrintCommand(segment, author, printedBefore ? std::optional<bool>(false) : std::nullopt, false));
        printedBefore = true;
    };
    std::size_t pos = 0;
    const auto addInline = [&](InlineCommandSpan span) {
        addPrint(printed.substr(pos, span.begin - pos));
        std::string command(1, CommandScriptLine::IdentifierLiteral);
        // Cuts the brackets off: in `Hi[wait 1]` the run is 2 to 10, so 6 characters from 3 give
        // `wait 1`.
        AppendTrimmed(command, printed.substr(span.begin + 1, span.end - span.begin - 2));
        add(std::move(command));
        pos = span.end;
    };
    if (spans <= firstSpans.size())
        std::for_each(firstSpans.begin(), firstSpans.begin() + static_cast<std::ptrdiff_t>(spans), addInline);
    else
        ForEachInlineCommand(printed, addInline);
    addPrint(printed.substr(pos));
    std::string wait(1, CommandScriptLine::IdentifierLiteral);
    wait += WaitCommandName;
    add(std::move(wait));
}

// Collects the same runs that GenericTextScriptLine::Parse turns into commands, as offsets into
// `text`.
std::vector<InlineCommandSpan> FindInlineCommands(std::string_view text) {
    std::vector<InlineCommandSpan> spans;
    ForEachInlineCommand(text, [&](InlineCommandSpan span) { spans.push_back(span); });
    return spans;
}

} // namespace Kestrova
