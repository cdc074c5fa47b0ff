#pragma once
// The lobby's own full-screen fade: a texture whose alpha runs from 1 to 0
// (fade-in, the screen shows), from 0 to 1 (fade-out, the screen is covered)
// or out and then in, on one of five curves, with a callback at the end.
//
// - One instance, reached from anywhere through ComponentInstance.
// - A request while a sequence runs (callback included) is refused with a warning; its callback
//   is never called. ForceStopFade is the one way to end a sequence early.
// - Each fade advances on the engine's fixed steps and measures game time
//   (scaled) from its start; the alpha is the curve's value, clamped to
//   0..1, of elapsed / duration.
// - A fade-out leaves the fade object active (the screen stays covered); a
//   sequence that ends with a fade-in deactivates it after the callback.
// - Independent of the global loading and fade screens.
#include <vector>

#include "core/app/Callbacks.h"
#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Panel;
class TextureWidget;
} // namespace pf::ui

class Lobby_Fade : public ComponentInstance<Lobby_Fade> {
public:
    PF_ENUM_IN_CLASS(Curve, int, (None, 0), (Linear, 1), (EaseIn, 2), (SmoothStep, 3), (Expo, 4));

    struct FadeInfo {
        pf::Routine enumerator;
        Curve curve = Curve::None;
        float duration = 0.0f;
        bool isFadeOut = false;
    };

    void FadeIn(float duration, Curve curve, Callback callback = {});
    void FadeOut(float duration, Curve curve, Callback callback = {});
    void FadeOutIn(float outDuration, float inDuration, Curve curve, Callback callback = {});
    // Ends a running sequence at once (no callback); alpha 1 or 0.
    void ForceStopFade(bool defaultstate);
    // Decided: a sequence whose routine ended without finishing (its object
    // was hidden) no longer counts, so later requests are not refused for good.
    bool IsFading() const { return isFading && _sequence.IsRunning(); }

    void OnDisable() override;

    // EaseIn 1 - cos(t·π/2), SmoothStep t²·(3 - 2t), Expo t², any other t.
    static float GetCurveValue(Curve curve, float t);

    void Open_For_GameRating(int depth);
    void Close_For_GameRating();

    pf::Ref<pf::ui::Panel> panel;
    pf::Ref<pf::SceneObject> fadeObject;
    pf::Ref<pf::ui::TextureWidget> texture;
    bool IsEaseIn = false; // set on templates; nothing reads it
    int prev_depth = 0;

protected:
    // Takes its panel; without a texture set, the first texture widget below
    // it, and without a fade object, the texture's object.
    void _OnCreate() override;

private:
    pf::Routine PlayFade(bool isFadeOut, float duration, Curve curve);
    pf::Routine StartFades(std::vector<FadeInfo> fades, Callback callback);
    void Begin(std::vector<FadeInfo> fades, Callback callback);
    void SetAlpha(float alpha);

    bool isFading = false;
    pf::RoutineHandle _sequence;
};
