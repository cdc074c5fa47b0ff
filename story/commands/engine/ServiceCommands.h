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

// "@HideUI TemplateName": the managed UI made from that template (exact case).
class HideUI : public Command {
public:
    StringParameter UITemplateName;

    const char* ClassName() const override { return "HideUI"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    struct UndoData {
        bool Executed = false;
        std::string UITemplateName;
    };
    UndoData undo_;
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

// "@Lock ItemId" or "@Lock all", then the global state is saved.
class Lock : public Command {
public:
    StringParameter Id;

    const char* ClassName() const override { return "Lock"; }
    pf::Task<void> ExecuteAsync() override;
    // Every item the command locked gets back the flag it had before, so a
    // rewind never unlocks an item that was locked already.
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    struct UndoData {
        bool Executed = false;
        std::string Id;
        pf::OrderedMap<std::string, bool> ItemsMap;
    };
    UndoData undo_;
};

// "@Unlock ItemId" or "@Unlock all" (an id not known yet becomes a new
// unlocked item), then the global state is saved.
class Unlock : public Command {
public:
    StringParameter Id;

    const char* ClassName() const override { return "Unlock"; }
    pf::Task<void> ExecuteAsync() override;
    // "all" gives every item recorded before its flag back (items added
    // since stay); one id is locked, even when it was unlocked before. The
    // record is dropped, so a second undo changes nothing.
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    struct UndoData {
        bool Executed = false;
        std::string Id;
        pf::OrderedMap<std::string, bool> ItemsMap;
    };
    UndoData undo_;
};

// "@ShowUI TemplateName": the managed UI made from that template (exact case).
class ShowUI : public Command {
public:
    StringParameter UITemplateName;

    const char* ClassName() const override { return "ShowUI"; }
    pf::Task<void> ExecuteAsync() override;
    // Hides it at once.
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    struct UndoData {
        bool Executed = false;
        std::string UITemplateName;
    };
    UndoData undo_;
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
