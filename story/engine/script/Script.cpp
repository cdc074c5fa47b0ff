/*
 * Splits a story script's text into typed lines and answers lookups on them. The constructor sends
 * the text through ParseLines, which cleans the bytes, cuts the lines, chooses a class for each by
 * its first character and hands it over at once, to be filed in a typed list and then in lines_.
 * ParseScriptText runs the same parse but returns only the lines. Defines gather in one map during
 * a parse, so line order matters: a define line acts on the lines below it. Lookups by line index
 * go through lines_, those by label through labelIndex_.
 */
#include "story/engine/script/Script.h"

#include "platform/lib/Exceptions.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"
#include "story/engine/common/StringUtils.h"

#include <cstdint>
#include <cstring>

namespace Kestrova {

namespace {

// pf::IsValidUtf8 over the runs of bytes at or above 0x80 only: every byte of
// a multi-byte sequence is one, so an ASCII byte always ends a run at a code
// point's edge, and the ASCII between runs is skipped 32 or 8 bytes at a time.
bool IsValidScriptUtf8(std::string_view text) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        if (i + 32 <= size) {
            // Copied with memcpy because the text need not be aligned for 64-bit reads.
            std::uint64_t words[4];
            std::memcpy(words, data + i, sizeof words);
            // A byte of 0x80 or more has its top bit set, so one OR of the four words shows
            // whether any of the 32 bytes is outside ASCII.
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull) == 0) {
                i += 32;
                continue;
            }
        }
        if (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, data + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        // Reached when a word holds a high byte or fewer than 8 bytes are left: ASCII is stepped
        // over singly until the run starts.
        if (static_cast<unsigned char>(data[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < size && static_cast<unsigned char>(data[end]) >= 0x80) ++end;
        // A sequence cut off by an ASCII byte or by the end of the text is incomplete within its
        // run, so it fails here.
        if (!pf::IsValidUtf8(text.substr(i, end - i))) return false;
        i = end;
    }
    return true;
}

// Two labels are equal ignoring case exactly when their keys are equal: the
// same folding as StringUtils::EqualsFastIgnoreCase.
std::u16string LabelKey(std::string_view label) { return pf::ToUpperInvariant(pf::Utf8ToUtf16(label)); }

} // namespace

void Script::CheckTextSize(const std::string& name, std::string_view text) {
    if (text.size() <= MaxTextBytes) return;
    throw ScriptParseException("Script `" + name + "` is " + std::to_string(text.size()) + " bytes, more than the " +
                                   std::to_string(MaxTextBytes) + " a script may hold: it is not parsed.",
                               name, 0);
}

Script::Script(std::string name, std::optional<std::string_view> text, const Defines* globalDefines, bool ignoreErrors)
    : name_(std::move(name)) {
    // Each line joins its typed list while it is fresh: a second walk over a
    // large script's lines would miss the cache on every one.
    ParseLines(name_, text, globalDefines, ignoreErrors, [this](LinePtr line, ScriptLineType type) {
        // Filed before the move below, which leaves `line` empty.
        AddToTypedList(line, type);
        lines_.push_back(std::move(line));
    });
}

// Takes lines made elsewhere, in the order given. Entry i should have LineIndex i, because label
// lookups return the line's own index while the other lookups use its place in lines_.
Script::Script(std::string name, std::vector<LinePtr> lines) : name_(std::move(name)), lines_(std::move(lines)) {
    for (const LinePtr& line : lines_) {
        if (!line) throw pf::ArgumentNullException("Script: a line is missing");
        AddToTypedList(line, line->Type());
    }
}

// The casts are unchecked, so `type` must match the class the line was made as. The typed lists
// share ownership with lines_.
void Script::AddToTypedList(const LinePtr& line, ScriptLineType type) {
    switch (type) {
    case ScriptLineType::Command: commandLines_.push_back(std::static_pointer_cast<CommandScriptLine>(line)); break;
    case ScriptLineType::Comment: commentLines_.push_back(std::static_pointer_cast<CommentScriptLine>(line)); break;
    case ScriptLineType::Define: defineLines_.push_back(std::static_pointer_cast<DefineScriptLine>(line)); break;
    case ScriptLineType::GenericText:
        genericTextLines_.push_back(std::static_pointer_cast<GenericTextScriptLine>(line));
        break;
    case ScriptLineType::Label: {
        auto label = std::static_pointer_cast<LabelScriptLine>(line);
        // A later label of the same name keeps the first one's entry.
        labelIndex_.try_emplace(LabelKey(label->LabelText()), label->LineIndex());
        labelLines_.push_back(std::move(label));
        break;
    }
    }
}

