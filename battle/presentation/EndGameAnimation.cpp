/*
 * Runs the end sequence on a clock. Play stops what is running and starts Course, which switches
 * the filter on, starts the band, portrait, text and cursor as separate routines, then waits,
 * resets the animator and confirms the open screen through result(). A tap inside the skip window
 * completes the visuals early but leaves Course running, whereas tvoff stops every routine and
 * goes to result() at once. The victory and defeat screens are found through their current
 * instances; they supply the portrait and receive the confirm. The two small components at the end
 * serve the text groups' sound and the result step.
 */
#include "battle/presentation/EndGameAnimation.h"

#include <cmath>

#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "core/app/BackKeyControl.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Typewriter.h"

namespace {
constexpr float kEndGameNoise = 0.05f;
constexpr float kEndGameDistortion = 0.04f;

// The end screen that is open now, victory first; none between matches.
EndScreenView* OpenEndScreen() {
    if (GameWinEffect* victory = GameWinEffect::inst(); victory && victory->IsOpened()) return victory;
    if (GameOverEffect* defeat = GameOverEffect::inst(); defeat && defeat->IsOpened()) return defeat;
    return nullptr;
}

// Parameter calls on an animator without the sequence's controller would
// only warn; the end screens always carry it, a bare test object may not.
bool EndGameHasParameter(const pf::Animator* animator, std::string_view name) {
    // A null animator counts as lacking the parameter, so callers can pass a reference's Get()
    // directly and treat true as proof that the animator exists.
    if (!animator || !animator->RuntimeAnimatorController()) return false;
    for (const auto& parameter : animator->Parameters())
        if (parameter.name == name) return true;
    return false;
}
} // namespace

void EndGameTvTube::OnRenderImage(pf::RenderTexture* source, pf::RenderTexture* destination) {
    pf::Graphics::Blit(source, destination);
}

void EndGameTvScreen::OnRenderImage(pf::RenderTexture* source, pf::RenderTexture* destination) {
    pf::Graphics::Blit(source, destination);
}

void EndGameAnimation::Awake() {
    anim = pf::Ref<pf::Animator>(gameObject()->GetComponent<pf::Animator>());
    // A camera assigned beforehand is kept; otherwise the parent's is taken. With neither,
    // TakeFilters returns early and no pass is added.
    if (!mcamera) {
        pf::SceneObject* parent = gameObject()->Parent();
        if (parent) mcamera = pf::Ref<pf::Camera>(parent->GetComponent<pf::Camera>());
    }
    TakeFilters();
    // Replaces whatever was set before Awake. FillFace adds this amount per frame, so the portrait
    // fills in about 50 frames.
    scrolltime = 0.02f;
}

// The camera renders more than the end screens, so the passes stay off
// until the sequence switches them on.
void EndGameAnimation::TakeFilters() {
    pf::Camera* camera = mcamera.Get();
    if (!camera) return;
    pf::SceneObject* holder = camera->gameObject();
    EndGameTvTube* tube = holder->GetComponent<EndGameTvTube>();
    // A pass already on the camera is reused with its enabled state untouched; a newly added one
    // is switched off. The strengths below are written in both cases.
    if (!tube) {
        tube = holder->AddComponent<EndGameTvTube>();
        tube->SetEnabled(false);
    }
    EndGameTvScreen* screen = holder->GetComponent<EndGameTvScreen>();
    if (!screen) {
        screen = holder->AddComponent<EndGameTvScreen>();
        screen->SetEnabled(false);
    }
    tvtube = pf::Ref<EndGameTvTube>(tube);
    tvscreen = pf::Ref<EndGameTvScreen>(screen);
    screen->noiseStrength = kEndGameNoise;
    tube->radialDistortion = kEndGameDistortion;
}

// The numbers are the enum values plus one (Normal 0 gives 1, Draw 2 gives 3), which leaves 0 free
// as the "no mode" value that offmode writes.
int EndGameAnimation::ModeNumber(GameMode mode) {
    switch (mode) {
    case GameMode::Draw: return 3;
    case GameMode::Team: return 2;
    default: return 1;
    }
}

bool EndGameAnimation::SkipWindowOpen() const {
    const pf::Animator* animator = anim.Get();
    return EndGameHasParameter(animator, "SkipZone") && animator->GetBool("SkipZone");
}

void EndGameAnimation::Update() {
    if (pf::Input::GetPrimaryPointerDown() && SkipWindowOpen()) SkipNow();
}

