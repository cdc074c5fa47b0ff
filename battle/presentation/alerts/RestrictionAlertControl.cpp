/*
 * Drives a warning banner whose background swings between its own colour and a target colour while
 * its text fades in and out in step. The widgets are found by name on creation, and a missing one
 * is skipped wherever it would be used. Starting the banner launches an endless routine that
 * records the background's colour before painting over it; ending it puts that colour back, hides
 * the text and resets the state so that it can start again.
 */
#include "battle/presentation/alerts/RestrictionAlertControl.h"

#include <algorithm>

#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

// The text fades in from an alpha of 1/255 but fades out to exactly 0.
constexpr pf::Color kTextHidden{1.f / 255.f, 1.f / 255.f, 1.f / 255.f, 1.f / 255.f};
constexpr pf::Color kTextGone{1.f / 255.f, 1.f / 255.f, 1.f / 255.f, 0.f};
constexpr pf::Color kTextShown = pf::ColorMath::white;

// False without a session or its game, which leaves the banner at the classic height.
bool TeamModeMatch() {
    const Ingame* session = Ingame::inst();
    return session && session->game &&
           Duskwarden::Model::PlayModeExtension::IsTeamMode(
               static_cast<Duskwarden::Model::PlayMode>(session->game->PlayMode()));
}

} // namespace

void RestrictionAlertControl::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // Both child names must match the ones Awake looks up.
    pf::CreateChild(root, "BG", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* text = pf::CreateChild(root, "Label_Desc", TemplateRoot::UI);
    text->AddComponent<pf::ui::Label>();
    text->SetActive(false);
    root.AddComponent<RestrictionAlertControl>();
}

void RestrictionAlertControl::Awake() {
    pf::Transform* root = transform();
    bg = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "BG"));
    label = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(root, "Label_Desc"));
    pf::ui::Label* text = label.Get();
    if (!text || !ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame)) return;
    pf::Vector3 at = text->transform()->LocalPosition();
    // Only the height changes: -75 in a team mode, -40 otherwise.
    at.y = TeamModeMatch() ? Team_Pos_Y : Classic_Pos_Y;
    text->transform()->SetLocalPosition(at);
}

// A flicker cut short by hiding the banner must not leave it red, nor block
// the next begin: the routine is gone with the deactivation.
void RestrictionAlertControl::OnDisable() {
    if (isPlaying) end();
}

void RestrictionAlertControl::begin(bool isForeverRestriction) {
    if (isPlaying) return;
    // An inactive banner starts nothing: a routine kept for later would let
    // end() paint a colour that was never taken from the background.
    if (!IsActiveAndEnabled()) return;
    if (pf::ui::Label* text = label.Get()) {
        text->SetText(
            LocalizationDB::LoadText(isForeverRestriction ? "곧 영구 금지구역이 됩니다." : "곧 금지구역이 됩니다."));
        text->gameObject()->SetActive(true);
    }
    // isPlaying is set by the routine, not here, so a derived _flickering must set it too, or
    // repeated calls and OnDisable won't see it running.
    coFlickering = StartRoutine(_flickering(), "_flickering");
}

void RestrictionAlertControl::end() {
    // Without a start there is no recorded colour, and originColor's default white would be
    // painted over the background.
    if (!coFlickering && !isPlaying) return;
    if (pf::ui::Sprite* back = bg.Get()) back->SetColor(originColor);
    if (pf::ui::Label* text = label.Get()) text->gameObject()->SetActive(false);
    StopRoutine(coFlickering);
    coFlickering = {};
    isPlaying = false;
    phase_ = Phase::waitAtWhite;
}

bool RestrictionAlertControl::FastMode() {
    const Ingame_Basic* hud = Ingame_Basic::inst();
    // The comparison is strict: at 30 the flicker is still slow, at 29 it is fast, and without a
    // HUD it stays slow.
    return hud && hud->GetTimer() < FastModeSeconds;
}

void RestrictionAlertControl::SetColours(pf::Color background, pf::Color text) {
    if (pf::ui::Sprite* back = bg.Get()) back->SetColor(background);
    if (pf::ui::Label* live = label.Get()) live->SetColor(text);
}

// One slow cycle lasts about 2 + 0.05 + 0.5 + 1.5 = 4.05 s, a fast one about 0.2 + 0.05 + 0.2 +
// 0.45 = 0.9 s.
pf::Routine RestrictionAlertControl::_flickering() {
    phase_ = Phase::waitAtWhite;
    if (pf::ui::Sprite* back = bg.Get()) originColor = back->GetColor();
    isPlaying = true;
    for (;;) {
        phase_ = Phase::waitAtWhite;
        // The length is fixed when the wait begins, so a wait already under way is not shortened
        // when fast mode sets in.
        co_await pf::WaitForSeconds(durationWaitAtWhite * (FastMode() ? FastWaitAtWhite : 1.f));

        phase_ = Phase::red;
        for (float tick = 0.f;; tick += pf::Time::FixedDeltaTime()) {
            const float t = std::min(tick / durationRed, 1.f);
            SetColours(pf::ColorMath::Lerp(originColor, targetColor, t),
                       pf::ColorMath::Lerp(kTextHidden, kTextShown, t));
            // Leaving after the paint makes sure the full target colour is shown: with a 0.02 s
            // step, t runs 0, 0.4, 0.8, 1.
            if (t >= 1.f) break;
            co_await pf::WaitForFixedUpdate();
        }

        phase_ = Phase::waitAtRed;
        co_await pf::WaitForSeconds(durationWaitAtRed * (FastMode() ? FastWaitAtRed : 1.f));

        phase_ = Phase::original;
        for (float tick = 0.f;; tick += pf::Time::FixedDeltaTime()) {
            // The speed is read at every step, so fast mode can cut a running fade short: at tick
            // 0.6, t goes from 0.4 to 1.
            const float t = std::min(tick / (durationOriginal * (FastMode() ? FastOriginal : 1.f)), 1.f);
            SetColours(pf::ColorMath::Lerp(targetColor, originColor, t), pf::ColorMath::Lerp(kTextShown, kTextGone, t));
            if (t >= 1.f) break;
            co_await pf::WaitForFixedUpdate();
        }
    }
}
