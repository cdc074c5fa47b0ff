/*
 * Runs the area change as a chain: OnStartMoveEffect starts the veil's fade, whose end calls
 * CallbackMoveEnd; that switches the area, starts the MoveEffectEndFadeIn routine and then runs
 * the caller's action. MoveFieldTarget, onFinishedCallback and moveEffectRoutine carry the run
 * from one step to the next, and ShowBars has to prepare the sprites before OpenBars plays them
 * away. SetupDarkScreen uses only the opening half. The separate fades OnFadeIn and OnFadeOut work
 * on the same veil sprite and the same alpha tween, so the fade begun last decides what happens at
 * its end.
 */
#include "battle/panels/MoveMapEffect.h"

#include <string>
#include <utility>

#include "battle/facade/BattleTutorial.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_Monologue.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace {

// How long the move's line stays fully shown.
constexpr float kMoveMapMonologueSeconds = 1.f;

void SearchArea(bool on) {
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ActiveSearchCollider(on);
}
void MoveButton(bool on) {
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetMoveBtnColliderEnabled(on);
}

void Show(pf::ui::Sprite* sprite, bool on) {
    if (sprite) sprite->gameObject()->SetActive(on);
}

void Alpha(pf::ui::Sprite* sprite, float alpha) {
    if (sprite) sprite->SetAlpha(alpha);
}

// Game-clock tweens: the transition pauses with the game.
template <class T>
void OnGameClock(T* tween) {
    if (tween) tween->ignoreTimeScale = false;
}

// The tween is shared by every fade of the sprite: each run names its own
// end, so an earlier run's end never fires for a later one.
template <class T>
void StopTween(pf::ui::Sprite* sprite) {
    if (auto* tween = sprite->gameObject()->GetComponent<T>()) tween->SetEnabled(false);
}

// Sets the start alpha at once, so the sprite does not keep its old value until the tween's first
// step. With no sprite nothing starts and `done` is not run.
void FadeAlpha(pf::ui::Sprite* sprite, float from, float to, float duration, std::function<void()> done = {}) {
    if (!sprite) return;
    sprite->SetAlpha(from);
    auto* tween = pf::ui::TweenAlpha::Begin(sprite->gameObject(), duration, to);
    if (!tween) return;
    OnGameClock(tween);
    tween->from = from;
    tween->SetOnFinished([done = std::move(done)] {
        if (done) done();
    });
}

void CloseBar(pf::ui::Sprite* bar) {
    if (!bar) return;
    FadeAlpha(bar, 1.f, 0.f, MoveMapEffect::kAlphaTime);
    auto* width = pf::ui::TweenWidth::Begin(bar, MoveMapEffect::kAlphaTime, 0);
    OnGameClock(width);
    if (width) width->from = MoveMapEffect::kBarWidth;
}

// The move's monologue is left out of the tutorial steps that show their own.
bool MonologueWanted() {
    // A missing session or game counts as normal play, so the line is shown; in the tutorial only
    // the codes 201 and 202 suppress it.
    const Ingame* session = Ingame::inst();
    if (!session || !session->game || session->game->PlayMode() != static_cast<int>(Duskwarden::Model::PlayMode::TUTORIAL))
        return true;
    const int code = dw::BattleTutorialCode();
    return code != 201 && code != 202;
}

} // namespace

// Once found the effect is kept in `instance`; while there is none, each call searches the scene
// again and returns null.
MoveMapEffect* MoveMapEffect::Live() {
    if (!instance) instance = pf::Ref<MoveMapEffect>(pf::FindObjectOfType<MoveMapEffect>());
    return instance.Get();
}

