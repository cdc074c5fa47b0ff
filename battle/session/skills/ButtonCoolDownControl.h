#pragma once
// The cooldown of the HUD's move button: a radial cover and a seconds count
// (the move text when idle), and a touch area that swallows taps while it
// runs. A cooldown started with 0 s shows the move text at once and ends on
// the next frame, which is how a running cooldown is cut short.
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ButtonCoolDownControl : public pf::ScriptBehaviour {
public:
    // Finds "Cover", "Block" and "Desc" under its object when not set.
    void Awake() override;
    void Update() override;

    void StartCoolDown(float seconds, std::function<void()> onEnd = {}, std::function<void()> onBlockedTouch = {});
    bool IsDuration() const { return isEnable; }
    // "이동" for 0 or less, else the seconds rounded up.
    void SetLabel(float seconds);
    void SetFillAmount(float current, float max);
    void OnClickBlock();

    pf::Ref<pf::ui::Sprite> buttonCover;
    pf::Ref<pf::SceneObject> blockCollider;
    pf::Ref<pf::ui::Label> desc;

    float p_duration() const { return duration; }
    float p_currentDuration() const { return currentDuration; }

private:
    float duration = 0;
    bool isEnable = false;
    float currentDuration = 0;
    std::function<void()> endCallback;
    std::function<void()> blockTouchEvent;
};
