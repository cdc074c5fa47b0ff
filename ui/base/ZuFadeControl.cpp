/*
 * Runs an alpha fade as a coroutine that writes one value to the widget and the panel found in
 * Awake. FadeIn and FadeOut set the start alpha at once and leave the rest to Fade, which keeps
 * its own running value and does not read the alpha back.
 */
#include "ui/base/ZuFadeControl.h"

#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

void ZuFadeControl::Awake() {
    _widget = GetComponent<pf::ui::Widget>();
    _panel = GetComponent<pf::ui::Panel>();
}

void ZuFadeControl::SetAlpha(float value) {
    if (_widget) _widget->SetAlpha(value);
    if (_panel) _panel->SetAlpha(value);
}

void ZuFadeControl::FadeIn(Callback next, float time) {
    SetAlpha(0.f);
    StartRoutine(Fade(std::move(next), time, true), "FadeIn");
}

void ZuFadeControl::FadeOut(Callback next, float time) {
    SetAlpha(1.f);
    StartRoutine(Fade(std::move(next), time, false), "FadeOut");
}

pf::Routine ZuFadeControl::Fade(Callback next, float time, bool in) {
    float a = in ? 0.f : 1.f;
    for (;;) {
        // Tested before stepping, so the end value is applied for a frame before next runs. With
        // time 1 and frames of 0.25 s a fade in applies 0.25, 0.5, 0.75 and 1, and the fifth pass
        // calls next.
        if (in ? a >= 1.f : a <= 0.f) {
            if (next) next();
            co_return;
        }
        const float step = time > 0.f ? pf::Time::DeltaTime() / time : 1.f;
        a += in ? step : -step;
        SetAlpha(a);
        co_await pf::NextFrame{};
    }
}
