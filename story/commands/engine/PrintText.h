#pragma once
// "@print text actor:Id reset:true waitInput:true": the text by the actor on
// the printer, then, unless told otherwise, a wait for the player's input.
// Every text line of a script becomes print commands.
#include "story/engine/commands/Command.h"

namespace Kestrova {

class PrintText : public Command {
public:
    static constexpr const char* Alias = "print";

    // Nameless, or "text".
    StringParameter Text;
    // The author's id; unset when the line has no author.
    StringParameter ActorId;
    // Clear the printer before printing.
    BooleanParameter ResetPrinter{true};
    // Ask the player to wait for input after printing.
    BooleanParameter WaitForInput{true};

    const char* ClassName() const override { return "PrintText"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

} // namespace Kestrova
