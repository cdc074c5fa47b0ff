/*
 * Publishes one variable's value to scene events, first as text and then in each typed form it
 * parses as. OnEnable subscribes to variable changes and to finished game loads, each guarded by
 * its own token, and OnDisable drops both. Start, a finished load and a matching change all end in
 * Publish.
 */
#include "story/engine/variables/CustomVariableTrigger.h"

#include <vector>

#include "story/engine/Engine.h"
#include "story/engine/common/LiteralMap.h"
#include "story/engine/common/ParseUtils.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"

namespace Kestrova {

namespace {
// Takes the first service in the engine's list, or null when the list is empty, so callers must
// check the result.
template <class T>
T* FirstRunningService() {
    const std::vector<T*> all = Engine::GetAllServices<T>();
    return all.empty() ? nullptr : all.front();
}
} // namespace

std::optional<std::string> CustomVariableTrigger::CustomVariableValue() const {
    CustomVariableManager* variables = FirstRunningService<CustomVariableManager>();
    return variables ? variables->GetVariableValue(customVariableName_) : std::nullopt;
}

void CustomVariableTrigger::Awake() {
    variables_ = FirstRunningService<CustomVariableManager>();
    state_ = FirstRunningService<StateManager>();
}

// The services found at creation may have gone with their engine; a trigger
// enabled again then listens to the running ones, if any.
void CustomVariableTrigger::OnEnable() {
    variables_ = FirstRunningService<CustomVariableManager>();
    state_ = FirstRunningService<StateManager>();
    if (variables_ && !updateToken_) {
        updateToken_ = variables_->OnVariableUpdated.Add(
            [this](const CustomVariableUpdatedArgs& args) { HandleUpdate(args); });
    }
    if (state_ && !loadToken_) {
        // Loading replaces the manager's map without raising OnVariableUpdated, so the value has
        // to be read afresh here.
        loadToken_ = state_->OnGameLoadFinished.Add([this](const GameSaveLoadArgs&) { Publish(CustomVariableValue()); });
    }
}

// The services may have gone with their engine: unsubscribe only from the
// ones still running.
void CustomVariableTrigger::OnDisable() {
    if (updateToken_ && variables_ == FirstRunningService<CustomVariableManager>() && variables_)
        variables_->OnVariableUpdated.Remove(updateToken_);
    if (loadToken_ && state_ == FirstRunningService<StateManager>() && state_) state_->OnGameLoadFinished.Remove(loadToken_);
    updateToken_ = {};
    loadToken_ = {};
}

void CustomVariableTrigger::Start() { Publish(CustomVariableValue()); }

void CustomVariableTrigger::HandleUpdate(const CustomVariableUpdatedArgs& args) {
    // The comparison ignores case, as the variable maps do for their keys.
    if (LiteralKeyEqual{}(args.Name, customVariableName_)) Publish(args.Value);
}

void CustomVariableTrigger::Publish(const std::optional<std::string>& value) {
    OnVariableValueChanged.Raise(value);
    onVariableValueChanged.Raise(value);
    // A missing or empty value reaches the two text events only, so listeners of the typed events
    // keep what they last received.
    if (!value || value->empty()) return;
    float number = 0;
    // The three tests are independent, so one value can raise several events: "5" reads as both a
    // float and an integer, "true" only as a bool. No dot is needed for a float here, unlike in
    // ParseVariableValue.
    if (ParseUtils::TryInvariantFloat(*value, number)) onFloatVariableValueChanged.Raise(number);
    std::int32_t integer = 0;
    if (ParseUtils::TryInvariantInt(*value, integer)) onIntVariableValueChanged.Raise(integer);
    if (const std::optional<bool> flag = CustomVariableManager::ParseBoolean(*value)) onBoolVariableValueChanged.Raise(*flag);
}

} // namespace Kestrova
