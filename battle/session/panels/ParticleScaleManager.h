#pragma once
// The attack effects of the weapon kinds: one particle effect per kind and
// the kind's attack sound. The effect layer plays them when an attack lands
// and stops them all when the fight view ends.
#include <map>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class ParticleSystem;
} // namespace pf

class ParticleScaleManager : public pf::ScriptBehaviour {
public:
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

    // Builds the map from the effects the scene set; a kind whose effect is
    // missing gets no entry.
    void Awake() override;

    // The kind's attack sound (a silenced gun has its own), then its effect
    // when it has one.
    void Play(WeaponType weaponType, bool useSilencer);
    // Stops every effect of the map.
    void Stop();

    // Set by the scene.
    pf::Ref<pf::ParticleSystem> eff_gun, eff_bow, eff_hand, eff_blunt, eff_cut, eff_throw, eff_stab;

    const std::map<WeaponType, pf::Ref<pf::ParticleSystem>>& p_particleList() const { return particleList; }

private:
    std::map<WeaponType, pf::Ref<pf::ParticleSystem>> particleList;
    bool mapBuilt_ = false;
};
