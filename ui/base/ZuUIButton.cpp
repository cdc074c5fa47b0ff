/*
 * Attaches buttons to scene objects and turns the kit's click and press notifications into stored
 * callbacks. The static helpers find or add the component and end in SetButtonUI, which replaces
 * both callbacks and the sound together, so setting one kind drops the other. OnClick is filtered
 * by wall-clock time, while OnPress starts a coroutine that polls _isPress. The disabled and grey
 * looks are left to a helper component fetched on demand.
 */
#include "ui/base/ZuUIButton.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/ObjectSearch.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Button.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton_Util.h"

void ZuUIButton::PlaySound() const { dw::PlayUiSound(_sound); }

ZuUIButton* ZuUIButton::AddComponent(pf::SceneObject* go, std::string_view childName) {
    if (!go) return nullptr;
    pf::SceneObject* target = go;
    if (!childName.empty()) {
        target = ObjectSearch::FindChildObject(go->transform(), childName);
        if (!target) {
            ZuLogger::LogError("Not found child in " + go->Name() + " : " + std::string(childName));
            return nullptr;
        }
    }
    // Reusing the button found means that attaching twice replaces its callbacks instead of
    // stacking a second component.
    if (auto* button = target->GetComponent<ZuUIButton>()) return button;
    return target->AddComponent<ZuUIButton>();
}

pf::SceneObject* ZuUIButton::EventClick(pf::SceneObject* go, std::string_view childName, ClickCallback onClick,
                                        ZuE_SOUND_FX_TYPE sound) {
    ZuUIButton* button = AddComponent(go, childName);
    return button ? button->EventClick(std::move(onClick), sound) : nullptr;
}

pf::SceneObject* ZuUIButton::EventClick(pf::SceneObject* go, ClickCallback onClick, ZuE_SOUND_FX_TYPE sound) {
    return EventClick(go, {}, std::move(onClick), sound);
}

pf::SceneObject* ZuUIButton::EventPress(pf::SceneObject* go, PressCallback onPress, ZuE_SOUND_FX_TYPE sound) {
    return EventPress(go, {}, std::move(onPress), sound);
}

pf::SceneObject* ZuUIButton::EventPress(pf::SceneObject* go, std::string_view childName, PressCallback onPress,
                                        ZuE_SOUND_FX_TYPE sound) {
    ZuUIButton* button = AddComponent(go, childName);
    if (!button) return nullptr;
    button->SetButtonUI(nullptr, std::move(onPress), sound);
    return button->gameObject();
}

pf::SceneObject* ZuUIButton::EventClick(ClickCallback onClick, ZuE_SOUND_FX_TYPE sound) {
    SetButtonUI(std::move(onClick), nullptr, sound);
    return gameObject();
}

void ZuUIButton::SetButtonUI(ClickCallback onClick, PressCallback onPress, ZuE_SOUND_FX_TYPE sound) {
    _onClick = std::move(onClick);
    _onPress = std::move(onPress);
    _sound = sound;
    // Both flags are read during this call, so set them beforehand. Clearing one later does not
    // remove a behaviour that an earlier call added.
    if (_OnClickTweenScale) {
        auto* scale = GetComponent<pf::ui::ButtonScale>();
        if (!scale) scale = gameObject()->AddComponent<pf::ui::ButtonScale>();
        scale->hover = pf::Vector3::one; // no growth on hover; the kit's press scale stays
    }
    if (_OnClickTweenColor) {
        auto* color = GetComponent<pf::ui::ButtonColor>();
        if (!color) color = gameObject()->AddComponent<pf::ui::ButtonColor>();
        color->hover = pf::Color{1.f, 1.f, 1.f, 1.f};
        color->tweenTarget = nullptr;
    }
}

bool ZuUIButton::GuardsAgainstClick() const {
    // With a delay of 0.5 and a click accepted at 10.0 s, one at 10.3 is dropped and one at 10.5
    // passes. The initial MinValue lets the first click through.
    const pf::DateTime now = pf::DateTime::Now();
    // A clock set back before the last accepted click counts as time passed.
    return now >= _time && (now - _time).TotalSeconds() < _delayTime;
}

void ZuUIButton::OnClick() {
    if (!_onClick) return;
    if (GuardsAgainstClick()) return;
    // Stored before the sound and the callback, so a click raised from inside the callback already
    // meets the guard. Dropped clicks return earlier and do not extend the interval.
    _time = pf::DateTime::Now();
    PlaySound();
    // A copy: the callback may set new callbacks on this button.
    ClickCallback callback = _onClick;
    callback();
}

void ZuUIButton::OnPress(bool isPressed) {
    // A click callback takes precedence: presses are then ignored altogether and _isPress keeps
    // its value.
    if (_onClick) return;
    _isPress = isPressed;
    // A release only clears the flag; the running routine notices it and reports false itself.
    if (!isPressed) return;
    // Decided: a touch-down while the last hold still waits for its wake-up
    // ends that hold, so one finger never drives two repeats at once.
    StopRoutine("PressRoutine");
    // The name must match the one given to StopRoutine above, or the previous hold would keep
    // running.
    StartRoutine(PressRoutine(), "PressRoutine");
    PlaySound();
}

// Repeats the hold callback at shrinking intervals. A hold replaced by a new touch-down is stopped
// before it reports false, so the callback may see true again without a false in between.
pf::Routine ZuUIButton::PressRoutine() {
    float interval = _delayTime;
    // Fixed at the start: 0.025 for a delay of 0.5, so the interval reaches its floor of 0.05
    // after 18 reductions.
    const float step = interval * 0.05f;
    for (;;) {
        // Checked only between waits: a tap of 0.1 s gives true at once and false when the first
        // 0.5 s wait ends.
        if (!_isPress) {
            if (_onPress) _onPress(false);
            co_return;
        }
        if (_onPress) _onPress(true);
        co_await pf::WaitForSeconds(interval);
        // std::clamp requires its lower bound not to exceed the upper one, so _delayTime must be
        // at least 0.05 for a hold button.
        interval = std::clamp(interval - step, 0.05f, _delayTime);
    }
}

// A helper placed in the template may exist without having been initialised, hence the second
// check; the result is never null for callers to test.
ZuUIButton_Util* ZuUIButton::Util() {
    auto* util = GetComponent<ZuUIButton_Util>();
    if (!util) {
        util = gameObject()->AddComponent<ZuUIButton_Util>();
        util->Init();
    } else if (!util->p_isInitialized()) {
        util->Init();
    }
    return util;
}

void ZuUIButton::Enable(bool enable) { Util()->Enable(enable); }
void ZuUIButton::GrayScale(bool gray) { Util()->GrayScale(gray); }
bool ZuUIButton::IsGrayScale() { return Util()->IsGrayScale(); }
