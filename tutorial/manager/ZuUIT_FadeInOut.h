#pragma once
// A scripted tutorial's full-screen fade overlay, on the template
// "UIT_FadeInOut": a fade in makes its panel opaque (alpha 1), a fade out
// transparent (alpha 0). Each fade waits its delay (0 still waits a frame),
// then moves the alpha by 1 / (duration x 100) per step, a step at most
// once a frame and at least 0.01 s apart, so below 100 frames a second a
// fade lasts longer than its duration. A duration of 0 or less sets the end
// alpha at once.
//
// Decided: a new call does not stop a running fade, and each fade keeps
// its own delay, duration, direction and callback, so overlapping fades
// never finish with one another's callback.
#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Panel;
}

class ZuUIT_FadeInOut : public pf::ScriptBehaviour {
public:
    void FadeIn(float delayTime, float playTime, Callback nextEvent);
    void FadeOut(float delayTime, float playTime, Callback nextEvent);
    void SetUI(bool isFadeIn, float delayTime, float playTime, Callback nextEvent);

    pf::ui::Panel* p_panel() const { return _panel.Get(); }

    void Awake() override;

private:
    pf::Routine Play(bool isFadeIn, float delayTime, float playTime, Callback nextEvent);

    pf::Ref<pf::ui::Panel> _panel;
};
