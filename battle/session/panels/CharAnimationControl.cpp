/*
 * Sets a picture's hit flag and idle number on the animator that Initialize finds; until that has
 * run, or when no animator is there, the setters do nothing.
 */
#include "battle/session/panels/CharAnimationControl.h"

#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Random.h"

void CharAnimationControl::Initialize() {
    pf::Transform* child = transform()->Find("Char_Anim");
    AniController = pf::Ref<pf::Animator>(child ? child->gameObject()->GetComponent<pf::Animator>() : nullptr);
}

void CharAnimationControl::SetHit() {
    pf::Animator* animator = AniController.Get();
    if (!animator) return;
    animator->SetBool(Hit, true);
    // Ends the earlier countdown, so a second hit 0.05 s after the first keeps the flag on for its
    // own full 0.1 s.
    StopRoutine(hitRoutine_);
    hitRoutine_ = StartRoutine(HitFlash());
}

pf::Routine CharAnimationControl::HitFlash() {
    co_await pf::WaitForSeconds(kHitFlashSeconds);
    if (pf::Animator* animator = AniController.Get()) animator->SetBool(Hit, false);
}

void CharAnimationControl::SetNextIdle() {
    if (pf::Animator* animator = AniController.Get()) animator->SetInteger(IdleType, MakeRandomIdle());
}

int CharAnimationControl::MakeRandomIdle() const {
    if (MaxIdleCount < 2) return 1;
    return pf::EngineRandom::RangeInclusive(1, MaxIdleCount);
}
