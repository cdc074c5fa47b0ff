/*
 * Fades the screen with one alpha tween and watches for start-up requests that take too long.
 * FadeIn and FadeOut both go through Fade, which sets up the tween anew and leaves a routine to
 * play it on the next frame. The watch is a chain of two stages: each stores an action and a start
 * time, and Update runs the action when it is due. Since Fade cancels a pending stage, SetTimeOut
 * has to come after the fade that darkens the screen.
 */
#include "ui/ZuUIG_FadeInOut.h"

#include <utility>

#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

void ZuUIG_FadeInOut::Awake() {
    _tw = pf::Ref<pf::ui::TweenAlpha>(GetComponent<pf::ui::TweenAlpha>());
    if (!_tw) ZuLogger::LogError("[ZuUIG_FadeInOut.Awake] the overlay has no alpha tween");
    _goFadeBG = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "FadeBG"));
    if (_goFadeBG) _goFadeBG->SetActive(false);
}

void ZuUIG_FadeInOut::FadeIn(float delay, float duration, Callback nextEvent) {
    Fade(delay, duration, std::move(nextEvent), true);
}

void ZuUIG_FadeInOut::FadeOut(float delay, float duration, Callback nextEvent) {
    Fade(delay, duration, std::move(nextEvent), false);
}

void ZuUIG_FadeInOut::Fade(float delay, float duration, Callback nextEvent, bool fadeIn) {
    // Done before the tween is checked, so the watch ends even on an overlay that has no tween.
    StopTimer();
    pf::ui::TweenAlpha* tween = _tw.Get();
    if (!tween) return;
    tween->delay = delay;
    tween->duration = duration;
    // Without this, the next event of an earlier fade would run again at the end of this one.
    tween->onFinished.clear();
    pf::Ref<pf::SceneObject> backdrop = _goFadeBG;
    if (nextEvent || fadeIn) {
        tween->AddOnFinished([backdrop, fadeIn, next = std::move(nextEvent)] {
            if (fadeIn && backdrop) backdrop->SetActive(false);
            if (next) next();
        });
    }
    gameObject()->SetActive(true);
    if (backdrop) backdrop->SetActive(true);
    // The template's tween runs from 0 to 1, so forward means darker: a fade-out plays forward and
    // a fade-in backward.
    StartRoutine(PlayNextFrame(!fadeIn));
}

pf::Routine ZuUIG_FadeInOut::PlayNextFrame(bool forward) {
    co_await pf::NextFrame{};
    // The tween is looked up again because it may have gone during the wait.
    if (pf::ui::TweenAlpha* tween = _tw.Get()) tween->Play(forward);
}

bool ZuUIG_FadeInOut::isPlayFading() const {
    const pf::ui::TweenAlpha* tween = _tw.Get();
    // Tests the value, not movement: a finished fade-out resting at 1 still counts.
    return tween && tween->Value() > 0.0f;
}

// --- the time-out watch ---

void ZuUIG_FadeInOut::SetTimeOut() {
    StartStage(TIMER_LODING, [this] { OnLoadingTime(); });
}

void ZuUIG_FadeInOut::StartStage(float seconds, Callback action) {
    _isTimer = true;
    _time = pf::DateTime::UtcNow();
    _count = seconds;
    _callTimeOut = std::move(action);
}

void ZuUIG_FadeInOut::StopTimer() {
    _isTimer = false;
    _callTimeOut = nullptr;
}

void ZuUIG_FadeInOut::Update() {
    if (!_isTimer || !isPlayFading()) return;
    if ((pf::DateTime::UtcNow() - _time).TotalSeconds() < _count) return;
    // The stage is cleared before its action runs, because OnLoadingTime starts the next stage
    // from inside it; clearing afterwards would wipe that one.
    _isTimer = false;
    Callback action = std::move(_callTimeOut);
    _callTimeOut = nullptr;
    if (action) action();
}

void ZuUIG_FadeInOut::OnLoadingTime() {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(true, 10.0f);
    // 10 - 3 leaves 7 s, counted from now. If the first stage could act only at 5 s, the second is
    // due at 12 s, not at 10 s.
    StartStage(TIMER_RECONNECT - TIMER_LODING, [this] { OnReconnectTime(); });
}

void ZuUIG_FadeInOut::OnReconnectTime() {
    ZuUIManager& ui = ZuUIManager::Instance();
    if (auto* loading = ui.p_loading<dw::ILoadingOverlay>()) loading->Show(false, 0.0f);
    // Ignores the answer and captures nothing, so the box can keep it without depending on this
    // overlay.
    auto back = [](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); };
    if (auto* box = ui.p_messageBox<dw::IMessageBox>()) {
        box->ShowMessageFromGameText(TIME_OUT_MESSAGE, TIME_OUT_TITLE, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, back);
        return;
    }
    // Decided: without a message box the player still has to get back to
    // the start scene; a watch that expired silently would leave the lobby
    // waiting for replies that will not come.
    back(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
}

void ZuUIG_FadeInOut::BuildTemplate(pf::SceneObject& root) {
    auto* panel = root.AddComponent<pf::ui::Panel>();
    // Lowest of the template depths here: loading has 1400, the message box 1500 and the door
    // 1600.
    panel->SetDepth(1300);
    panel->SetAlpha(0.0f);
    auto* tween = root.AddComponent<pf::ui::TweenAlpha>();
    tween->from = 0.0f;
    tween->to = 1.0f;
    tween->SetEnabled(false);
    pf::SceneObject* backdrop = pf::CreateChild(root, "FadeBG");
    backdrop->AddComponent<pf::ui::Sprite>()->SetDimensions(4000, 4000);
    backdrop->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(4000.0f, 4000.0f, 0.0f));
    root.AddComponent<ZuUIG_FadeInOut>();
}
