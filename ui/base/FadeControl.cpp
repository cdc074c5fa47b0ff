/*
 * Fades an object with one alpha tween and uses isFading as the lock that turns away overlapping
 * requests. Each fade sets the starting alpha, puts its finish handlers on the tween and then
 * begins it. The default finish methods both reach ClearEventList, which empties the handlers and
 * releases the lock.
 */
#include "ui/base/FadeControl.h"

#include <algorithm>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/base/UiSound.h"

void FadeControl::OnEnable() {
    Init();
    FadeIn();
}

// A fade cut short by hiding may never reach its finish method; with the flag left set, the FadeIn
// of the next OnEnable would return at once.
void FadeControl::OnDisable() { isFading = false; }

void FadeControl::Init() {
    // The list and the entry are members, always present; the targets
    // default to this component (see the accessors). Nothing to make.
}

pf::Component* FadeControl::Event_Target_Class_Fade_In() const {
    return fadeInTarget_ ? fadeInTarget_.Get() : const_cast<FadeControl*>(this);
}

pf::Component* FadeControl::Event_Target_Class_Fade_Out() const {
    return fadeOutTarget_ ? fadeOutTarget_.Get() : const_cast<FadeControl*>(this);
}

// The object may carry a widget, a panel or both; whichever is there is set.
void FadeControl::InitAlphaAtFadeStart(float alpha) {
    if (auto* widget = GetComponent<pf::ui::Widget>()) widget->SetAlpha(alpha);
    if (auto* panel = GetComponent<pf::ui::Panel>()) panel->SetAlpha(alpha);
}

pf::ui::TweenAlpha* FadeControl::Tween() {
    auto* tween = GetComponent<pf::ui::TweenAlpha>();
    if (!tween) {
        tween = gameObject()->AddComponent<pf::ui::TweenAlpha>();
        // Added switched off, so it does not run before Begin starts it.
        tween->SetEnabled(false);
    }
    return tween;
}

// A method other than the defaults has to lead to ClearEventList or disable the object; otherwise
// isFading stays set and later FadeIn and FadeOut calls are ignored.
void FadeControl::SetFinishCallBack(pf::Component* target, const std::string& method,
                                    const pf::ui::EventDelegate* extra) {
    // The entry is re-pointed, not added again: drop its earlier form.
    if (eventOnFinishedFade.Target() || !eventOnFinishedFade.MethodName().empty())
        pf::ui::EventDelegate::Remove(eventOnFinishedFadeList, eventOnFinishedFade.Target(),
                                      eventOnFinishedFade.MethodName());
    eventOnFinishedFade = pf::ui::EventDelegate(target, method);
    pf::ui::EventDelegate::Add(eventOnFinishedFadeList, eventOnFinishedFade);
    if (extra) pf::ui::EventDelegate::Add(eventOnFinishedFadeList, *extra);
    // The tween gets its own copy, so later changes to the list do not reach a running fade, and
    // ClearEventList has to empty both.
    Tween()->onFinished = eventOnFinishedFadeList;
}

void FadeControl::FadeIn() {
    if (isFading || !onFadeEffect) return;
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    // Activating ran OnEnable, which may have started this fade already.
    if (isFading) return;
    isFading = true;
    InitAlphaAtFadeStart(0.f);
    SetFinishCallBack(Event_Target_Class_Fade_In(), methodOnFinishedFadeIn, nullptr);
    pf::ui::TweenAlpha::Begin(gameObject(), FADE_SPEED, 1.f);
}

void FadeControl::FadeOut() {
    if (isFading) return;
    isFading = true;
    if (!onFadeEffect) {
        // Hides at once and, through ClearEventList, clears the isFading set just above.
        DeActivePopUp();
        return;
    }
    InitAlphaAtFadeStart(1.f);
    SetFinishCallBack(Event_Target_Class_Fade_Out(), methodOnFinishedFadeOut, nullptr);
    pf::ui::TweenAlpha::Begin(gameObject(), FADE_SPEED, 0.f);
}

void FadeControl::FadeOut(Callback finished) { FadeOutWith(std::move(finished), FADE_SPEED); }
void FadeControl::FadeOut(Callback finished, float time) { FadeOutWith(std::move(finished), time); }

void FadeControl::FadeOutWith(Callback finished, float time) {
    if (isFading) return;
    isFading = true;
    if (isSoundOn) dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE);
    if (!onFadeEffect) {
        DeActivePopUp();
        return;
    }
    InitAlphaAtFadeStart(1.f);
    pf::ui::TweenAlpha* tween = Tween();
    pf::Ref<FadeControl> self(this);
    // The handler goes straight onto the tween, so the named finish method set for FadeOut does
    // not run in this form.
    tween->onFinished.clear();
    tween->onFinished.emplace_back([self, finished = std::move(finished)] {
        if (finished) finished();
        // Checked after the callback, because the callback may have destroyed this object.
        if (self) self->DeActivePopUp();
    });
    pf::ui::TweenAlpha::Begin(gameObject(), time, 0.f);
}

// Deactivating also runs OnDisable on an active object; ClearEventList then empties the handlers,
// so the next fade starts with none left over.
void FadeControl::DeActivePopUp() {
    gameObject()->SetActive(false);
    ClearEventList();
}

void FadeControl::ClearEventList() {
    eventOnFinishedFadeList.clear();
    if (auto* tween = GetComponent<pf::ui::TweenAlpha>()) tween->onFinished.clear();
    isFading = false;
}

void FadeControl::FadeInAfterCancelFadeOut() {
    if (!isFading) return;
    // FadeIn would return at once with the flag still set. The new fade starts again from alpha 0,
    // not from the value the cancelled one had reached.
    isFading = false;
    FadeIn();
}
