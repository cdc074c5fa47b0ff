#pragma once
// The particle systems a template's clips start, stop and clear by index:
// those the layout lists, else the descendants "thunder", "death01",
// "death02", "black01" and "black02", in that order.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class ParticleSystem;
} // namespace pf

class vivodu_effect : public pf::ScriptBehaviour {
public:
    std::vector<pf::Ref<pf::ParticleSystem>> fx;

    void Awake() override;

    // Called by animation clips; nothing when `fx` is empty. An index
    // outside `fx` is logged and does nothing.
    void fxstart_target(int index);
    void fxstop_target(int index);
    void fxclear_target(int index);

private:
    pf::ParticleSystem* At(int index) const;
};
