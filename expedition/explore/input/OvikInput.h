#pragma once
// The desktop action bindings: each OvikActionCode has a list of engine key
// names ("Alpha1", "Space", "JoystickButton0"); an action went down this frame
// when any of its keys did (pf::Input). The key-settings page fills the table;
// an action nobody bound has the empty binding, which never goes down.
//
// Decided: names that are not engine key names stay in the binding (the
// overlay and the settings page show what was stored) but never go down.
#include <string>
#include <vector>

#include "core/config/InputEnums.h"

namespace Duskwarden::Input {

class OvikInput {
public:
    OvikInput() = default;
    explicit OvikInput(std::vector<std::string> keyCodes) : keyCodes_(std::move(keyCodes)) {}

    // A bound key went down this frame.
    bool isKeyDown() const;
    // The binding's key names, in binding order.
    const std::vector<std::string>& GetKeyCodes() const { return keyCodes_; }

private:
    std::vector<std::string> keyCodes_;
};

class OvikInputManager {
public:
    OvikInputManager() = delete;
    // The binding of the action, or the empty binding.
    static const OvikInput& GetInput(OvikActionCode code);
    // Replaces the action's binding.
    static void SetInput(OvikActionCode code, std::vector<std::string> keyCodes);
    // Forgets every binding.
    static void Clear();
};

} // namespace Duskwarden::Input
