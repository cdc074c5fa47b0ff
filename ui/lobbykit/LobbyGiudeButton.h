#pragma once
// A button of the guide and story menus in one of two fixed sizes (330 × 72
// and 410 × 102); its touch area is 1.5 times the size. The click calls the
// given callback with the given button property; without a callback the
// button keeps the one it had.
//
// The widget, label and studio button are this object's unless set on the
// template (the label: the first one below it).
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "ui/studio/OvikButtonHandler.h"

class ButtonProperty;
class OvikTweenButton;
namespace pf {
class BoxCollider2D;
}
namespace pf::ui {
class Label;
class Widget;
} // namespace pf::ui

class LobbyGiudeButton : public pf::ScriptBehaviour {
public:
    static constexpr pf::Vector2 guide_button_size{330.0f, 72.0f};
    static constexpr pf::Vector2 story_button_size{410.0f, 102.0f};

    void CreateGuideButton(const std::string& label, OvikButtonClickEvent callback, ButtonProperty* property);
    void CreateStoryButton(const std::string& label, OvikButtonClickEvent callback, ButtonProperty* property);
    void Create(const std::string& label, OvikButtonClickEvent callback, ButtonProperty* property);
    // Empties the label and removes the click callback.
    void reset();
    void DisableButton();

    void Awake() override;

    pf::Ref<pf::BoxCollider2D> col;
    pf::Ref<pf::ui::Widget> widget;
    pf::Ref<pf::ui::Label> label;
    pf::Ref<OvikTweenButton> button;

private:
    void Size(pf::Vector2 size);
};
