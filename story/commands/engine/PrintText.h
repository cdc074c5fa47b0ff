#pragma once
// "@print text printer:Id actor:Id reset:true waitInput:true": the text by
// the actor on the printer (the active one, else the default one), the
// speaking character highlighted, its voice clip played when auto voicing
// is on, the line written to the backlog, then, unless told otherwise, a
// wait for the player's input. Every text line of a script becomes print
// commands.
#include <memory>
#include <string>

#include "story/commands/engine/TextCommands.h"

namespace Kestrova {

class PrintText : public ModifyText, public IPreloadable {
public:
    static constexpr const char* Alias = "print";

    // Nameless, or "text".
    StringParameter Text;
    // "printer"; unset: the active printer, else the default one.
    StringParameter PrinterId;
    // The author's id; unset when the line has no author.
    StringParameter ActorId;
    // Clear the printer before printing.
    BooleanParameter ResetPrinter{true};
    // Ask the player to wait for input after printing.
    BooleanParameter WaitForInput{true};

    const char* ClassName() const override { return "PrintText"; }
    pf::Task<void> ExecuteAsync() override;
    // Ends the wait it asked for, then the printer's undo.
    pf::Task<void> UndoAsync() override;
    pf::Task<void> HoldResourcesAsync() override;
    void ReleaseResources() override;

    // Only a command read from a script, with the audio service voicing lines.
    bool AutoVoicingEnabled() const;
    // "<script>/<line number>.<inline index>".
    std::string AutoVoiceClipName() const;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    // The key the voice clip is held under.
    std::shared_ptr<const int> holder_ = std::make_shared<const int>(0);
};

} // namespace Kestrova
