#pragma once
// Insets a whole widget from its UI root's edges when the user's
// display-cut-out setting is on: 50 pixels left and right, and 30 more at
// the bottom on iPhone models (the device model holds "iphone" in any
// letter case). Applied on creation and again on the first frame; writing
// `type` re-applies it.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf::ui {
class UiRoot;
class Widget;
} // namespace pf::ui

PF_ENUM(ScreenType, std::int32_t, (DEFAULT, 0), (ANDROID_NOTCH, 1), (IOS_NOTCH, 2));

class OvikNotchScreenHelper : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void Start() override { ForceUpdate(); }

    void ForceUpdate();
    ScreenType type() const { return _type; }
    void set_type(ScreenType value) {
        _type = value;
        ForceUpdate();
    }

    pf::Ref<pf::ui::UiRoot> root;
    pf::Ref<pf::ui::Widget> screen;

private:
    ScreenType _type = ScreenType::DEFAULT;
};