void MoveMapEffect::BuildParts(pf::SceneObject& root) {
    if (!root.GetComponent<pf::ui::Panel>()) root.AddComponent<pf::ui::Panel>();
    for (const char* name : {"SpriteLeft", "SpriteRight", "SpriteMain"}) {
        auto* sprite = pf::CreateChild(root, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        sprite->SetAlpha(0.f);
        sprite->gameObject()->SetActive(false);
    }
    pf::CreateChild(root, "SpriteFade", pf::TemplateRoot::UI)->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    pf::SceneObject* blank = pf::CreateChild(root, "BlankCollider", pf::TemplateRoot::UI);
    blank->AddComponent<pf::ui::Widget>();
    blank->AddComponent<pf::BoxCollider>();
    blank->SetActive(false);
}

void MoveMapEffect::OnCreateSingleton() {
    pf::SceneObject* root = gameObject();
    // SpriteMain stands for the whole set: an object that has it is taken as complete, and no
    // other part is built for it.
    if (!ZuObjectFinder::FindChild(root, "SpriteMain")) BuildParts(*root);
    sprMoveEffectLeft = ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "SpriteLeft", false);
    sprMoveEffectRight = ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "SpriteRight", false);
    sprMoveEffectMain = ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "SpriteMain", false);
    twMainShade = ZuObjectFinder::FindComponent<pf::ui::TweenAlpha>(root, "SpriteFade", false);
    MoveEffectCollider = ZuObjectFinder::FindChild(root, "BlankCollider");
    if (twMainShade) {
        twMainShade->delay = 0.f;
        twMainShade->duration = 0.3f;
    }
}

void MoveMapEffect::OnStartMoveEffect(int fieldType, std::function<void()> onFinished) {
    onFinishedCallback = std::move(onFinished);
    SearchArea(false);
    MoveButton(false);
    // Stops the end routine of an earlier move; left running, it would give back the move button
    // and the search area in the middle of the new veiling.
    StopRoutine(moveEffectRoutine);
    // The bars stand at full width but transparent while the veil closes; OpenBars brings them to
    // alpha 1 once the screen is covered.
    ShowBars(0.f);
    m_flagMoveAction = true;
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::COMMAND_MOVE);
    if (MoveEffectCollider) MoveEffectCollider->SetActive(true);
    MoveFieldTarget = fieldType;
    ZuLogger::Log("[MoveMapEffect] move to area " + std::to_string(fieldType));
    FadeAlpha(sprMoveEffectMain, 0.f, 1.f, kAlphaTime, [this] { CallbackMoveEnd(); });
}

void MoveMapEffect::CallbackMoveEnd() {
    pf::Resources::UnloadUnusedAssets();
    if (const int area = MoveFieldTarget; area != 0) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetCurMapPlace(area);
        // The line belongs to the effect layer: a scene without it has none.
        if (Ingame_Monologue* mono = Ingame_Monologue::Instance(); mono && EffectManager::inst() && MonologueWanted())
            mono->ShowMonologue_MoveMap(area, kMoveMapMonologueSeconds);
        if (BackGroundMapEffect* background = BackGroundMapEffect::Instance())
            background->ChangeBackGround(area, false);
    }
    // The action may start another move; the end routine is this one's only
    // when it did not.
    auto action = std::move(onFinishedCallback);
    // Emptied before the action runs: if the action starts another move, OnStartMoveEffect stores
    // a new callback here, which clearing afterwards would lose.
    onFinishedCallback = nullptr;
    // Started ahead of the action so that the handle is already set and a new move begun by the
    // action can stop this routine. Started after it, the routine would end the new move too
    // early.
    moveEffectRoutine = StartRoutine(MoveEffectEndFadeIn(), "MoveEffectEndFadeIn");
    if (action) action();
}

pf::Routine MoveMapEffect::MoveEffectEndFadeIn() {
    co_await pf::WaitForSeconds(kSettleSeconds);
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->SetMovingMap(false);
    MoveButton(true);
    OpenBars();
    co_await pf::WaitForSeconds(kAlphaTime);
    // The wait follows the bars, which take the full 0.5 s, not the veil, which is gone after 0.25
    // s. Taps come back 0.5 + 0.3 + 0.5 = 1.3 s after the start.
    m_flagMoveAction = false;
    if (MoveEffectCollider) MoveEffectCollider->SetActive(false);
    SearchArea(true);
    ZuLogger::Log("[MoveMapEffect] arrived in area " + std::to_string(MoveFieldTarget));
}

void MoveMapEffect::SetupDarkScreen() {
    StopRoutine(moveEffectRoutine);
    ShowBars(1.f);
    m_flagMoveAction = true;
    if (MoveEffectCollider) MoveEffectCollider->SetActive(true);
    // The veil needs half of kAlphaTime, so ComplateDarkScreen comes after 0.25 s, when the bars
    // are only halfway through their 0.5 s; it hides them there.
    OpenBars([this] { ComplateDarkScreen(); });
}

