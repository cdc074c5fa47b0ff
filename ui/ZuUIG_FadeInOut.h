#pragma once
// The global full-screen fade overlay, and the time-out watch of the lobby's
// start-up requests. The UI manager loads it from the template
// "UIG_FadeInOut" under "UI_Global"; in the start scene the start screen's
// "UIS_FadeInOut" child serves instead.
//
// - The fade is the kit's alpha tween on the overlay's own object (from
//   transparent to opaque, as the template sets it). FadeIn makes the screen
//   appear (the tween plays back to transparent), FadeOut makes it go dark.
//   Both stop the watch, set the tween's delay and duration, replace its
//   finish list, show the overlay and its backdrop "FadeBG", and play the
//   tween one frame later. A fade-in hides "FadeBG" when it ends, before its
//   next event; a fade-out without a next event leaves the screen dark.
// - SetTimeOut starts the watch: 3 s after its start the loading overlay
//   shows (closing itself after 10 s); 7 s after that the loading overlay
//   hides and an ERROR_OK box "요청 시간 초과" says the request failed, and
//   whatever the answer the game returns to the start scene. A stage acts on
//   the first frame, from its stage's seconds on, in which the overlay covers
//   the screen (isPlayFading); frames in which it is transparent only put the
//   check off, and the time is measured from the stage's start, not summed.
//   Only a later FadeIn or FadeOut ends the watch early.
//
// Decided: the watch reads the wall clock in UTC, so a change of the local
// time (daylight saving) neither fires it early nor holds it back an hour.
#include <functional>

#include "core/Hooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/DateTime.h"
#include "ui/ZuUIGlobal.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class TweenAlpha;
}

class ZuUIG_FadeInOut : public ZuUIGlobal, public dw::IFadeScreen {
public:
    using Callback = std::function<void()>;

    static constexpr float TIMER_LODING = 3.0f;
    static constexpr float TIMER_RECONNECT = 10.0f;
    // The text keys of the time-out box (the message key holds a backslash
    // and an "n", not a line break).
    static constexpr const char* TIME_OUT_MESSAGE = "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.";
    static constexpr const char* TIME_OUT_TITLE = "요청 시간 초과";

    void Awake() override;
    void Update() override;

    void FadeIn(float delay, float duration, Callback nextEvent) override;
    void FadeOut(float delay, float duration, Callback nextEvent) override;
    void SetTimeOut();
    // The overlay covers the screen at least partly.
    bool isPlayFading() const;
    bool p_isTimer() const { return _isTimer; }

    // The overlay's tree: its panel and alpha tween, and the backdrop "FadeBG".
    static void BuildTemplate(pf::SceneObject& root);

private:
    void Fade(float delay, float duration, Callback nextEvent, bool fadeIn);
    pf::Routine PlayNextFrame(bool forward);
    void StartStage(float seconds, Callback action);
    void StopTimer();
    void OnLoadingTime();
    void OnReconnectTime();

    pf::Ref<pf::ui::TweenAlpha> _tw;
    pf::Ref<pf::SceneObject> _goFadeBG;
    bool _isTimer = false;
    pf::DateTime _time;
    float _count = 0.0f;
    Callback _callTimeOut;
};
