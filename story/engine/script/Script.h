#pragma once
// A parsed story script: its name, its typed lines in text order (entry i has
// LineIndex i) and the lookups the player, the playlist and the localization
// use. Built once; only a localization replaces lines in place, and the typed
// lists keep what the text held.
//
// A text that cannot be parsed (a parameter named twice on one command line,
// a define line without a blank after its key) makes the constructor throw
// ScriptParseException naming the script and the line, so the caller has no
// script. A second nameless parameter is only logged.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/story/ScriptAsset.h"
#include "story/engine/script/ScriptLine.h"

namespace Kestrova {

class Script {
public:
    using LinePtr = std::shared_ptr<ScriptLine>;
    using Defines = std::vector<std::shared_ptr<DefineScriptLine>>;

    // Bytes of text a loaded script may hold (ScriptAsset's figure). A bundle
    // refuses a larger script entry before reading it; the loaders
    // (ScriptLoader, the story mode) refuse a larger text with CheckTextSize
    // before it is parsed; the parser itself takes any size.
    static constexpr std::size_t MaxTextBytes = ::ScriptAsset::MaxTextBytes;
    // ScriptParseException (line 0) when the text is over MaxTextBytes.
    static void CheckTextSize(const std::string& name, std::string_view text);

    // Parses `text`; globalDefines are the define lines of the global-defines
    // script (or none).
    Script(std::string name, std::optional<std::string_view> text, const Defines* globalDefines = nullptr,
           bool ignoreErrors = false);
    Script(std::string name, std::vector<LinePtr> lines);

    static std::vector<LinePtr> ParseScriptText(const std::string& name, std::optional<std::string_view> text,
                                                const Defines* globalDefines = nullptr, bool ignoreErrors = false);
    // By the first character of the trimmed text: blank → comment, "@" command,
    // ";" comment, "#" label, ">" define, anything else generic text.
    static ScriptLineType ResolveLineType(std::string_view lineText);

    const std::string& Name() const { return name_; }
    const std::vector<LinePtr>& Lines() const { return lines_; }
    const std::vector<std::shared_ptr<CommandScriptLine>>& CommandLines() const { return commandLines_; }
    const std::vector<std::shared_ptr<CommentScriptLine>>& CommentLines() const { return commentLines_; }
    const std::vector<std::shared_ptr<DefineScriptLine>>& DefineLines() const { return defineLines_; }
    const std::vector<std::shared_ptr<GenericTextScriptLine>>& GenericTextLines() const { return genericTextLines_; }
    const std::vector<std::shared_ptr<LabelScriptLine>>& LabelLines() const { return labelLines_; }

    bool IsLineIndexValid(int lineIndex) const;
    // Labels match ignoring case (ordinal: UTF-16 units upper-cased invariantly).
    bool LabelExists(std::string_view label) const;
    // The first matching label line's index, or -1. A lookup costs the same
    // however many labels the script holds: a skip jumps once per label.
    int GetLineIndexForLabel(std::string_view label) const;
    // In execution order: an explicit command line itself, a text line its
    // inlined commands. This, not CommandLines, is what a playlist plays.
    std::vector<std::shared_ptr<CommandScriptLine>> CollectAllCommandLines() const;
    std::optional<std::string> GetCommentForLine(int lineIndex) const;
    int CountCommandsAtLine(int lineIndex) const;
    bool IsCommandFinalAtLine(int lineIndex, int inlineIndex) const;
    bool IsCommandIndexValid(int lineIndex, int inlineIndex) const;

    // For the localization: puts `line` in place of the line at its index.
    // The typed lists keep their content.
    void ReplaceLine(LinePtr line);

private:
    // The parse behind ParseScriptText and the constructor: hands each line,
    // with its kind, to `take` as soon as it is made.
    template <class Take>
    static void ParseLines(const std::string& name, std::optional<std::string_view> text, const Defines* globalDefines,
                           bool ignoreErrors, Take take);
    void AddToTypedList(const LinePtr& line, ScriptLineType type);

    std::string name_;
    std::vector<LinePtr> lines_;
    std::vector<std::shared_ptr<CommandScriptLine>> commandLines_;
    std::vector<std::shared_ptr<CommentScriptLine>> commentLines_;
    std::vector<std::shared_ptr<DefineScriptLine>> defineLines_;
    std::vector<std::shared_ptr<GenericTextScriptLine>> genericTextLines_;
    std::vector<std::shared_ptr<LabelScriptLine>> labelLines_;
    // Each label's case-folded text to the line index of its first label line.
    std::unordered_map<std::u16string, int> labelIndex_;
};

} // namespace Kestrova
