/*
 * Runs the commands that act on engine services: camera, managed UI, variable input, unlockable
 * items, saving and resetting, and input processing. Each command finds its service when it
 * executes and ends early if a required one is missing. Those that can be undone here store the
 * earlier state, or the name they acted on, in undo_ before changing anything. Their undo takes
 * that record, clears it and then applies it, so a second undo without a new execution does
 * nothing.
 */
#include "story/commands/engine/ServiceCommands.h"

#include <typeinfo>

#include "core/log/ZuLogger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Format.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/unlockables/UnlockableManager.h"
#include "story/engine/variables/CustomVariableManager.h"

namespace Kestrova {

namespace service_commands {

// Logs an error and returns null instead of throwing, so each caller must test the result. Code
// for which a missing service is no error, or that words its own warning, calls FindService
// directly.
template <class T>
T* Required(const char* what) {
    T* service = EngineCommandValues::FindService<T>();
    if (!service) ZuLogger::LogError(std::string("Can't resolve the ") + what + "; the command does nothing.");
    return service;
}

} // namespace service_commands
using namespace service_commands;

// ---- ModifyCamera ------------------------------------------------------------------

void ModifyCamera::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Offset", std::nullopt, &Offset, false});
    out.push_back({"Rotation", std::nullopt, &Rotation, false});
    out.push_back({"Zoom", std::nullopt, &Zoom, false});
    out.push_back({"ToggleTypeNames", "toggle", &ToggleTypeNames, false});
    out.push_back({"EasingTypeName", "easing", &EasingTypeName, false});
    out.push_back({"Duration", "time", &Duration, false});
}

// Flips the component's state rather than setting it, which is why undo can call it again with the
// same name: on becomes off, then on. A name given twice in one command cancels itself out.
void ModifyCamera::ToggleComponent(CameraManager& camera, const std::string& typeName) const {
    // Only script components of the camera's own object: a script can neither
    // reach other objects nor switch the camera itself off.
    if (pf::Camera* sceneCamera = camera.Camera()) {
        for (pf::ScriptBehaviour* component : sceneCamera->gameObject()->GetComponents<pf::ScriptBehaviour>()) {
            // Dereferencing gives typeid the component's actual class, not ScriptBehaviour. The
            // comparison is exact, including case, and only the first match is switched.
            if (pf::ShortTypeName(typeid(*component)) != typeName) continue;
            component->SetEnabled(!component->Enabled());
            return;
        }
    }
    ZuLogger::LogWarning(pf::Format("Kestrova script `{0}` at #{1}: Failed to toggle `{2}` camera component; the "
                                    "component is not found on the camera's sceneobject.",
                                    ScriptName, LineNumber(), typeName));
}

pf::Task<void> ModifyCamera::ExecuteAsync() {
    CameraManager* camera = Required<CameraManager>("camera manager");
    if (!camera) co_return;
    const std::optional<StringList> toggles = EngineCommandValues::Read(*this, ToggleTypeNames);
    // Taken before any toggle or change below; later the values would already be on their way to
    // the new ones. The toggle names are kept as read now, so undo flips the same components.
    undo_ = {true, camera->Offset(), camera->Rotation(), camera->Zoom(), toggles};
    const EasingType easing = EngineCommandValues::EasingOr(camera->DefaultEasintType(), EasingTypeName);
    if (toggles) {
        // The toggles take effect at once, before the eased changes begin.
        for (const std::string& name : *toggles) ToggleComponent(*camera, name);
    }
    const std::optional<DecimalList> offset = EngineCommandValues::Read(*this, Offset);
    const float time = EngineCommandValues::Read(*this, Duration).value_or(0.35f);
    std::vector<pf::Task<void>> changes;
    // Unset parameters count as 0, not as "keep the present value": a command that gives only Zoom
    // also moves the offset to (0, 0) and the rotation to 0. An Offset with one number leaves the
    // second at 0.
    changes.push_back(camera->ChangeOffsetAsync(
        {EngineCommandValues::At(offset, 0).value_or(0), EngineCommandValues::At(offset, 1).value_or(0)}, time, easing));
    changes.push_back(camera->ChangeRotationAsync(EngineCommandValues::Read(*this, Rotation).value_or(0), time, easing));
    changes.push_back(camera->ChangeZoomAsync(EngineCommandValues::Read(*this, Zoom).value_or(0), time, easing));
    // The three changes run side by side, so the default time makes the command last about 0.35
    // seconds, not 1.05.
    co_await pf::WhenAll(std::move(changes));
}

pf::Task<void> ModifyCamera::UndoAsync() {
    if (!undo_.Executed) co_return;
    const UndoData undo = std::move(undo_);
    // Moving does not reset a plain flag: Executed would stay true and a second undo would run
    // again.
    undo_ = {};
    CameraManager* camera = Required<CameraManager>("camera manager");
    if (!camera) co_return;
    // Set directly, without easing, so undo is complete when it returns.
    camera->SetOffset(undo.Offset);
    camera->SetRotation(undo.Rotation);
    camera->SetZoom(undo.Zoom);
    if (undo.ToggleTypeNames) {
        for (const std::string& name : *undo.ToggleTypeNames) ToggleComponent(*camera, name);
    }
}

