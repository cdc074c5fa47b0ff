#pragma once
// The commands of choices and jumps: offering a choice on a handler,
// jumping to a label of this or another script, stopping the player (where
// a script waits for its choices), and emptying the backlog.
#include <memory>
#include <string>

#include "story/actors/choices/ChoiceState.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "story/engine/commands/Command.h"

namespace Kestrova {

// "@choice "Summary" button:Path pos:x,y handler:Id goto:Script.Label set:a=1":
// adds the choice to the named handler (which must exist; a preload makes
// it), else to the active or default one, making it active.
class AddChoice : public Command, public ILocalizable, public IPreloadable {
public:
    static constexpr const char* Alias = "choice";

    StringParameter ChoiceSummary;
    StringParameter ButtonPath;
    // x and y of the button on the handler's panel; a missing one is 0.
    DecimalListParameter ButtonPosition;
    StringParameter HandlerId;
    // "Script.Label", ".Label" for the played script.
    StringParameter GotoPath;
    StringParameter SetExpression;

    const char* ClassName() const override { return "AddChoice"; }
    pf::Task<void> ExecuteAsync() override;
    // Undoes the pick's set command, gives the active handler back, removes
    // the choice, and starts a new record.
    pf::Task<void> UndoAsync() override;
    // The handler named, else the default one, is made and holds its resources.
    pf::Task<void> HoldResourcesAsync() override;
    void ReleaseResources() override;

    // The record of the last execution; the handler writes SetAction into it.
    const std::shared_ptr<ChoiceUndoData>& UndoData() const { return undoData_; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    std::shared_ptr<ChoiceUndoData> undoData_ = std::make_shared<ChoiceUndoData>();
};

// "@goto Script.Label": plays the played script from the label when no
// other script is named; another script is loaded and played from the label
// (its start without one), after a state reset when the state manager
// resets on such jumps.
class Goto : public Command {
public:
    static constexpr const char* Alias = "goto";

    StringParameter Path;

    const char* ClassName() const override { return "Goto"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

// "@stop": the playing script stops after this command; a choice's pick
// plays on. A rewind moves past it.
class Stop : public Command {
public:
    static constexpr const char* Alias = "stop";

    const char* ClassName() const override { return "Stop"; }
    pf::Task<void> ExecuteAsync() override;
};

// "@clearBacklog": empties the backlog panel, when there is one.
class ClearBacklog : public Command {
public:
    static constexpr const char* Alias = "clearBacklog";

    const char* ClassName() const override { return "ClearBacklog"; }
    pf::Task<void> ExecuteAsync() override;
};

} // namespace Kestrova