// Uses the animator without a null test: Update calls this after SkipWindowOpen has returned true,
// which needs an animator carrying "SkipZone". Any other caller must check that first. Course and
// Blink are not stopped, so the continue button and the final result() still come at their usual
// times.
void EndGameAnimation::SkipNow() {
    pf::Animator* animator = anim.Get();
    animator->SetInteger("Skip", ModeNumber(gamemode));
    // A FillFace still running ends at its next step, since 1 + 0.02 is past the full amount.
    if (pf::ui::TextureWidget* portrait = face.Get()) portrait->SetFillAmount(1.f);
    // Blink goes on toggling the cursor object's active state after a skip. Disabling the widget
    // keeps the cursor hidden through those toggles.
    if (pf::SceneObject* blink = cursor.Get())
        if (auto* widget = blink->GetComponent<pf::ui::TextureWidget>()) widget->SetEnabled(false);
    for (const auto& ref : tgroup) {
        pf::SceneObject* group = ref.Get();
        if (!group) continue;
        group->SetActive(true);
        if (auto* keys = group->GetComponent<EndGameKeySound>()) {
            // EndGameKeySound::Start sets endtype back to false, so the flag alone would not hold
            // for a group whose Start comes later; the component is disabled as well.
            keys->endtypo();
            keys->SetEnabled(false);
        }
        if (auto* typing = group->GetComponent<pf::ui::Typewriter>()) typing->Finish();
    }
    sound(static_cast<int>(ZuE_SOUND_FX_TYPE::UI_BTN));
    // Closes the window, so a second tap does not skip again.
    animator->SetBool("SkipZone", false);
    ZuLogger::Debug("[EndGameAnimation] skipped");
}

void EndGameAnimation::Play(pf::SceneObject* continueButton) {
    button = pf::Ref<pf::SceneObject>(continueButton);
    // Without this a replay would run two courses side by side, with the static band moving at
    // double speed and result() reached twice.
    StopAllRoutines();
    StartRoutine(Course(), "EndGameAnimation");
}

// The order matters: inputface must set the portrait before it is emptied and before scroll, which
// does nothing without one. The skip window opens before the blink that closes it 1.2 seconds
// later, well inside the 4 seconds of the whole course. The animator's parameters are reset before
// result() confirms the screen.
pf::Routine EndGameAnimation::Course() {
    tvfilter();
    tveffect();
    inputface();
    if (pf::ui::TextureWidget* portrait = face.Get()) portrait->SetFillAmount(0.f);
    scroll();
    for (const auto& group : tgroup) typoactive(group.Get());
    activeskip();
    researcher(button.Get());
    co_await pf::WaitForSeconds(Length);
    offmode();
    result();
}

void EndGameAnimation::tvfilter() {
    if (EndGameTvTube* tube = tvtube.Get()) tube->SetEnabled(true);
    if (EndGameTvScreen* screen = tvscreen.Get()) screen->SetEnabled(true);
}

void EndGameAnimation::tvoff() {
    // Also stops Course, so its own result() cannot follow the one at the end of this method.
    StopAllRoutines();
    if (EndGameTvTube* tube = tvtube.Get()) tube->SetEnabled(false);
    if (EndGameTvScreen* screen = tvscreen.Get()) screen->SetEnabled(false);
    if (pf::SceneObject* shown = button.Get()) shown->SetActive(false);
    if (EndScreenView* open = OpenEndScreen(); open && EndGameHasParameter(open->anim.Get(), "End"))
        open->anim->SetBool("End", true);
    result();
}

void EndGameAnimation::tveffect() { StartRoutine(StaticBand(), "tveffect"); }

// Moves by frame, not by time: at 0.005 a frame the band goes from 0 to 1 in about 200 frames,
// then starts over. The loop has no end of its own and runs until StopAllRoutines or the
// component's end.
pf::Routine EndGameAnimation::StaticBand() {
    while (true) {
        if (EndGameTvScreen* screen = tvscreen.Get()) {
            screen->staticBand += StaticBandStep;
            if (screen->staticBand >= 1.f) screen->staticBand = 0.f;
        }
        co_await pf::NextFrame{};
    }
}

void EndGameAnimation::sound(int type) { ZuSoundManager::Instance().PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(type)); }

void EndGameAnimation::colorback(int colors) {
    BackGroundMapEffect* background = BackGroundMapEffect::inst();
    if (!background) return;
    if (colors == 1)
        background->SetColorRed();
    else
        background->SetColorDark();
}

// With no open screen, or one without a picture, the portrait set earlier stays in use.
void EndGameAnimation::inputface() {
    EndScreenView* open = OpenEndScreen();
    if (open && open->pic) face = open->pic;
}

void EndGameAnimation::scroll() {
    if (!face) return;
    StartRoutine(FillFace(), "scroll");
}