ScriptLineType Script::ResolveLineType(std::string_view lineText) {
    // Tested first because front() needs at least one character. Leading blanks are not skipped,
    // so callers trim first: "  @bg" would count as generic text.
    if (pf::IsNullOrWhiteSpace(lineText)) return ScriptLineType::Comment;
    switch (lineText.front()) {
    case CommandScriptLine::IdentifierLiteral: return ScriptLineType::Command;
    case CommentScriptLine::IdentifierLiteral: return ScriptLineType::Comment;
    case LabelScriptLine::IdentifierLiteral: return ScriptLineType::Label;
    case DefineScriptLine::IdentifierLiteral: return ScriptLineType::Define;
    default: return ScriptLineType::GenericText;
    }
}

std::vector<Script::LinePtr> Script::ParseScriptText(const std::string& name, std::optional<std::string_view> text,
                                                     const Defines* globalDefines, bool ignoreErrors) {
    std::vector<LinePtr> lines;
    ParseLines(name, text, globalDefines, ignoreErrors,
               [&](LinePtr line, ScriptLineType) { lines.push_back(std::move(line)); });
    return lines;
}

// Each line's constructor gets the same `defines`: it replaces keys with the values known so far,
// and a define line adds its own for the lines after it. A line that throws ends the parse, and
// `take` has by then received the lines before it.
template <class Take>
void Script::ParseLines(const std::string& name, std::optional<std::string_view> text, const Defines* globalDefines,
                        bool ignoreErrors, Take take) {
    // One arena serves the whole parse; a text line is also given it for its inlined commands.
    const auto arena = std::make_shared<ScriptLineArena>();
    ScriptDefines defines;
    if (globalDefines) {
        for (const auto& define : *globalDefines) {
            // Null entries and defines without a key or a value are passed over.
            if (define && !define->DefineKey().empty() && !define->DefineValue().empty())
                defines.Set(define->DefineKey(), define->DefineValue());
        }
    }

    // Bad bytes become U+FFFD once, up front, so every line and every hash
    // sees the same valid text.
    std::string_view source = text ? *text : std::string_view();
    // Declared out here because `source`, and every line view cut from it, may point into this
    // string until the parse ends.
    std::string sanitized;
    if (!IsValidScriptUtf8(source)) {
        sanitized = pf::SanitizeUtf8(source);
        source = sanitized;
    }

    // Trimmed whole first, so blank lines at the top do not count: line 0 is
    // the first line that holds something. Lines end at "\r\n", "\n" or "\r";
    // every line is a view into the valid text, trimmed in place.
    const std::string_view trimmed = StringUtils::TrimFullOfValid(source);
    std::size_t lineStart = 0;
    // Both positions are kept between lines and searched again only once passed, so a text without
    // "\r" is searched for one just once instead of on every line.
    std::size_t nextFeed = trimmed.find('\n');
    std::size_t nextReturn = trimmed.find('\r');
    // An empty text still goes round once and gives a single comment line with index 0.
    for (std::size_t i = 0; lineStart != std::string_view::npos; ++i) {
        if (nextFeed != std::string_view::npos && nextFeed < lineStart) nextFeed = trimmed.find('\n', lineStart);
        if (nextReturn != std::string_view::npos && nextReturn < lineStart) nextReturn = trimmed.find('\r', lineStart);
        // A "\r" before the next "\n" ends the line there.
        const std::size_t feedOrEnd = nextFeed == std::string_view::npos ? trimmed.size() : nextFeed;
        const std::size_t ret = nextReturn != std::string_view::npos && nextReturn < feedOrEnd ? nextReturn
                                                                                               : std::string_view::npos;
        const std::size_t lineEnd = ret != std::string_view::npos ? ret : nextFeed;
        const std::string_view entry = trimmed.substr(
            lineStart, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - lineStart);
        // For "a\r\nb" lineEnd is 1, at the "\r"; the "\n" behind it belongs to the same break, so
        // the next line starts at 3 and no extra blank line appears.
        if (lineEnd == std::string_view::npos)
            lineStart = std::string_view::npos;
        else if (trimmed[lineEnd] == '\r' && lineEnd + 1 < trimmed.size() && trimmed[lineEnd + 1] == '\n')
            lineStart = lineEnd + 2;
        else
            lineStart = lineEnd + 1;
        const std::string_view lineText = StringUtils::TrimFullOfValid(entry);
        // Blank lines between others keep their number: "a\n\nb" gives text at 0 and 2 and a
        // comment line at 1.
        const int index = static_cast<int>(i);
        switch (ResolveLineType(lineText)) {
        case ScriptLineType::Comment:
            take(MakeScriptLine<CommentScriptLine>(arena, name, index, lineText, &defines, ignoreErrors),
                 ScriptLineType::Comment);
            break;
        case ScriptLineType::Command:
            take(MakeScriptLine<CommandScriptLine>(arena, name, index, lineText, &defines, ignoreErrors),
                 ScriptLineType::Command);
            break;
        case ScriptLineType::Label:
            take(MakeScriptLine<LabelScriptLine>(arena, name, index, lineText, &defines, ignoreErrors),
                 ScriptLineType::Label);
            break;
        case ScriptLineType::Define:
            take(MakeScriptLine<DefineScriptLine>(arena, name, index, lineText, &defines, ignoreErrors),
                 ScriptLineType::Define);
            break;
        case ScriptLineType::GenericText:
            take(MakeScriptLine<GenericTextScriptLine>(arena, name, index, lineText, &defines, ignoreErrors, arena),
                 ScriptLineType::GenericText);
            break;
        }
    }
}

