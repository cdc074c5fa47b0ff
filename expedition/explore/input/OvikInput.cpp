/*
 * Keeps one table for the whole process from action to key names, and tests those names against
 * the engine's keys when asked.
 */
#include "expedition/explore/input/OvikInput.h"

#include <map>

#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"

namespace Duskwarden::Input {

namespace {
std::map<OvikActionCode, OvikInput>& OvikBindingTable() {
    // Built on first use, so callers do not depend on static initialisation order.
    static std::map<OvikActionCode, OvikInput> table;
    return table;
}
} // namespace

bool OvikInput::isKeyDown() const {
    for (const std::string& name : keyCodes_)
        if (std::optional<pf::KeyCode> key = pf::ParseKeyCode(name); key && pf::Input::GetKeyDown(*key)) return true;
    return false;
}

const OvikInput& OvikInputManager::GetInput(OvikActionCode code) {
    static const OvikInput empty;
    // Looks up with find, because operator[] would add an entry for each unbound action asked
    // about.
    const auto& table = OvikBindingTable();
    auto it = table.find(code);
    return it == table.end() ? empty : it->second;
}

void OvikInputManager::SetInput(OvikActionCode code, std::vector<std::string> keyCodes) {
    OvikBindingTable()[code] = OvikInput(std::move(keyCodes));
}

void OvikInputManager::Clear() { OvikBindingTable().clear(); }

} // namespace Duskwarden::Input
