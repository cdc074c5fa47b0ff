#pragma once
// The older tween fade of the generic popup and battle panels: the kit's
// alpha tween on the object, towards 1 (FadeIn) or 0 (FadeOut) over
// FADE_SPEED seconds, with a finish method run by name on a target
// component when the tween ends ("ClearEventList" after a fade-in,
// "DeActivePopUp" after a fade-out, both on this component by default).
//
// - Enabling the object initialises and fades in; disabling clears isFading.
// - A fade request while a fade runs is ignored, except through
//   FadeInAfterCancelFadeOut, which turns a running fade into a fade-in.
// - With onFadeEffect off, fade-in does nothing and fade-out hides at once.
// - The callback forms of FadeOut play UI_POPUP_CLOSE (isSoundOn) and end
//   with the callback, then DeActivePopUp.
// - Decided: the finish entry is one entry re-pointed at each fade, so the
//   finish list holds it once: re-pointing it replaces its earlier target
//   and method in the list (a fade-in after a cancelled fade-out no longer
//   hides the object when it ends).
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/EventDelegate.h"

namespace pf::ui {
class TweenAlpha;
}

class FadeControl : public pf::ScriptBehaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* DEFAULT_FINISHED_METHOD_FADE_IN = "ClearEventList";
    static constexpr const char* DEFAULT_FINISHED_METHOD_FADE_OUT = "DeActivePopUp";

    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void FadeIn();
    void FadeOut();
    void FadeOut(Callback finished);
    void FadeOut(Callback finished, float time);
    void DeActivePopUp();
    void ClearEventList();
    void FadeInAfterCancelFadeOut();
    void InitAlphaAtFadeStart(float alpha);
    void SetFinishCallBack(pf::Component* target, const std::string& method, const pf::ui::EventDelegate* extra);

    bool IsFading() const { return isFading; }
    pf::Component* Event_Target_Class_Fade_In() const;
    void set_Event_Target_Class_Fade_In(pf::Component* target) { fadeInTarget_ = target; }
    pf::Component* Event_Target_Class_Fade_Out() const;
    void set_Event_Target_Class_Fade_Out(pf::Component* target) { fadeOutTarget_ = target; }
    const std::string& Method_Onfinished_Fade_In() const { return methodOnFinishedFadeIn; }
    void set_Method_Onfinished_Fade_In(std::string m) { methodOnFinishedFadeIn = std::move(m); }
    const std::string& Method_Onfinished_Fade_Out() const { return methodOnFinishedFadeOut; }
    void set_Method_Onfinished_Fade_Out(std::string m) { methodOnFinishedFadeOut = std::move(m); }

    std::vector<pf::ui::EventDelegate> eventOnFinishedFadeList;
    pf::ui::EventDelegate eventOnFinishedFade;
    bool onFadeEffect = true;
    float FADE_SPEED = 0.1f;
    std::string methodOnFinishedFadeIn = DEFAULT_FINISHED_METHOD_FADE_IN;
    std::string methodOnFinishedFadeOut = DEFAULT_FINISHED_METHOD_FADE_OUT;
    bool isFading = false;
    bool isSoundOn = true;

private:
    pf::ui::TweenAlpha* Tween();
    void FadeOutWith(Callback finished, float time);

    pf::Ref<pf::Component> fadeInTarget_;
    pf::Ref<pf::Component> fadeOutTarget_;
};
