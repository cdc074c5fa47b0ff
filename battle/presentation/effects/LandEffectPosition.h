#pragma once
// Puts an effect on the spot of its picture named "Land" (a sibling, else a
// child of the grandparent) once, when it starts.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Transform;
}

class LandEffectPosition : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::Transform> land;

    void Start() override;
};
