#pragma once
// The home screen's season-pass button: the running pass's episode title,
// its remaining time and the progress within the current step of 100
// points; it opens the pass screens.
//
// - Grey while matchmaking runs, and then a tap only shows the blocking
//   message.
// - The group "IsmPass_Activated" shows only while a pass exists whose
//   expiry lies after now (local clock); the countdown's end redraws the
//   button. A pass past its expiry still counts as the running pass for
//   the tap, which opens its detail screen.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class Slider;
class Sprite;
} // namespace pf::ui

class ZuUIButton;
class ZuUIL_ExpiredTimeLabel;

class ZuUIL_LobbyIsmpassButton : public pf::ScriptBehaviour {
public:
    static constexpr int POINTS_PER_STEP = 100;

    void Init();
    void SetData();
    void OnClickButton();

    // The group's children, the button "Btn_IsmPass" with its "Label".
    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _activeObject;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _expiredTimeLabel;
    pf::Ref<pf::ui::Slider> _progressSlider;
    pf::Ref<pf::ui::Label> _progressCountLabel;
    pf::Ref<ZuUIButton> _btn;
    std::vector<pf::Ref<pf::ui::Sprite>> _grayUiSpriteList;
};
