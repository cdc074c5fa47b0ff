/*
 * Both fades run through one routine that waits, steps a local alpha towards its end value and
 * then calls the callback once, if there is one. The panel is found on waking, and a fade without
 * a panel still keeps its timing and its callback.
 */
#include "tutorial/manager/ZuUIT_FadeInOut.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Panel.h"

void ZuUIT_FadeInOut::Awake() { ZuObjectFinder::FindComponent(gameObject(), _panel, false); }

void ZuUIT_FadeInOut::FadeIn(float delayTime, float playTime, Callback nextEvent) {
    SetUI(true, delayTime, playTime, std::move(nextEvent));
}

void ZuUIT_FadeInOut::FadeOut(float delayTime, float playTime, Callback nextEvent) {
    SetUI(false, delayTime, playTime, std::move(nextEvent));
}

void ZuUIT_FadeInOut::SetUI(bool isFadeIn, float delayTime, float playTime, Callback nextEvent) {
    StartRoutine(Play(isFadeIn, delayTime, playTime, std::move(nextEvent)), "Play");
}

pf::Routine ZuUIT_FadeInOut::Play(bool isFadeIn, float delayTime, float playTime, Callback nextEvent) {
    co_await pf::WaitForSeconds(delayTime);
    auto show = [this](float alpha) {
        if (pf::ui::Panel* panel = _panel.Get()) panel->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    };
    // Handled apart because the step divides by playTime.
    if (playTime <= 0.0f) {
        show(isFadeIn ? 1.0f : 0.0f);
        if (nextEvent) nextEvent();
        co_return;
    }
    // The step is added in single precision on the routine's own value, so a
    // fade against a running one still ends after its own steps.
    const float step = 1.0f / (playTime * 100.0f);
    float alpha = isFadeIn ? 0.0f : 1.0f;
    show(alpha);
    const pf::WaitForSeconds tick(0.01f);
    if (isFadeIn) {
        // With playTime 0.5 the step is 0.02, so about 50 steps lead from 0 to 1. The last sum may
        // pass 1; show clamps what the panel gets.
        while (alpha < 1.0f) {
            alpha += step;
            show(alpha);
            co_await tick;
        }
    } else {
        while (alpha > 0.0f) {
            alpha -= step;
            show(alpha);
            co_await tick;
        }
    }
    if (nextEvent) nextEvent();
}
