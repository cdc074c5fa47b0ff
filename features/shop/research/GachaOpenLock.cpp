/*
 * Turns a press and release on a box into a gauge between 0 and 1 that buys a draw when it fills.
 * The touch calls set the direction, and a press also starts the routine if none is running. The
 * routine moves the progress, has UpdateProgress show it, and ends at either limit. Once the lock
 * is complete, only Reset makes it usable again.
 */
#include "features/shop/research/GachaOpenLock.h"

#include <algorithm>
#include <cmath>

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Sprite.h"

void GachaOpenLock::RegisterType() {
    pf::TypeRegistry::Register<GachaOpenLock, pf::ScriptBehaviour>("GachaOpenLock")
        .Method("PlayForward", &GachaOpenLock::PlayForward)
        .Method("PlayReverse", &GachaOpenLock::PlayReverse);
}

void GachaOpenLock::Awake() {
    ScriptBehaviour::Awake();
    Init();
}

// Runs from both Awake and Ready, so each step can be repeated: an existing trigger is reused, and
// its lists are set rather than added to. Without a box the visuals are still found, but no touch
// is bound.
void GachaOpenLock::Init() {
    pf::SceneObject* go = gameObject();
    animator = pf::Ref<pf::Animator>(go->GetComponentInParent<pf::Animator>(true));
    ZuObjectFinder::FindComponent(go, "Gacha_Touch_FX", scanner, false);
    ZuObjectFinder::FindComponent(go, "FingerGlow", fingerPrint, false);
    ZuObjectFinder::FindComponent(go, "BgGlow", background, false);
    if (scanner) {
        const pf::Vector3 position = scanner->transform()->LocalPosition();
        current = pf::Vector2{position.x, position.y};
    }
    pf::SceneObject* box = ZuObjectFinder::FindChild(go, "Box");
    if (!box) return;
    auto* trigger = box->GetComponent<pf::ui::EventTrigger>();
    if (!trigger) trigger = box->AddComponent<pf::ui::EventTrigger>();
    eventTrigger = pf::Ref<pf::ui::EventTrigger>(trigger);
    pf::ui::EventDelegate::Set(trigger->onPress, pf::ui::EventDelegate(this, "PlayForward"));
    pf::ui::EventDelegate::Set(trigger->onRelease, pf::ui::EventDelegate(this, "PlayReverse"));
}

void GachaOpenLock::Ready() {
    Init();
    Reset();
    gameObject()->SetActive(true);
}

void GachaOpenLock::Reset() {
    // A routine left running would fill the gauge again from 0 with no finger on the box.
    if (fillRoutine) StopRoutine(fillRoutine);
    fillRoutine = {};
    if (scanner) scanner->Stop();
    state = AnimationState::Forward;
    progress = 0.0f;
    if (animator) animator->Play("Gacha_Text_On");
    UpdateProgress();
}

void GachaOpenLock::PlayForward() {
    if (state == AnimationState::Complete) return;
    // For a press during the wind-down this is enough: the running routine reads the state at each
    // step and climbs again from where it is.
    state = AnimationState::Forward;
    if (animator) animator->Play("Gacha_Text_On");
    // A routine that ended with a hidden screen left its handle behind.
    if (!fillRoutine || !fillRoutine.IsRunning()) fillRoutine = StartRoutine(Fill());
}

void GachaOpenLock::PlayReverse() {
    if (state == AnimationState::Complete) return;
    if (animator) animator->Play("Gacha_Text_Off");
    state = AnimationState::Reverse;
}

pf::Routine GachaOpenLock::Fill() {
    if (scanner) scanner->Play();
    for (;;) {
        co_yield nullptr;
        const float speed = state == AnimationState::Forward ? FORWARD_SPEED : -REVERSE_SPEED;
        // A frame of 0.02 s adds 0.036 while held and takes off 0.06 after a release. The clamp
        // makes both limits exact, which the tests below depend on.
        progress = std::clamp(progress + pf::Time::DeltaTime() * speed * BASE_PLAY_SPEED, 0.0f, 1.0f);
        UpdateProgress();
        if (progress > 0.0f && progress < 1.0f) continue;
        if (scanner) scanner->Stop();
        // Cleared before Complete, so a Reset made during the purchase finds no handle and does
        // not stop the routine it is called from.
        fillRoutine = {};
        if (progress >= 1.0f) Complete();
        co_return;
    }
}

// At a progress of 0.5 the fingerprint is filled to (0.5 - 0.1) / 0.8 = 0.5, the scanner is at y =
// 0 and the background is 130 high. The fingerprint stays empty up to 0.1 and is full at 0.9; the
// scanner travels from 130 down to -130.
void GachaOpenLock::UpdateProgress() {
    if (fingerPrint) {
        fingerPrint->SetEnabled(progress > 0.01f);
        fingerPrint->SetFillAmount(std::clamp(progress - OFFSET, 0.0f, 1.0f) / 0.8f);
    }
    if (scanner) {
        current.y = MAX_HEIGHT / 2.0f - MAX_HEIGHT * progress;
        scanner->transform()->SetLocalPosition(pf::Vector3{current.x, current.y, 0.0f});
    }
    if (background) {
        // The engine's rounding: halves to even.
        background->SetDimensions(background->Width(), static_cast<int>(std::nearbyint(progress * MAX_HEIGHT)));
    }
}

void GachaOpenLock::Complete() {
    // Set before the purchase, so touches that arrive during it are ignored.
    state = AnimationState::Complete;
    if (animator) animator->Play("Gacha_Success");
    if (auto* screen = ZuUIManager::Instance().p_technologyGachaUI()) screen->PurchaseGacha();
}
