/*
 * Plays a timed notice over a darkened screen. Open starts one named routine, ShowNotice, which
 * awaits Fade on either side of a wait and then leaves hiding the object to the screen's own
 * fade-in. The routines share the panel reference, which the first run fills in.
 */
#include "settings/popups/ZuUIL_GameRatingPopup.h"

#include <algorithm>

#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Panel.h"

void ZuUIL_GameRatingPopup::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<ZuUIL_GameRatingPopup>();
}

float ZuUIL_GameRatingPopup::FadeAlpha(float from, float to, float elapsed, float duration) {
    // A duration of zero or less counts as finished, so nothing is divided by it. A fade from 1 to
    // 0 over 0.5 s gives 0.8 after 0.1 s.
    const float share = duration > 0.0f ? std::min(1.0f, elapsed / duration) : 1.0f;
    return from + (to - from) * share;
}

void ZuUIL_GameRatingPopup::Open() {
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>()) fade->FadeOut(0.0f, 0.0f, nullptr);
    gameObject()->SetActive(true);
    // Opening again restarts the notice; otherwise two routines would set the same alpha.
    StopRoutine("ShowNotice");
    StartRoutine(ShowNotice(), "ShowNotice");
}

pf::Routine ZuUIL_GameRatingPopup::ShowNotice() {
    if (!panel) panel = pf::Ref<pf::ui::Panel>(gameObject()->GetComponent<pf::ui::Panel>());
    // Fade waits a frame before it first sets the alpha, so without this the notice could show for
    // that frame at its earlier alpha.
    if (panel) panel->SetAlpha(0.0f);
    co_await Fade(0.0f, 1.0f, FADE_SECONDS);
    co_await pf::WaitForSeconds(SHOWN_SECONDS);
    co_await Fade(1.0f, 0.0f, FADE_SECONDS);
    pf::Ref<ZuUIL_GameRatingPopup> me(this);
    auto hide = [me] {
        if (me) me->gameObject()->SetActive(false);
    };
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>()) fade->FadeIn(0.3f, 0.2f, hide);
    else hide();
}

pf::Routine ZuUIL_GameRatingPopup::Fade(float from, float to, float duration) {
    const float start = pf::Time::TimeSinceStart();
    while (true) {
        co_await pf::NextFrame{};
        const float elapsed = pf::Time::TimeSinceStart() - start;
        if (panel) panel->SetAlpha(FadeAlpha(from, to, elapsed, duration));
        if (elapsed > duration) {
            if (panel) panel->SetAlpha(to);
            co_return;
        }
    }
}
