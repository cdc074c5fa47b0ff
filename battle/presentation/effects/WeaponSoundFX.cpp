/*
 * Links an animation clip's strike to its particles and sound. weaponfx asks StrikeOf for the pair
 * that belongs to the current `weapontype`, uses the index on `fx` and hands the sound to the
 * sound manager; StrikeOf itself keeps no state.
 */
#include "battle/presentation/effects/WeaponSoundFX.h"

#include <cstddef>
#include <string>

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/ParticleSystem.h"

using Duskwarden::Model::ZuE_WEAPON_TYPE;

// The numbers are positions in `fx`, not enum values, so reordering that list means changing them
// here too.
WeaponSoundFX::Strike WeaponSoundFX::StrikeOf(ZuE_WEAPON_TYPE type) {
    switch (type) {
    case ZuE_WEAPON_TYPE::BLADE: return {2, ZuE_SOUND_FX_TYPE::WEAPON_BLADE};
    case ZuE_WEAPON_TYPE::BOW: return {1, ZuE_SOUND_FX_TYPE::WEAPON_BOW};
    case ZuE_WEAPON_TYPE::BLUNT: return {0, ZuE_SOUND_FX_TYPE::WEAPON_BLUNT};
    case ZuE_WEAPON_TYPE::GUN: return {3, ZuE_SOUND_FX_TYPE::WEAPON_GUN};
    case ZuE_WEAPON_TYPE::STAB: return {5, ZuE_SOUND_FX_TYPE::WEAPON_PIERCE};
    case ZuE_WEAPON_TYPE::THROW: return {6, ZuE_SOUND_FX_TYPE::WEAPON_THROW};
    default: return {4, ZuE_SOUND_FX_TYPE::WEAPON_PUNCH};
    }
}

void WeaponSoundFX::weaponfx() {
    const Strike strike = StrikeOf(weapontype);
    const auto index = static_cast<std::size_t>(strike.fxIndex);
    // A template with fewer systems than the table names still sounds.
    if (index < fx.size()) {
        // An empty slot is skipped without a log line, and the sound still follows.
        if (pf::ParticleSystem* live = fx[index].Get()) live->Play();
    } else {
        ZuLogger::LogWarning("[WeaponSoundFX] no particle system " + std::to_string(strike.fxIndex) + " on " +
                             gameObject()->Name());
    }
    ZuSoundManager::Instance().PlayFx(strike.sound);
}
