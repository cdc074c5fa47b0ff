#include "story/engine/script/Script.h"

#include "platform/lib/Exceptions.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

namespace {

constexpr bool IsAsciiWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// StringUtils::TrimFull for valid UTF-8, without decoding the text when both
// ends are plain ASCII once ASCII white space is off (the usual line): then
// no other white space and no zero-width mark can sit at either end.
std::string TrimFullOfValidText(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsAsciiWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsAsciiWhiteSpace(text[end - 1])) --end;
    if (begin == end) return {};
    if (static_cast<unsigned char>(text[begin]) < 0x80 && static_cast<unsigned char>(text[end - 1]) < 0x80)
        return std::string(text.substr(begin, end - begin));
    return StringUtils::TrimFull(text);
}

} // namespace

Script::Script(std::string name, std::optional<std::string_view> text, const Defines* globalDefines,
               bool ignoreErrors)
    : Script(name, ParseScriptText(name, text, globalDefines, ignoreErrors)) {}

Script::Script(std::string name, std::vector<LinePtr> lines) : name_(std::move(name)), lines_(std::move(lines)) {
    for (const LinePtr& line : lines_) {
        if (!line) throw pf::ArgumentNullException("Script: a line is missing");
        switch (line->Type()) {
        case ScriptLineType::Command: commandLines_.push_back(std::static_pointer_cast<CommandScriptLine>(line)); break;
        case ScriptLineType::Comment: commentLines_.push_back(std::static_pointer_cast<CommentScriptLine>(line)); break;
        case ScriptLineType::Define: defineLines_.push_back(std::static_pointer_cast<DefineScriptLine>(line)); break;
        case ScriptLineType::GenericText:
            genericTextLines_.push_back(std::static_pointer_cast<GenericTextScriptLine>(line));
            break;
        case ScriptLineType::Label: labelLines_.push_back(std::static_pointer_cast<LabelScriptLine>(line)); break;
        }
    }
}

ScriptLineType Script::ResolveLineType(std::string_view lineText) {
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
    ScriptDefines defines;
    if (globalDefines) {
        for (const auto& define : *globalDefines) {
            if (define && !define->DefineKey().empty() && !define->DefineValue().empty())
                defines.Set(define->DefineKey(), define->DefineValue());
        }
    }

    // Bad bytes become U+FFFD once, up front, so every line and every hash
    // sees the same valid text.
    std::string_view source = text ? *text : std::string_view();
    std::string sanitized;
    if (!pf::IsValidUtf8(source)) {
        sanitized = pf::SanitizeUtf8(source);
        source = sanitized;
    }

    // Trimmed whole first, so blank lines at the top do not count: line 0 is
    // the first line that holds something.
    const std::string trimmed = TrimFullOfValidText(source);
    std::vector<std::string> entries;
    if (trimmed.empty()) entries.emplace_back();
    else entries = *StringUtils::SplitByNewLine(trimmed);

    std::vector<LinePtr> lines;
    lines.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string lineText = TrimFullOfValidText(entries[i]);
        const int index = static_cast<int>(i);
        switch (ResolveLineType(lineText)) {
        case ScriptLineType::Comment:
            lines.push_back(std::make_shared<CommentScriptLine>(name, index, lineText, &defines, ignoreErrors));
            break;
        case ScriptLineType::Command:
            lines.push_back(std::make_shared<CommandScriptLine>(name, index, lineText, &defines, ignoreErrors));
            break;
        case ScriptLineType::Label:
            lines.push_back(std::make_shared<LabelScriptLine>(name, index, lineText, &defines, ignoreErrors));
            break;
        case ScriptLineType::Define:
            lines.push_back(std::make_shared<DefineScriptLine>(name, index, lineText, &defines, ignoreErrors));
            break;
        case ScriptLineType::GenericText:
            lines.push_back(std::make_shared<GenericTextScriptLine>(name, index, lineText, &defines, ignoreErrors));
            break;
        }
    }
    return lines;
}

bool Script::IsLineIndexValid(int lineIndex) const {
    return lineIndex >= 0 && lineIndex < static_cast<int>(lines_.size());
}

bool Script::LabelExists(std::string_view label) const { return GetLineIndexForLabel(label) >= 0; }

int Script::GetLineIndexForLabel(std::string_view label) const {
    for (const auto& line : labelLines_)
        if (StringUtils::EqualsFastIgnoreCase(line->LabelText(), label)) return line->LineIndex();
    return -1;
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
    return CountCommandsAtLine(lineIndex) == inlineIndex + 1;
}

bool Script::IsCommandIndexValid(int lineIndex, int inlineIndex) const {
    return inlineIndex < CountCommandsAtLine(lineIndex);
}

void Script::ReplaceLine(LinePtr line) {
    if (!line) throw pf::ArgumentNullException("Script.ReplaceLine: no line");
    if (!IsLineIndexValid(line->LineIndex()))
        throw pf::ArgumentOutOfRangeException("Script.ReplaceLine: line index " + std::to_string(line->LineIndex()));
    lines_[static_cast<std::size_t>(line->LineIndex())] = std::move(line);
}

} // namespace Kestrova
