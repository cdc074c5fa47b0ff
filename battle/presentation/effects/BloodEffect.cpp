/*
 * Turns a health status into an animator state and starts or stops the heartbeat sound with it.
 * Between OnInit and _OnRemove the session's health event calls SetStatus, which drops the status
 * once play has ended and otherwise passes it to ChangeStatus. Both can be called from outside,
 * but only SetStatus records currentStatus and checks for the ended game.
 */
#include "battle/presentation/effects/BloodEffect.h"

#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/ZuGameManager.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"

namespace {

void StopHeartbeat() { ZuSoundManager::Instance().StopHeartBeatFx(); }

} // namespace

void BloodEffect::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<pf::ui::TextureWidget>();
    auto* controller = pf::AnimatorController::Create("BloodEffect");
    for (const char* state : {State_Scratched, State_Slight, State_Serious, State_Critical})
        controller->Layer(0).AddState(state, pf::AnimationClip::Create(state, 1.f, true));
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
    root.AddComponent<BloodEffect>();
}

void BloodEffect::_OnCreate() {
    SetOption(Options::Static);
    animator = pf::Ref<pf::Animator>(GetComponent<pf::Animator>());
}

void BloodEffect::OnInit() {
    if (Ingame* session = Ingame::inst())
        session->eventManager->OnUpdateHealthStatus.Subscribe(this, [this](HealthStatus status) { SetStatus(status); });
}

void BloodEffect::_OnRemove() {
    // The subscribed lambda captures this, so it must be taken off the event before the panel
    // goes.
    if (Ingame* session = Ingame::inst()) session->eventManager->OnUpdateHealthStatus.UnsubscribeAll(this);
}

void BloodEffect::OnClose() {
    Ingame_Panel::OnClose();
    // The sound belongs to the shared sound manager, so closing the panel would not end it.
    StopHeartbeat();
}

void BloodEffect::SetStatus(HealthStatus status) {
    if (ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND) {
        StopHeartbeat();
        return;
    }
    currentStatus = status;
    ChangeStatus(status);
}

// NORMAL shares the scratched state. NONE has no state of its own: the animator stays on what it
// was playing, yet the heartbeat stops as for every status but CRITICAL.
void BloodEffect::ChangeStatus(HealthStatus status) {
    const char* state = nullptr;
    switch (status) {
    case HealthStatus::NORMAL:
    case HealthStatus::SCRATCHED: state = State_Scratched; break;
    case HealthStatus::SLIGHT: state = State_Slight; break;
    case HealthStatus::SERIOUS: state = State_Serious; break;
    case HealthStatus::CRITICAL: state = State_Critical; break;
    default: break;
    }
    pf::Animator* live = animator.Get();
    if (state && live) live->Play(state);
    if (status == HealthStatus::CRITICAL)
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HEARTBEAT);
    else
        StopHeartbeat();
}
