#include "battle/presentation/effects/random_fx_player.h"

#include <cstddef>

#include "platform/engine/ParticleSystem.h"
#include "platform/lib/Random.h"

void random_fx_player::Start() { maxvalue = static_cast<int>(particle.size()); }

void random_fx_player::OnEnable() {
    const int drawn = pf::EngineRandom::Range(0, maxvalue);
    // A layout value larger than the list cannot pick a system that is not there.
    if (drawn < 0 || static_cast<std::size_t>(drawn) >= particle.size()) return;
    if (pf::ParticleSystem* live = particle[static_cast<std::size_t>(drawn)].Get()) live->Play();
}
