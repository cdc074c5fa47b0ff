#pragma once
// The weapon strike of a template's clip: one particle system of `fx` and
// the weapon's sound, chosen by `weapontype`. The kinds without one of their
// own (none, blade-stab, punch, random) use the punch's. `fx` holds, in
// order: blunt, bow, blade, gun, punch, stab, throw.
#include <vector>

#include "core/config/ModelEnums.h"
#include "core/sound/SoundEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class ParticleSystem;
} // namespace pf

class WeaponSoundFX : public pf::ScriptBehaviour {
public:
    Duskwarden::Model::ZuE_WEAPON_TYPE weapontype = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
    std::vector<pf::Ref<pf::ParticleSystem>> fx;

    struct Strike {
        int fxIndex;
        ZuE_SOUND_FX_TYPE sound;
    };
    static Strike StrikeOf(Duskwarden::Model::ZuE_WEAPON_TYPE type);

    // Called by animation clips.
    void weaponfx();
};
