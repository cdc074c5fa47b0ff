#pragma once
// A tab header of the older lobby panels: a label, an optional icon and a
// press button.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Transform;
}
namespace pf::ui {
class Label;
class Sprite;
class Widget;
} // namespace pf::ui
class OvikTweenButton;

class ContainerTabItem : public pf::ScriptBehaviour {
public:
    // The label, no icon.
    void setTab(const std::string& label);
    // The label and the icon's sprite, shown.
    void setTab(const std::string& label, const std::string& spriteName);
    // Anchors the header's top and bottom to the parent (+1 and -1 pixels,
    // relative parts unchanged) and returns the header.
    ContainerTabItem* setParent(pf::Transform* parent);

    pf::Ref<pf::ui::Widget> widget;
    pf::Ref<pf::ui::Label> label;
    pf::Ref<pf::ui::Sprite> sprite;
    pf::Ref<OvikTweenButton> button;

protected:
    void Awake() override;
};
