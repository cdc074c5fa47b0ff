/*
 * Turns the object each frame and lets Show decide whether its sprite appears at once or through a
 * delayed call.
 */
#include "ui/widgets/ZuUIRotateControl.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"

namespace {
constexpr const char* kShowIcon = "ShowIcon";
}

void ZuUIRotateControl::Awake() { Init(); }

void ZuUIRotateControl::Init() {
    _isInit = true;
    _loadingIconSprite = GetComponent<pf::ui::Sprite>();
    if (!_loadingIconSprite)
        ZuLogger::LogError("[ZuUIRotateControl.Awake] " + gameObject()->Name() + " has no sprite for its icon");
}

void ZuUIRotateControl::Update() {
    // Degrees per frame: the default 5 makes 300 a second at 60 frames and 150 at 30.
    const float angle = _isLeftRotate ? _rotateSpeed : -_rotateSpeed;
    transform()->Rotate(pf::Vector3(0.0f, 0.0f, angle));
}

void ZuUIRotateControl::Show(bool show, float delayTime) {
    // Show may come before Awake, when the sprite has not been looked up yet.
    if (!_isInit) Init();
    // Cancelled first, or an earlier delay could switch the icon on too soon.
    CancelInvoke(kShowIcon);
    gameObject()->SetActive(show);
    pf::ui::Sprite* icon = _loadingIconSprite.Get();
    if (delayTime > 0.0f) {
        if (icon) icon->SetEnabled(false);
        // Hidden, there is nothing to show it on: hiding cancels delayed calls.
        if (gameObject()->ActiveInHierarchy()) Invoke(kShowIcon, delayTime);
    } else if (icon) {
        icon->SetEnabled(true);
    }
}

void ZuUIRotateControl::ShowIcon() {
    CancelInvoke(kShowIcon);
    if (pf::ui::Sprite* icon = _loadingIconSprite.Get()) icon->SetEnabled(true);
}