// The veil object stays active at alpha 0, which is enough for isMovingMap to report false. The
// bars' unfinished tweens are stopped by the next ShowBars.
void MoveMapEffect::ComplateDarkScreen() {
    Alpha(sprMoveEffectMain, 0.f);
    Show(sprMoveEffectLeft, false);
    Show(sprMoveEffectRight, false);
    m_flagMoveAction = false;
    if (MoveEffectCollider) MoveEffectCollider->SetActive(false);
}

void MoveMapEffect::ShowBars(float barAlpha) {
    for (pf::ui::Sprite* bar : {sprMoveEffectLeft, sprMoveEffectRight}) {
        if (!bar) continue;
        // A closing still under way from the last transition must not
        // shrink the bars again.
        StopTween<pf::ui::TweenWidth>(bar);
        StopTween<pf::ui::TweenAlpha>(bar);
        bar->gameObject()->SetActive(true);
        bar->SetWidth(kBarWidth);
        bar->SetAlpha(barAlpha);
    }
    Show(sprMoveEffectMain, true);
    Alpha(sprMoveEffectMain, 0.1f);
}

void MoveMapEffect::OpenBars(std::function<void()> veilOpen) {
    CloseBar(sprMoveEffectLeft);
    CloseBar(sprMoveEffectRight);
    FadeAlpha(sprMoveEffectMain, 1.f, 0.f, kAlphaTime * 0.5f, std::move(veilOpen));
}

// Judges by what is on screen, so a veil left up by OnFadeOut counts too, while
// IsRunningMoveEffect follows only the flag.
bool MoveMapEffect::isMovingMap() const {
    return sprMoveEffectMain && sprMoveEffectMain->gameObject()->ActiveInHierarchy() && sprMoveEffectMain->Alpha() > 0.f;
}

void MoveMapEffect::SetPanelDepth(int depth) {
    if (auto* panel = gameObject()->GetComponent<pf::ui::Panel>()) panel->SetDepth(depth);
}

// Named for the picture, not the veil: here the scene appears as the veil goes from 1 to 0, and
// OnFadeOut covers it again. The panel keeps the depth set here after the fade ends.
void MoveMapEffect::OnFadeIn(float duration, bool isAllCover) {
    SetPanelDepth(isAllCover ? kAllCoverDepth : kFieldCoverDepth);
    Show(sprMoveEffectMain, true);
    FadeAlpha(sprMoveEffectMain, 1.f, 0.f, duration);
}

void MoveMapEffect::OnFadeOut(float duration, bool isAllCover) {
    SetPanelDepth(isAllCover ? kAllCoverDepth : kFieldCoverDepth);
    Show(sprMoveEffectMain, true);
    FadeAlpha(sprMoveEffectMain, 0.f, 1.f, duration);
}

void MoveMapEffect::OnFade(float value, bool flag, pf::SceneObject* target, const char* methodName) {
    Show(sprMoveEffectMain, true);
    if (!twMainShade) return;
    twMainShade->duration = value;
    twMainShade->Play(flag);
    if (target && methodName) target->SendMessage(methodName, static_cast<pf::Object*>(gameObject()));
}

// Looks at the veil's tween only; a fade started by OnFade runs on SpriteFade and is not seen
// here.
bool MoveMapEffect::IsEffectFading() const {
    if (!sprMoveEffectMain) return false;
    const auto* tween = sprMoveEffectMain->gameObject()->GetComponent<pf::ui::TweenAlpha>();
    return tween && tween->IsPlaying();
}

void MoveMapEffect::SkipFade() {
    if (!sprMoveEffectMain) return;
    if (auto* tween = sprMoveEffectMain->gameObject()->GetComponent<pf::ui::TweenAlpha>()) {
        // Puts the veil at its end value first; disabling alone would leave it stuck part of the
        // way.
        tween->Sample(1.f, true);
        tween->SetEnabled(false);
    }
}

void MoveMapEffect::SetMapFadeAlpha(float alpha) { Alpha(sprMoveEffectMain, alpha); }
