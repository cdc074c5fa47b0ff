/*
 * Lets a pooled effect give itself back, at once, after a delay, or when its particles have died
 * out. Each way ends in the base Return, which passes the effect and its type to the manager's
 * pool.
 */
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"

#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"

namespace Duskwarden::PvE {

namespace {
constexpr const char* kReturnAfterRoutine = "ReturnAfter";
}

// Without a manager nothing happens, and the effect stays where it is.
void ZuUIP_EffectRecycle::Return() {
    if (ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance()) pool->ReturnPool(_type, this);
}

void ZuUIP_EffectRecycle::Return(float delay) {
    StopRoutine(kReturnAfterRoutine);
    StartRoutine(ReturnAfter(delay), kReturnAfterRoutine);
}

pf::Routine ZuUIP_EffectRecycle::ReturnAfter(float delay) {
    co_await pf::WaitForSeconds(delay);
    Return();
}

void ZuUIP_EffectRecycle_Particle::Awake() {
    _mainParticleSystem = pf::Ref<pf::ParticleSystem>(GetComponentInChildren<pf::ParticleSystem>(true));
}

void ZuUIP_EffectRecycle_Particle::Play(bool withChildren) {
    if (pf::ParticleSystem* system = _mainParticleSystem.Get()) system->Play(withChildren);
    // On a hidden object no watch is started, so the effect does not return itself then.
    if (gameObject()->ActiveInHierarchy()) StartRoutine(ReturnWhenDead(withChildren), "ReturnWhenDead");
}

pf::Routine ZuUIP_EffectRecycle_Particle::ReturnWhenDead(bool withChildren) {
    if (!_mainParticleSystem) {
        Return();
        co_return;
    }
    for (;;) {
        // Waits a frame before the first check, so a system just started is not judged in the same
        // frame.
        co_await pf::NextFrame{};
        pf::ParticleSystem* system = _mainParticleSystem.Get();
        if (!system || !system->IsAlive(withChildren)) break;
    }
    Return();
}

void ZuUIP_EffectRecycle_Particle::Return() {
    // Ends a pending delayed return or a second watch from another Play, which could otherwise
    // pull the effect back after the pool has lent it out again.
    StopAllRoutines();
    ZuUIP_EffectRecycle::Return();
}

} // namespace Duskwarden::PvE
