#pragma once
// An on/off switch: a knob sprite ("Sprite_Toogle") that sits right when on
// and left when off, a title ("Label_ToggleTitle"), the texts "켜짐" and
// "꺼짐" on "Label_On" / "Label_Off", and a button "Btn_Toogle" whose click
// runs the change callback. A click does not change the value: the owner
// decides the new state and calls SetUI, so an owner that ignores the
// callback leaves the knob where it was.
#include <string>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
}

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class ZuUIToggleOnOff : public pf::ScriptBehaviour {
public:
    // SetUI(isOn), then the callback, then the title (when there is a title label).
    void SetData(bool isOn, Callback changeCallback, const std::string& title);
    // The value and the knob: (_pos, 0, 0) when on, (-_pos, 0, 0) when off.
    void SetUI(bool isOn);
    bool p_value() const { return _value; }

    // Finds the parts, sets the on/off texts and binds the button.
    void Awake() override;

    // A template's switch: the child `name` of `parent` with its title label
    // on the left and its button on the right, a track of its own size that a
    // finger hits, holding the knob and the on/off texts; `depth` is the
    // track's, the knob and the texts lie above it. Then the component.
    static ZuUIToggleOnOff* Build(pf::SceneObject& parent, const char* name, int depth);

    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Sprite> _sprToggle;
    // Half the knob sprite's width.
    float _pos = 0.0f;

private:
    void OnToggleClick();

    bool _value = false;
    Callback _call;
};
