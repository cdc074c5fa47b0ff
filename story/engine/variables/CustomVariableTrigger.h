#pragma once
// Hands one script variable's value to the scene: as text, and as a float,
// an integer or a bool when it reads as one. It publishes on its first frame,
// when a game has loaded and whenever the variable changes.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/lib/Event.h"

namespace Kestrova {

class CustomVariableManager;
class StateManager;
struct CustomVariableUpdatedArgs;
struct GameSaveLoadArgs;

class CustomVariableTrigger : public pf::Behaviour {
public:
    // The value, none when the variable does not exist.
    pf::Event<const std::optional<std::string>&> OnVariableValueChanged;
    pf::Event<const std::optional<std::string>&> onVariableValueChanged;
    pf::Event<float> onFloatVariableValueChanged;
    pf::Event<int> onIntVariableValueChanged;
    pf::Event<bool> onBoolVariableValueChanged;

    const std::string& CustomVariableName() const { return customVariableName_; }
    void SetCustomVariableName(std::string name) { customVariableName_ = std::move(name); }
    std::optional<std::string> CustomVariableValue() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Publish(const std::optional<std::string>& value);
    void HandleUpdate(const CustomVariableUpdatedArgs& args);

    std::string customVariableName_;
    CustomVariableManager* variables_ = nullptr;
    StateManager* state_ = nullptr;
    pf::EventToken updateToken_;
    pf::EventToken loadToken_;
};

} // namespace Kestrova
