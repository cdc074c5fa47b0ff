#pragma once
// The script fade of screens, popups and boxes: the alpha of the widget and
// of the panel on its object (whichever exist) runs from 0 to 1 (FadeIn) or
// 1 to 0 (FadeOut) over the given seconds of the engine's scaled frame time,
// so fades speed up with the global time scale.
//
// - A step adds frame time / time to the value and applies it, then waits a
//   frame; the first step that finds the value at the end (1 or above, 0 or
//   below) runs the callback and ends. The last value applied can pass the
//   end by up to one step.
// - Starting a fade does not stop one that runs: both write the alpha each
//   frame and each runs its own callback at its end.
// - Decided: a time of 0 or less applies the end value in the first step
//   (frame time / 0 would apply an infinite alpha).
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIBaseLinks.h"

namespace pf::ui {
class Panel;
class Widget;
} // namespace pf::ui

// It is the screen and popup bases' fade (dw::IUIFade): a fade towards a
// higher alpha is its FadeIn, towards a lower one its FadeOut, each over the
// given seconds from its own start value.
class ZuFadeControl : public pf::ScriptBehaviour, public dw::IUIFade {
public:
    using Callback = std::function<void()>;
    static constexpr float FADE_TIME = 0.3f;

    void Awake() override;
    void FadeIn(Callback next, float time);
    void FadeOut(Callback next, float time);
    void SetAlpha(float value);
    void PlayFade(float from, float to, float duration, Callback onFinished) override {
        if (to >= from) FadeIn(std::move(onFinished), duration);
        else FadeOut(std::move(onFinished), duration);
    }

    pf::Ref<pf::ui::Widget> _widget;
    pf::Ref<pf::ui::Panel> _panel;

private:
    pf::Routine Fade(Callback next, float time, bool in);
};
