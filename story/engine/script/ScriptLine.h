#pragma once
// The typed lines of a story script (".kesto" text). Each text line becomes
// one of five kinds by its first character; every executable line ends up as
// a CommandScriptLine: a command name plus an ignore-case map of parameter
// names to parameter texts. Building command objects from those is the
// command layer's business; the parser needs only the names of the two
// commands it writes itself ("print" and WaitForInput).
//
// Text is UTF-8 (see story/engine/common/StringUtils.h): every marker the
// format uses is ASCII, so the byte positions found here name the same
// characters as positions in UTF-16 units would.
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "story/engine/common/LiteralMap.h"

namespace Kestrova {

// Define keys to values, in the order the keys were first added.
using ScriptDefines = LiteralMap<std::string>;

enum class ScriptLineType { Comment, Command, Label, Define, GenericText };

// A script text that cannot be parsed. The message is the failing line's
// ParseErrorMessage (line kind, script name, line number) and the reason.
class ScriptParseException : public pf::FormatException {
public:
    ScriptParseException(const std::string& message, std::string scriptName, int lineNumber)
        : pf::FormatException(message), scriptName_(std::move(scriptName)), lineNumber_(lineNumber) {}
    const char* TypeName() const noexcept override { return "Kestrova.ScriptParseException"; }
    const std::string& ScriptName() const { return scriptName_; }
    int LineNumber() const { return lineNumber_; }

private:
    std::string scriptName_;
    int lineNumber_;
};

// The memory a parse makes its lines and commands in, for a script holds
// them by the hundred thousand and drops them together: blocks handed out in
// order and freed as a whole once the last line made in them is gone (every
// line's shared count holds the arena through its allocator). Only the parse
// that made it allocates from it, on its own thread.
class ScriptLineArena {
public:
    ScriptLineArena() = default;
    ScriptLineArena(const ScriptLineArena&) = delete;
    ScriptLineArena& operator=(const ScriptLineArena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t alignment);

private:
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t blockSize_ = 4096;
};

template <class T>
class ScriptLineAllocator {
public:
    using value_type = T;

    explicit ScriptLineAllocator(std::shared_ptr<ScriptLineArena> arena) : arena_(std::move(arena)) {}
    template <class U>
    ScriptLineAllocator(const ScriptLineAllocator<U>& other) : arena_(other.arena_) {}

    T* allocate(std::size_t n) { return static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T))); }
    // The arena frees its blocks as a whole.
    void deallocate(T*, std::size_t) noexcept {}

    template <class U>
    bool operator==(const ScriptLineAllocator<U>& other) const noexcept {
        return arena_ == other.arena_;
    }

private:
    template <class U>
    friend class ScriptLineAllocator;
    std::shared_ptr<ScriptLineArena> arena_;
};

// A line of type T made in `arena`, or on the heap without one.
template <class T, class... Args>
std::shared_ptr<T> MakeScriptLine(const std::shared_ptr<ScriptLineArena>& arena, Args&&... args) {
    if (!arena) return std::make_shared<T>(std::forward<Args>(args)...);
    return std::allocate_shared<T>(ScriptLineAllocator<T>(arena), std::forward<Args>(args)...);
}

class ScriptLine {
public:
    virtual ~ScriptLine() = default;
    ScriptLine(const ScriptLine&) = delete;
    ScriptLine& operator=(const ScriptLine&) = delete;

    const std::string& ScriptName() const { return scriptName_; }
    int LineIndex() const { return lineIndex_; }
    int LineNumber() const { return lineIndex_ + 1; }
    // The trimmed line text after define substitution.
    const std::string& Text() const {
        if (textDeferred_) [[unlikely]]
            WriteDeferredText();
        return text_;
    }
    bool IgnoreParseErrors() const { return ignoreParseErrors_; }
    // The key under which a localization script translates this line: the
    // persistent hex hash of the fully trimmed text ("0" for empty text).
    std::string ContentHash() const;

    virtual ScriptLineType Type() const = 0;
    // The kind's class name, as messages name it.
    virtual const char* TypeName() const = 0;
    // "{kind}: Error parsing `{script}` script at line #{number}."
    std::string ParseErrorMessage() const;

