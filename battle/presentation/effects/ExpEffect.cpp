/*
 * Drives the coin effect as a pair of calls that switch its object on and off, with isPlaying
 * sending a repeated Play through Stop first.
 */
#include "battle/presentation/effects/ExpEffect.h"

#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"

void ExpEffect::Play() {
    if (isPlaying) Stop();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::SEARCH_EXP);
    // Stop leaves the object inactive, so it is switched on before its animator and particles are
    // asked to play.
    gameObject()->SetActive(true);
    if (pf::Animator* live = animator.Get()) live->Play(PLAY);
    if (pf::ParticleSystem* live = particle.Get()) live->Play();
    isPlaying = true;
}

void ExpEffect::Stop() {
    isPlaying = false;
    if (pf::ParticleSystem* live = particle.Get()) live->Stop();
    gameObject()->SetActive(false);
}
