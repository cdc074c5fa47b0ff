#pragma once
// The key hints of the expedition screens: one label per entry of
// ZuConstants::Command::COMMAND_PVE_LIST, beside the button its action
// stands for, showing the first keyboard or mouse key bound to the action.
// Each entry gets its label once, when the overlay is built on the screen
// root's object; an entry whose key, target, label or frame is missing is
// skipped with a trace and the others are still built.
#include <optional>
#include <string>
#include <string_view>

#include "core/input/OvikInput.h"

namespace pf {
class SceneObject;
}

namespace Duskwarden::PvE {

class ZuPvECommandOverlay {
public:
    explicit ZuPvECommandOverlay(pf::SceneObject* rootObject);

    // The first key name of the binding that names a keyboard or mouse key
    // (codes 1 to 329; pad buttons from 330 get no hint).
    static std::optional<std::string> KeyName(const Duskwarden::Input::OvikInput& input);
    // What a label shows for a key name: "Alpha7" reads "7"; others as they stand.
    static std::string LabelText(std::string_view keyName);
    // The hint's template (ZuConstants::Command::OVERLAY_TEMPLATES): an
    // inactive label over its child sprite "Frame", the box the key sits in.
    static void BuildTemplate(pf::SceneObject& root);

    pf::SceneObject* rootObject = nullptr;
    // Labels made by the build.
    int p_labelCount() const { return labelCount_; }

private:
    void Build();
    int labelCount_ = 0;
};

} // namespace Duskwarden::PvE
