/*
 * Fades a texture by running routines one after another. FadeIn, FadeOut and FadeOutIn each build
 * a list of PlayFade routines, and Begin starts StartFades, which awaits them in order, calls the
 * callback and then clears isFading. PlayFade moves the alpha along the shape that GetCurveValue
 * gives. The flag and the handle kept by Begin together decide whether the next request is
 * refused.
 */
#include "ui/lobbykit/Lobby_Fade.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"

void Lobby_Fade::_OnCreate() {
    panel = pf::Ref<pf::ui::Panel>(GetComponent<pf::ui::Panel>());
    if (!texture) texture = pf::Ref<pf::ui::TextureWidget>(GetComponentInChildren<pf::ui::TextureWidget>(true));
    if (!fadeObject && texture) fadeObject = pf::Ref<pf::SceneObject>(texture->gameObject());
    if (!texture) ZuLogger::LogError("[Lobby_Fade] no fade texture under " + gameObject()->Name());
}

float Lobby_Fade::GetCurveValue(Curve curve, float t) {
    switch (curve) {
    // At t = 0.5 EaseIn gives about 0.29, SmoothStep 0.5, Expo 0.25 and the default 0.5; all of
    // them start at 0 and reach 1 at t = 1.
    case Curve::EaseIn: return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f);
    case Curve::SmoothStep: return t * t * (3.0f - 2.0f * t);
    case Curve::Expo: return t * t;
    default: return t;
    }
}

void Lobby_Fade::SetAlpha(float alpha) {
    if (texture) texture->SetAlpha(alpha);
}

void Lobby_Fade::FadeIn(float duration, Curve curve, Callback callback) {
    if (IsFading()) {
        ZuLogger::LogWarning("[Lobby_Fade.FadeIn] is already fading");
        return;
    }
    std::vector<FadeInfo> fades;
    fades.push_back({PlayFade(false, duration, curve), curve, duration, false});
    Begin(std::move(fades), std::move(callback));
}

void Lobby_Fade::FadeOut(float duration, Curve curve, Callback callback) {
    if (IsFading()) {
        ZuLogger::LogWarning("[Lobby_Fade.FadeOut] is already fading");
        return;
    }
    std::vector<FadeInfo> fades;
    fades.push_back({PlayFade(true, duration, curve), curve, duration, true});
    Begin(std::move(fades), std::move(callback));
}

void Lobby_Fade::FadeOutIn(float outDuration, float inDuration, Curve curve, Callback callback) {
    if (IsFading()) {
        ZuLogger::LogWarning("[Lobby_Fade.FadeOutIn] is already fading");
        return;
    }
    std::vector<FadeInfo> fades;
    fades.push_back({PlayFade(true, outDuration, curve), curve, outDuration, true});
    // Both halves share the curve but keep their own durations. The fade-in stands last, which is
    // what makes StartFades hide the fade object at the end.
    fades.push_back({PlayFade(false, inDuration, curve), curve, inDuration, false});
    Begin(std::move(fades), std::move(callback));
}

void Lobby_Fade::Begin(std::vector<FadeInfo> fades, Callback callback) {
    _sequence = StartRoutine(StartFades(std::move(fades), std::move(callback)), "StartFades");
}

// The list and the callback are taken by value: the coroutine keeps its own copies, which stay
// alive across the waits after Begin has returned.
pf::Routine Lobby_Fade::StartFades(std::vector<FadeInfo> fades, Callback callback) {
    isFading = true;
    const bool lastIsFadeOut = !fades.empty() && fades.back().isFadeOut;
    for (FadeInfo& fade : fades) {
        if (!fade.enumerator) {
            ZuLogger::LogError("[Lobby_Fade] enumerator is null");
            co_return;
        }
        co_await std::move(fade.enumerator);
    }
    if (callback) callback();
    isFading = false;
    if (!lastIsFadeOut && fadeObject && fadeObject->ActiveSelf()) fadeObject->SetActive(false);
}

pf::Routine Lobby_Fade::PlayFade(bool isFadeOut, float duration, Curve curve) {
    // An earlier sequence that ended with a fade-in left the object inactive, and changing the
    // alpha alone would not show it.
    if (fadeObject && !fadeObject->ActiveSelf()) fadeObject->SetActive(true);
    float elapsed = 0.0f;
    const float from = isFadeOut ? 0.0f : 1.0f;
    const float to = isFadeOut ? 1.0f : 0.0f;
    const double start = pf::Time::TimeAsDouble();
    // The test uses the elapsed time of the previous step, so one more pass runs after the
    // duration is exceeded and lands on the target. With a duration of 1, a step at 0.99 lets the
    // next one at 1.01 run, where t is clamped to 1.
    while (elapsed <= duration) {
        // The difference is taken in double and narrowed afterwards, so small steps are not lost
        // when the game time is large.
        elapsed = static_cast<float>(pf::Time::TimeAsDouble() - start);
        // Decided: a duration of 0 or less ends at the target at once (1 / 0
        // would give no factor at all). The time is clamped before the curve:
        // the last step lands past the duration, where the smooth-step curve
        // falls back below 1 and would leave the screen not quite covered.
        const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        const float factor = std::clamp(GetCurveValue(curve, t), 0.0f, 1.0f);
        // A fade-in at factor 0.25 gives 1 + (0 - 1) * 0.25 = 0.75; a fade-out at the same factor
        // gives 0.25.
        SetAlpha(from + (to - from) * factor);
        co_await pf::WaitForFixedUpdate{};
    }
}

void Lobby_Fade::OnDisable() {
    // Hiding the object ends its routines: the sequence ends with them.
    isFading = false;
}

void Lobby_Fade::ForceStopFade(bool defaultstate) {
    isFading = false;
    StopAllRoutines();
    // Only the alpha is set; the fade object's active state stays as it was.
    SetAlpha(defaultstate ? 1.0f : 0.0f);
}

void Lobby_Fade::Open_For_GameRating(int depth) {
    if (!panel) return;
    // There is room for one saved depth, so each call must be matched by Close_For_GameRating
    // before the next. A second call in a row would save the raised depth as the one to restore.
    prev_depth = panel->Depth();
    panel->SetDepth(depth);
}

void Lobby_Fade::Close_For_GameRating() {
    if (panel) panel->SetDepth(prev_depth);
}
