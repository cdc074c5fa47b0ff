#pragma once
// The spinning wait indicator: its object turns a fixed angle every frame
// (per frame, not per second), and its icon can appear after a delay so that
// short waits show nothing.
//
// - Show(show, delayTime): hides or shows the object; a pending appearance
//   of the icon is cancelled first, so a new Show always replaces the
//   previous one. With a delay above 0 the icon sprite is switched off and
//   switched on again after that many seconds of game time (ShowIcon, by
//   name); otherwise it is on at once. Hiding the object cancels the
//   pending appearance, so a hidden indicator never shows its icon.
// - Turning left is counter-clockwise on screen.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Sprite;
}

class ZuUIRotateControl : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void Update() override;

    void Show(bool show, float delayTime);
    void SetLeftRotate(bool isLeftRotate) { _isLeftRotate = isLeftRotate; }
    void ShowIcon();

    pf::ui::Sprite* p_icon() const { return _loadingIconSprite.Get(); }

    bool _isLeftRotate = false;
    float _rotateSpeed = 5.0f;

private:
    void Init();

    pf::Ref<pf::ui::Sprite> _loadingIconSprite;
    bool _isInit = false;
};
