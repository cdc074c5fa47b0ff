#pragma once
// Plays one particle system of `particle`, drawn at random, each time its
// object is activated. `maxvalue` is taken from the list at the first frame;
// the activation before it uses the layout's value.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class ParticleSystem;
} // namespace pf

class random_fx_player : public pf::ScriptBehaviour {
public:
    int maxvalue = 0;
    std::vector<pf::Ref<pf::ParticleSystem>> particle;

    void Start() override;
    void OnEnable() override;
};