// Looks the widget up anew each frame, so the loop ends if the portrait disappears. The last step
// is cut to exactly 1.
pf::Routine EndGameAnimation::FillFace() {
    while (pf::ui::TextureWidget* portrait = face.Get()) {
        const float next = portrait->FillAmount() + scrolltime;
        portrait->SetFillAmount(next >= 1.f ? 1.f : next);
        if (next >= 1.f) break;
        co_await pf::NextFrame{};
    }
}

// Each group gets its own routine with the same 0.1 second delay, so the groups of tgroup appear
// together, not one after another.
void EndGameAnimation::typoactive(pf::SceneObject* obj) {
    if (obj) StartRoutine(ActivateLater(pf::Ref<pf::SceneObject>(obj)));
}

pf::Routine EndGameAnimation::ActivateLater(pf::Ref<pf::SceneObject> obj) {
    co_await pf::WaitForSeconds(TypoDelay);
    if (pf::SceneObject* live = obj.Get()) live->SetActive(true);
}

void EndGameAnimation::researcher(pf::SceneObject* obj) {
    StartRoutine(Blink(pf::Ref<pf::SceneObject>(obj)), "researcher");
}

// Six changes of 0.2 seconds: the cursor shows on 0, 2 and 4 and hides on 1, 3 and 5, so it ends
// hidden after 1.2 seconds. The continue button then appears and the skip window closes in the
// same step.
pf::Routine EndGameAnimation::Blink(pf::Ref<pf::SceneObject> obj) {
    for (int change = 0; change < BlinkChanges; ++change) {
        if (pf::SceneObject* blink = cursor.Get()) blink->SetActive(change % 2 == 0);
        co_await pf::WaitForSeconds(BlinkStep);
    }
    if (pf::SceneObject* live = obj.Get()) live->SetActive(true);
    if (EndGameHasParameter(anim.Get(), "SkipZone")) anim->SetBool("SkipZone", false);
}

void EndGameAnimation::activeskip() {
    if (!EndGameHasParameter(anim.Get(), "SkipZone")) return;
    anim->SetBool("SkipZone", true);
    ZuLogger::Debug("[EndGameAnimation] the skip window opens");
}

// Each target is asked whether it is open or active first, so a screen already closed by then gets
// no second confirm.
void EndGameAnimation::result() {
    if (GameOverEffect* defeat = GameOverEffect::inst(); defeat && defeat->IsOpened()) defeat->OnClickEnd();
    if (GameWinEffect* victory = GameWinEffect::inst(); victory && victory->IsOpened()) victory->OnClickEnd();
    // The observer's end panel lives above the battle module: it is reached
    // through its back-key target, whose action is the same confirm.
    if (dw::IBackKeyTarget* observer = BackKeyControl::p_target(dw::BackKeyTarget::ObserverEndEffect);
        observer && observer->IsBackKeyActive(dw::BackKeyTarget::ObserverEndEffect))
        observer->OnBackKey(dw::BackKeyTarget::ObserverEndEffect);
}

// "Start" stands for the whole parameter set: when it exists, the other three are written without
// a test of their own.
void EndGameAnimation::offmode() {
    pf::Animator* animator = anim.Get();
    if (!EndGameHasParameter(animator, "Start")) return;
    animator->SetBool("Start", false);
    animator->SetBool("End", false);
    animator->SetInteger("GameMode", 0);
    animator->SetInteger("Skip", 0);
}

void EndGameKeySound::Start() {
    endtype = false;
    StartRoutine(Clicks(), "EndGameKeySound");
}

// The first click sounds at once. The flag is read every 0.2 seconds, so after endtypo the routine
// may linger that long, but without another click.
pf::Routine EndGameKeySound::Clicks() {
    while (!endtype) {
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::INTRO_START);
        co_await pf::WaitForSeconds(ClickStep);
    }
}

// The animator receives the mode number if both references are set; the object hides itself either
// way.
void EndGameNext::Next() {
    const EndGameAnimation* owner = end.Get();
    if (anim && owner) anim->SetInteger("GameMode", EndGameAnimation::ModeNumber(owner->gamemode));
    gameObject()->SetActive(false);
}

// Stays silent when the defeat screen is the open one.
void EndGameNext::winsound() {
    if (GameWinEffect* victory = GameWinEffect::inst(); victory && victory->IsOpened())
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::WIN);
}

// The percentage follows the x scale of tex each frame: a scale of 0.37 shows "37%".
void EndGameNext::Update() {
    pf::ui::Label* label = num.Get();
    const pf::Transform* scale = tex.Get();
    if (!label || !scale) return;
    label->SetText(pf::Format("{0:N0}", scale->LocalScale().x * 100.f) + "%");
}