bool Script::IsLineIndexValid(int lineIndex) const {
    return lineIndex >= 0 && lineIndex < static_cast<int>(lines_.size());
}

bool Script::LabelExists(std::string_view label) const { return GetLineIndexForLabel(label) >= 0; }

int Script::GetLineIndexForLabel(std::string_view label) const {
    const auto found = labelIndex_.find(LabelKey(label));
    return found == labelIndex_.end() ? -1 : found->second;
}

std::vector<std::shared_ptr<CommandScriptLine>> Script::CollectAllCommandLines() const {
    std::vector<std::shared_ptr<CommandScriptLine>> out;
    for (const LinePtr& line : lines_) {
        if (line->Type() == ScriptLineType::Command) {
            out.push_back(std::static_pointer_cast<CommandScriptLine>(line));
        } else if (line->Type() == ScriptLineType::GenericText) {
            const auto& inlined = static_cast<const GenericTextScriptLine&>(*line).InlinedCommandLines();
            out.insert(out.end(), inlined.begin(), inlined.end());
        }
    }
    return out;
}

std::optional<std::string> Script::GetCommentForLine(int lineIndex) const {
    if (!IsLineIndexValid(lineIndex)) return std::nullopt;
    const ScriptLine& line = *lines_[static_cast<std::size_t>(lineIndex)];
    if (line.Type() != ScriptLineType::Comment) return std::nullopt;
    // A blank line is a comment line too and gives an empty string here, not nullopt.
    return static_cast<const CommentScriptLine&>(line).CommentText();
}

int Script::CountCommandsAtLine(int lineIndex) const {
    if (!IsLineIndexValid(lineIndex)) return 0;
    const ScriptLine& line = *lines_[static_cast<std::size_t>(lineIndex)];
    if (line.Type() == ScriptLineType::Command) return 1;
    if (line.Type() == ScriptLineType::GenericText)
        return static_cast<int>(static_cast<const GenericTextScriptLine&>(line).InlinedCommandLines().size());
    return 0;
}

bool Script::IsCommandFinalAtLine(int lineIndex, int inlineIndex) const {
    // A text line with 4 inlined commands has its final one at index 3. Where there are no
    // commands the count is 0, so no index from 0 up is final.
    return CountCommandsAtLine(lineIndex) == inlineIndex + 1;
}

bool Script::IsCommandIndexValid(int lineIndex, int inlineIndex) const {
    return inlineIndex < CountCommandsAtLine(lineIndex);
}

void Script::ReplaceLine(LinePtr line) {
    if (!line) throw pf::ArgumentNullException("Script.ReplaceLine: no line");
    if (!IsLineIndexValid(line->LineIndex()))
        throw pf::ArgumentOutOfRangeException("Script.ReplaceLine: line index " + std::to_string(line->LineIndex()));
    // std::move is only a cast: the index is read for the subscript before the assignment empties
    // `line`. labelIndex_ is left alone, so label lookups go on answering from the lines as first
    // built.
    lines_[static_cast<std::size_t>(line->LineIndex())] = std::move(line);
}

} // namespace Kestrova