    // Each "{key}" (the key as first stored, case-sensitive) becomes its value,
    // define by define in map order.
    virtual std::string ReplaceDefines(std::string_view lineText, const ScriptDefines& defines) const;

protected:
    ScriptLine(std::string scriptName, int lineIndex, bool ignoreErrors);
    // Stores Text: the given text, through ReplaceDefines when there are defines.
    void SetText(std::string_view lineText, const ScriptDefines* defines);
    // Stores Text as it is, for a text that ReplaceDefines would leave alone.
    void TakeText(std::string lineText) { text_ = std::move(lineText); }
    // Text is written from DeferredText when it is first read, by one thread.
    void DeferText() { textDeferred_ = true; }
    virtual std::string DeferredText() const { return {}; }
    [[noreturn]] void ThrowParseError(std::string_view reason) const;

private:
    void WriteDeferredText() const;

    std::string scriptName_;
    int lineIndex_;
    mutable std::string text_;
    bool ignoreParseErrors_;
    bool textDeferred_ = false;
    mutable std::once_flag textWritten_;
};

// ";" comment, or a blank line.
class CommentScriptLine : public ScriptLine {
public:
    static constexpr char IdentifierLiteral = ';';

    CommentScriptLine(std::string scriptName, int lineIndex, std::string_view lineText, ScriptDefines* defines,
                      bool ignoreErrors);
    // The text after the last ";", trimmed; none for a blank line.
    const std::optional<std::string>& CommentText() const { return commentText_; }

    ScriptLineType Type() const override { return ScriptLineType::Comment; }
    const char* TypeName() const override { return "CommentScriptLine"; }

private:
    std::optional<std::string> commentText_;
};

// "@name param name:value "quoted value"".
class CommandScriptLine : public ScriptLine {
public:
    static constexpr char IdentifierLiteral = '@';
    static constexpr char AssignLiteral = ':';

    CommandScriptLine(std::string scriptName, int lineIndex, std::string_view lineText, ScriptDefines* defines,
                      bool ignoreErrors);
    CommandScriptLine(std::string scriptName, int lineIndex, std::string_view lineText, ScriptDefines* defines,
                      int inlineIndex, bool ignoreErrors);

    // A command a text line expands into, built by that line: its text is
    // taken over rather than copied, and for a print command whose text reads
    // back to known parameters, those come along and the text is not read
    // again (unless defines change it). A print command whose text holds no
    // brace, which defines would change, is given no text at all: its text
    // follows from its parameters and is written when first read, since a
    // player reads only the parameters. Only GenericTextScriptLine makes one.
    class ExpandedText {
        friend class GenericTextScriptLine;
        friend class CommandScriptLine;
        explicit ExpandedText(std::string text) : text_(std::move(text)) {}
        ExpandedText(std::string text, std::string_view name, FlatLiteralMap<std::string> parameters)
            : text_(std::move(text)), name_(name), parameters_(std::move(parameters)), known_(true) {}
        ExpandedText(std::string_view name, FlatLiteralMap<std::string> parameters)
            : name_(name), parameters_(std::move(parameters)), known_(true), deferred_(true) {}
        std::string text_;
        std::string_view name_;
        FlatLiteralMap<std::string> parameters_;
        bool known_ = false;
        bool deferred_ = false;
    };
    CommandScriptLine(std::string scriptName, int lineIndex, ExpandedText lineText, ScriptDefines* defines,
                      int inlineIndex, bool ignoreErrors);

    const std::string& CommandName() const { return commandName_; }
    // Parameter names (the nameless one is "") to their texts, names ignoring case.
    const FlatLiteralMap<std::string>& CommandParameters() const { return commandParameters_; }
    // Position among the commands of its text line; 0 for an explicit command line.
    int InlineIndex() const { return inlineIndex_; }

    ScriptLineType Type() const override { return ScriptLineType::Command; }
    const char* TypeName() const override { return "CommandScriptLine"; }

    static constexpr std::string_view NamelessParameterError = "There could be only one nameless parameter per command.";

protected:
    // A print command's text, from its parameters.
    std::string DeferredText() const override;

private:
    void Parse();
    void AddParameter(std::string_view pair, bool& stop);