// ---- HideUI and ShowUI ------------------------------------------------------------

void ManagedUIVisibility::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"UITemplateName", "", &UITemplateName, true});
}

// Serves both showing and hiding; show_ decides which. A UI that is not found is only warned
// about, and the script goes on.
pf::Task<void> ManagedUIVisibility::ExecuteAsync() {
    const std::string name = EngineCommandValues::Read(*this, UITemplateName).value_or("");
    UIManager* ui = EngineCommandValues::FindService<UIManager>();
    IManagedUI* found = ui ? ui->GetUI(name) : nullptr;
    if (!found) {
        ZuLogger::LogWarning(std::string("Failed to execute ") + ClassName() +
                             " script command: managed UI with template name `" + name + "` not found.");
        co_return;
    }
    // Stored only once the UI was found, so a failed execution adds nothing to undo.
    undo_ = {true, name};
    if (show_) found->Show();
    else found->Hide();
}

pf::Task<void> ManagedUIVisibility::UndoAsync() {
    if (!undo_.Executed) co_return;
    // Copied before the record is cleared, as the lookup and the warning below still need the
    // name.
    const std::string name = undo_.UITemplateName;
    undo_ = {};
    UIManager* ui = EngineCommandValues::FindService<UIManager>();
    IManagedUI* found = ui ? ui->GetUI(name) : nullptr;
    if (!found) {
        ZuLogger::LogWarning(std::string("Failed to undo ") + ClassName() +
                             " script command: managed UI with template name `" + name + "` not found.");
        co_return;
    }
    // Sets the opposite of what the command did: after showing, undo hides.
    found->SetIsVisible(!show_);
}

// ---- InputCustomVariable -----------------------------------------------------------

void InputCustomVariable::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"VariableName", "", &VariableName, true});
    out.push_back({"Summary", std::nullopt, &Summary, false});
    out.push_back({"PlayOnSubmit", "play", &PlayOnSubmit, false});
}

pf::Task<void> InputCustomVariable::ExecuteAsync() {
    const std::string name = EngineCommandValues::Read(*this, VariableName).value_or("");
    // A blank name leaves before undo_ is touched. UndoAsync relies on this, since it takes a
    // blank name to mean there is nothing to undo.
    if (StringUtils::IsNullEmptyOrWhiteSpace(name)) co_return;
    CustomVariableManager* variables = Required<CustomVariableManager>("custom variable manager");
    if (!variables) co_return;
    // The value is read before the player can enter a new one. A variable without a value is
    // recorded as an empty string, and undo writes that empty string back.
    undo_ = {name, variables->GetVariableValue(name).value_or("")};
    UIManager* ui = EngineCommandValues::FindService<UIManager>();
    IVariableInputUI* input = ui ? ui->GetUI<IVariableInputUI>() : nullptr;
    if (!input) {
        ZuLogger::LogWarning("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) +
                             ": no variable input UI to ask for `" + name + "`.");
        co_return;
    }
    // Only opens the input and does not wait for the answer here. Playing on after submitting is
    // the default.
    input->Show(name, EngineCommandValues::Read(*this, Summary).value_or(""),
                EngineCommandValues::Read(*this, PlayOnSubmit).value_or(true));
}

pf::Task<void> InputCustomVariable::UndoAsync() {
    if (StringUtils::IsNullEmptyOrWhiteSpace(undo_.first)) co_return;
    // The names are bound to a new pair that took over the contents, so clearing undo_ next does
    // not touch them.
    const auto [name, before] = std::move(undo_);
    undo_ = {};
    if (UIManager* ui = EngineCommandValues::FindService<UIManager>()) {
        // Hidden before the old value is written back, so the prompt of the undone command does
        // not stay open.
        if (IVariableInputUI* input = ui->GetUI<IVariableInputUI>()) input->Hide();
    }
    if (CustomVariableManager* variables = Required<CustomVariableManager>("custom variable manager")) {
        variables->SetVariableValue(name, before);
    }
}

// ---- Lock and Unlock --------------------------------------------------------------

void UnlockableCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Id", "", &Id, true});
}

// Holds the steps Lock and Unlock share; Apply is the part in which they differ. The global state
// is saved after the change, and the command waits for that save.
pf::Task<void> UnlockableCommand::ExecuteAsync() {
    const std::string id = StringUtils::TrimFull(EngineCommandValues::Read(*this, Id).value_or(""));
    if (id.empty()) co_return;
    UnlockableManager* unlockables = Required<UnlockableManager>("unlockable manager");
    if (!unlockables) co_return;
    // The items as they were before Apply. The whole map is kept even for a single id, because
    // "all" needs every entry to be restored.
    undo_ = {true, id, unlockables->GetAllItems()};
    Apply(*unlockables, id);
    co_await SaveGlobalStateAsync();
}

