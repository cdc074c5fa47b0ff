#pragma once
// The engine's commands that act on services rather than actors: the story
// camera ("camera"), hiding a managed UI (HideUI), asking the player for a
// variable's value ("input"), locking and unlocking unlockable items (Lock,
// Unlock), showing and hiding a managed UI (ShowUI, HideUI), switching input
// handling (ProcessInput), resetting the engine (ResetState), the quick save
// ("save") and the way back to the title ("title"). ResetState, "save" and
// "title" are not undone on rewind.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/lib/OrderedMap.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "story/engine/commands/Command.h"

namespace Kestrova {

class CameraManager;

// "@camera offset:1,2 rotation:10 zoom:0.5 toggle:Glow time:1 easing:EaseInQuad":
// sets all three of offset, rotation and zoom; what it does not name goes
// back to 0. "toggle" switches script components of the camera's own object
// on or off by class name.
class ModifyCamera : public Command {
public:
    static constexpr const char* Alias = "camera";

    DecimalListParameter Offset;
    DecimalParameter Rotation;
    DecimalParameter Zoom;
    StringListParameter ToggleTypeNames;
    StringParameter EasingTypeName;
    DecimalParameter Duration{0.35f};

    const char* ClassName() const override { return "ModifyCamera"; }
    pf::Task<void> ExecuteAsync() override;
    // At once, no tween; the toggled components switch back.
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    void ToggleComponent(CameraManager& camera, const std::string& typeName) const;

    struct UndoData {
        bool Executed = false;
        pf::Vector2 Offset;
        float Rotation = 0;
        float Zoom = 0;
        std::optional<StringList> ToggleTypeNames;
    };
    UndoData undo_;
};

// "@HideUI TemplateName" and "@ShowUI TemplateName": the managed UI made
// from that template (exact case) hidden or shown; the undo sets it back at
// once, and only once.
class ManagedUIVisibility : public Command {
public:
    StringParameter UITemplateName;

    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;

protected:
    explicit ManagedUIVisibility(bool show) : show_(show) {}
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    struct UndoData {
        bool Executed = false;
        std::string UITemplateName;
    };
    bool show_;
    UndoData undo_;
};

class HideUI : public ManagedUIVisibility {
public:
    HideUI() : ManagedUIVisibility(false) {}
    const char* ClassName() const override { return "HideUI"; }
};

// "@input name summary:\"Your name\" play:true": shows the variable input
// panel; the panel stores what the player submits.
class InputCustomVariable : public Command {
public:
    static constexpr const char* Alias = "input";

    StringParameter VariableName;
    StringParameter Summary;
    BooleanParameter PlayOnSubmit{true};

    const char* ClassName() const override { return "InputCustomVariable"; }
    pf::Task<void> ExecuteAsync() override;
    // Hides the panel and gives the variable its value from before.
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    // Variable name and its value before.
    std::pair<std::string, std::string> undo_;
};

class UnlockableManager;

// "@Lock ItemId" / "@Unlock ItemId", or "all": the items' flags changed, then
// the global state is saved. The undo has the flags of every item as they
// were; it runs once per execution (the record is dropped as it starts).
class UnlockableCommand : public Command {
public:
    StringParameter Id;

    pf::Task<void> ExecuteAsync() override;

protected:
    struct UndoData {
        bool Executed = false;
        std::string Id;
        pf::OrderedMap<std::string, bool> ItemsMap;
    };

    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
    // One item, or every item for "all".
    virtual void Apply(UnlockableManager& unlockables, const std::string& id) = 0;
    UndoData TakeUndo();
    static pf::Task<void> SaveGlobalStateAsync();

private:
    UndoData undo_;
};

// "@Lock ItemId" or "@Lock all".
class Lock : public UnlockableCommand {
public:
    const char* ClassName() const override { return "Lock"; }
    // Every item the command locked gets back the flag it had before, so a
    // rewind never unlocks an item that was locked already.
    pf::Task<void> UndoAsync() override;

protected:
    void Apply(UnlockableManager& unlockables, const std::string& id) override;
};

// "@Unlock ItemId" or "@Unlock all" (an id not known yet becomes a new
// unlocked item).
class Unlock : public UnlockableCommand {
public:
    const char* ClassName() const override { return "Unlock"; }
    // "all" gives every item recorded before its flag back (items added
    // since stay); one id is locked, even when it was unlocked before. The
    // record is dropped, so a second undo changes nothing.
    pf::Task<void> UndoAsync() override;

protected:
    void Apply(UnlockableManager& unlockables, const std::string& id) override;
};

class ShowUI : public ManagedUIVisibility {
public:
    ShowUI() : ManagedUIVisibility(true) {}
    const char* ClassName() const override { return "ShowUI"; }
};

// "@save": a quick save of the game.
class AutoSave : public Command {
public:
    static constexpr const char* Alias = "save";

    const char* ClassName() const override { return "AutoSave"; }
    pf::Task<void> ExecuteAsync() override;
};

// "@title": the story state reset, then the title UI shown (when one is
// managed).
class ExitToTitle : public Command {
public:
    static constexpr const char* Alias = "title";

    const char* ClassName() const override { return "ExitToTitle"; }
    pf::Task<void> ExecuteAsync() override;
};

// "@ProcessInput false": whether the engine handles input.
class ProcessInput : public Command {
public:
    BooleanParameter InputEnabled{true};

    const char* ClassName() const override { return "ProcessInput"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    struct UndoData {
        bool Executed = false;
        bool WasEnabled = true;
    };
    UndoData undo_;
};

// "@ResetState": every engine service reset, the script player included,
// which stops playing. Not undone.
class ResetState : public Command {
public:
    const char* ClassName() const override { return "ResetState"; }
    pf::Task<void> ExecuteAsync() override;
};

} // namespace Kestrova