    std::string commandName_;
    FlatLiteralMap<std::string> commandParameters_;
    int inlineIndex_;
};

// "#label".
class LabelScriptLine : public ScriptLine {
public:
    static constexpr char IdentifierLiteral = '#';

    LabelScriptLine(std::string scriptName, int lineIndex, std::string_view lineText, ScriptDefines* defines,
                    bool ignoreErrors);
    // The text after the last "#", trimmed.
    const std::string& LabelText() const { return labelText_; }

    ScriptLineType Type() const override { return ScriptLineType::Label; }
    const char* TypeName() const override { return "LabelScriptLine"; }

private:
    std::string labelText_;
};

// ">key value": later lines see "{key}" replaced by the value.
class DefineScriptLine : public ScriptLine {
public:
    static constexpr char IdentifierLiteral = '>';

    // Writes the pair into `defines` (a present key, ignoring case, takes the new value).
    DefineScriptLine(std::string scriptName, int lineIndex, std::string_view lineText, ScriptDefines* defines,
                     bool ignoreErrors);
    const std::string& DefineKey() const { return defineKey_; }
    const std::string& DefineValue() const { return defineValue_; }

    ScriptLineType Type() const override { return ScriptLineType::Define; }
    const char* TypeName() const override { return "DefineScriptLine"; }
    // Define lines are never substituted.
    std::string ReplaceDefines(std::string_view lineText, const ScriptDefines& defines) const override;

private:
    std::string defineKey_;
    std::string defineValue_;
};

// Anything else: "[author: ]text [inline command] text", printed.
class GenericTextScriptLine : public ScriptLine {
public:
    static constexpr std::string_view ActorIdLiteral = ": ";
    // What the command layer must accept: the print command and its parameters,
    // and the wait-for-input command's class name.
    static constexpr std::string_view PrintCommandName = "print";
    static constexpr std::string_view WaitCommandName = "WaitForInput";

    GenericTextScriptLine(std::string scriptName, int lineIndex, std::string_view lineText, ScriptDefines* defines,
                          bool ignoreErrors);
    // The same, with its commands made in `arena`.
    GenericTextScriptLine(std::string scriptName, int lineIndex, std::string_view lineText, ScriptDefines* defines,
                          bool ignoreErrors, const std::shared_ptr<ScriptLineArena>& arena);
    // From ready command lines (a localized line): empty Text, no substitution.
    GenericTextScriptLine(std::string scriptName, int lineIndex,
                          std::vector<std::shared_ptr<CommandScriptLine>> inlinedCommandLines, bool ignoreErrors);

    // Never empty for a parsed line.
    const std::vector<std::shared_ptr<CommandScriptLine>>& InlinedCommandLines() const { return inlined_; }

    ScriptLineType Type() const override { return ScriptLineType::GenericText; }
    const char* TypeName() const override { return "GenericTextScriptLine"; }
    // An author named by a define ("K: ..." with ">K Mira") is replaced first,
    // then the braced keys.
    std::string ReplaceDefines(std::string_view lineText, const ScriptDefines& defines) const override;

    // The print command line for a run of text: "@print text:"..."" with its
    // quotes escaped, then " actor:", " reset:" and " waitInput:" when given.
    static std::string TransformGenericToPrintText(std::string_view text, const std::optional<std::string>& authorId,
                                                   std::optional<bool> reset, std::optional<bool> waitForInput);

private:
    void Parse(ScriptDefines* defines, const std::shared_ptr<ScriptLineArena>& arena);
    static CommandScriptLine::ExpandedText PrintCommand(std::string_view text,
                                                        const std::optional<std::string>& authorId,
                                                        std::optional<bool> reset, std::optional<bool> waitForInput);

    std::vector<std::shared_ptr<CommandScriptLine>> inlined_;
};

// The bracketed runs "[...]" of a text, left to right, as the lazy pattern
// \[.*?\] finds them (each "[" up to the first "]" after it), as byte ranges
// [begin, end). One pass over the text, however many brackets it holds.
struct InlineCommandSpan {
    std::size_t begin;
    std::size_t end;
};
std::vector<InlineCommandSpan> FindInlineCommands(std::string_view text);

} // namespace Kestrova
