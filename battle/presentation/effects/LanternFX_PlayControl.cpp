/*
 * Runs the lantern by giving its animator and the particle systems below it one common speed.
 * Awake collects them, Play switches the object on and sets the speed, and Play_Spectator adds a
 * sound and one named routine that waits and then calls back.
 */
#include "battle/presentation/effects/LanternFX_PlayControl.h"

#include <utility>

#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"

void LanternFX_PlayControl::Awake() {
    animator = pf::Ref<pf::Animator>(GetComponent<pf::Animator>());
    particles.clear();
    for (pf::ParticleSystem* system : GetComponentsInChildren<pf::ParticleSystem>(true))
        particles.emplace_back(system);
    ChangeSpeed(1.0f);
}

void LanternFX_PlayControl::Play(float timeScale) {
    // Activation comes first so that a lantern made hidden wakes and fills its references before
    // the speed is set; Awake's reset to 1 would also overwrite a speed set earlier.
    gameObject()->SetActive(true);
    if (pf::Animator* live = animator.Get()) live->SetSpeed(timeScale);
    ChangeSpeed(timeScale);
}

void LanternFX_PlayControl::Stop() { gameObject()->SetActive(false); }

void LanternFX_PlayControl::stopfx() {
    for (const auto& system : particles)
        if (pf::ParticleSystem* live = system.Get()) live->Stop();
}

void LanternFX_PlayControl::ChangeSpeed(float timeScale) {
    for (const auto& system : particles)
        if (pf::ParticleSystem* live = system.Get()) live->Main().simulationSpeed = timeScale;
}

void LanternFX_PlayControl::Play_Spectator(float timeScale, std::function<void()> callback, bool trap) {
    Play(timeScale);
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::SEARCH);
    StopRoutine("_ActionSearchResult");
    float length = TrapWaitSeconds;
    if (!trap) {
        pf::Animator* live = animator.Get();
        const auto clips = live ? live->GetCurrentAnimatorClipInfo(0) : std::vector<pf::AnimatorClipInfo>{};
        // The lantern keeps swinging here, but the earlier wait is already dropped and the new
        // callback is discarded.
        if (clips.empty() || !clips.front().clip) return;
        // A 2 s clip waits 2 s at timeScale 1, 1 s at 1.5 and 3 s at 0.5.
        length = clips.front().clip->Length() * (2.0f - timeScale);
    }
    StartRoutine(_ActionSearchResult(length, std::move(callback)), "_ActionSearchResult");
}

pf::Routine LanternFX_PlayControl::_ActionSearchResult(float length, std::function<void()> callback) {
    co_await pf::WaitForSeconds(length);
    if (callback) callback();
}
