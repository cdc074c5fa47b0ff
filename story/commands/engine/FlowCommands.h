#pragma once
// The commands that steer the player: waiting for input, and gosub and
// return with the player's return stack.
#include <optional>
#include <string>

#include "story/commands/engine/PlayerOperations.h"
#include "story/engine/commands/Command.h"

namespace Kestrova {

// "@WaitForInput": the player waits for the player's input. Text lines with
// inline commands end with it.
class WaitForInput : public Command {
public:
    const char* ClassName() const override { return "WaitForInput"; }
    pf::Task<void> ExecuteAsync() override;
};

// A "Script.Label" target: ".Label" or "Label"-less forms name the played
// script; "Script" alone its start.
struct ScriptTarget {
    std::string ScriptName;
    std::string Label;
    static ScriptTarget Parse(const std::string& text);
};

// "@gosub Script.Label": remembers where to come back (the line after this
// one) and plays the target.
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