UnlockableCommand::UndoData UnlockableCommand::TakeUndo() {
    // Dropped before the first wait: a second undo of the same execution
    // would change again an item a later command changed.
    UndoData undo = std::move(undo_);
    undo_ = {};
    return undo;
}

pf::Task<void> UnlockableCommand::SaveGlobalStateAsync() {
    // Without a state manager the change still holds in the running game and is just not saved,
    // with nothing logged.
    if (StateManager* state = EngineCommandValues::FindService<StateManager>()) co_await state->SaveGlobalStateAsync();
}

void Lock::Apply(UnlockableManager& unlockables, const std::string& id) {
    // "all" in whatever case is a keyword, so an item with that id cannot be addressed on its own.
    if (StringUtils::EqualsFastIgnoreCase(id, "all")) unlockables.LockAllItems();
    else unlockables.LockItem(id);
}

// Restores recorded values instead of unlocking blindly. If the map held intro = true and ending =
// false, undoing a lock of "all" unlocks intro and leaves ending locked. For a single id only the
// entry matching it, ignoring case, is written.
pf::Task<void> Lock::UndoAsync() {
    const UndoData undo = TakeUndo();
    if (!undo.Executed) co_return;
    UnlockableManager* unlockables = Required<UnlockableManager>("unlockable manager");
    if (!unlockables) co_return;
    const bool all = StringUtils::EqualsFastIgnoreCase(undo.Id, "all");
    for (const auto& [itemId, unlocked] : undo.ItemsMap) {
        // An item the map did not hold was locked before and stays so.
        if (all || StringUtils::EqualsFastIgnoreCase(itemId, undo.Id)) unlockables->SetItemUnlocked(itemId, unlocked);
    }
    co_await SaveGlobalStateAsync();
}

void Unlock::Apply(UnlockableManager& unlockables, const std::string& id) {
    if (StringUtils::EqualsFastIgnoreCase(id, "all")) unlockables.UnlockAllItems();
    else unlockables.UnlockItem(id);
}

pf::Task<void> Unlock::UndoAsync() {
    const UndoData undo = TakeUndo();
    if (!undo.Executed) co_return;
    UnlockableManager* unlockables = Required<UnlockableManager>("unlockable manager");
    if (!unlockables) co_return;
    if (StringUtils::EqualsFastIgnoreCase(undo.Id, "all")) {
        // Each recorded item gets its own earlier value back, so those unlocked before the command
        // stay unlocked.
        for (const auto& [itemId, unlocked] : undo.ItemsMap) unlockables->SetItemUnlocked(itemId, unlocked);
    } else {
        unlockables->LockItem(undo.Id);
    }
    co_await SaveGlobalStateAsync();
}

// ---- AutoSave and ExitToTitle ------------------------------------------------------

pf::Task<void> AutoSave::ExecuteAsync() {
    StateManager* state = Required<StateManager>("state manager");
    if (!state) co_return;
    // Goes through the quick save, and the command ends only when that save has finished.
    co_await state->QuickSaveAsync();
}

pf::Task<void> ExitToTitle::ExecuteAsync() {
    StateManager* state = Required<StateManager>("state manager");
    if (!state) co_return;
    // The reset is waited for first, so the title UI appears over a state already reset. Without a
    // title UI the command amounts to the reset alone.
    co_await state->ResetStateAsync();
    UIManager* ui = EngineCommandValues::FindService<UIManager>();
    if (ITitleUI* title = ui ? ui->GetUI<ITitleUI>() : nullptr) title->Show();
}

// ---- ProcessInput ------------------------------------------------------------------

void ProcessInput::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"InputEnabled", "", &InputEnabled, true});
}

pf::Task<void> ProcessInput::ExecuteAsync() {
    InputManager* input = Required<InputManager>("input manager");
    if (!input) co_return;
    // The setting as it was, not the opposite of the new one: disabling input that was already
    // disabled and undoing that leaves it disabled.
    undo_ = {true, input->ProcessInput()};
    // A command without a value enables input.
    input->SetProcessInput(EngineCommandValues::Read(*this, InputEnabled).value_or(true));
    co_return;
}

pf::Task<void> ProcessInput::UndoAsync() {
    if (!undo_.Executed) co_return;
    // Read out before the record is cleared in the next line.
    const bool wasEnabled = undo_.WasEnabled;
    undo_ = {};
    if (InputManager* input = Required<InputManager>("input manager")) input->SetProcessInput(wasEnabled);
    co_return;
}

// ---- ResetState --------------------------------------------------------------------

pf::Task<void> ResetState::ExecuteAsync() {
    StateManager* state = Required<StateManager>("state manager");
    if (!state) co_return;
    // The same reset as in ExitToTitle, without showing the title UI.
    co_await state->ResetStateAsync();
}

} // namespace Kestrova
