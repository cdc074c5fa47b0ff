#pragma once
// The commands that steer the player: conditional blocks ("if", ElseIf,
// Else, EndIf), waiting for input or time (Wait, "i", "skipInput"), and
// gosub and return with the player's return stack.
#include <optional>
#include <string>

#include "story/commands/engine/PlayerOperations.h"
#include "story/engine/commands/Command.h"

namespace Kestrova {

// "@Wait i" waits for input, "@Wait i2.5" for input but at most 2.5 game
// seconds, "@Wait 1.5" for 1.5 game seconds whatever the input. Skipping
// passes every form at once. A mode of none of these forms is warned about.
class Wait : public Command {
public:
    static constexpr const char* InputLiteral = "i";

    StringParameter WaitMode;

    const char* ClassName() const override { return "Wait"; }
    pf::Task<void> ExecuteAsync() override;
    // Only the plain input wait is taken back: the player stops waiting.
    pf::Task<void> UndoAsync() override;

    // A finite number in the invariant form (white space, sign, ".",
    // exponent); none for anything else.
    static std::optional<double> ParseSeconds(const std::string& text);

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

// "@i": the short form of "@Wait i". Text lines with inline commands end
// with it. Its undo leaves the player's waiting as it is.
class WaitForInput : public Command {
public:
    static constexpr const char* Alias = "i";

    const char* ClassName() const override { return "WaitForInput"; }
    pf::Task<void> ExecuteAsync() override;
};

// "@skipInput": the player's next request to wait for input passes.
class SkipNextWaitForInput : public Command {
public:
    static constexpr const char* Alias = "skipInput";

    const char* ClassName() const override { return "SkipNextWaitForInput"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;
};

// "@if expression" ... ["@elseif expression" ...] ["@else" ...] "@endif".
// Blocks nest. The branch is chosen each time the block is played, from the
// variables' current values; an expression that cannot be evaluated is
// logged and counts as false.
class BeginIf : public Command {
public:
    static constexpr const char* Alias = "if";

    StringParameter Expression;

    const char* ClassName() const override { return "BeginIf"; }
    pf::Task<void> ExecuteAsync() override;

    // Walks on from the played command to the EndIf of its block or, when
    // no branch was taken yet, to the first Else or true ElseIf, and plays
    // from the command after it. A block without its EndIf is logged and
    // playback goes on; a target that is the script's last command stops
    // the player.
    static void HandleConditionalBlock(bool branchTaken);

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ElseIf : public Command {
public:
    StringParameter Expression;

    const char* ClassName() const override { return "ElseIf"; }
    // Played into only from a branch above, so the block is left.
    pf::Task<void> ExecuteAsync() override;
    // False (and logged) when it cannot be evaluated.
    bool EvaluateExpression();

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class Else : public Command {
public:
    const char* ClassName() const override { return "Else"; }
    pf::Task<void> ExecuteAsync() override;
};

class EndIf : public Command {
public:
    const char* ClassName() const override { return "EndIf"; }
    pf::Task<void> ExecuteAsync() override { co_return; }
};

// A "Script.Label" target: ".Label" or "Label"-less forms name the played
// script; "Script" alone its start.
struct ScriptTarget {
    std::string ScriptName;
    std::string Label;
    static ScriptTarget Parse(const std::string& text);
};

// "@gosub Script.Label": remembers where to come back (the line after this
// one) and plays the target, without the state reset goto may do.
class Gosub : public Command {
public:
    static constexpr const char* Alias = "gosub";

    StringParameter Path;

    const char* ClassName() const override { return "Gosub"; }
    pf::Task<void> ExecuteAsync() override;
    // Takes back the spot it pushed.
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    bool pushed_ = false;
};

// "@return": plays on from the spot the last gosub remembered, at its
// first inline command; an empty or broken return stack is warned about and
// the script goes on.
class Return : public Command {
public:
    static constexpr const char* Alias = "return";

    const char* ClassName() const override { return "Return"; }
    pf::Task<void> ExecuteAsync() override;
    // Puts the spot it took back on the stack.
    pf::Task<void> UndoAsync() override;

private:
    std::optional<ReturnSpot> popped_;
};

} // namespace Kestrova
