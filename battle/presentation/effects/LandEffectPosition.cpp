/*
 * Copies the position of a nearby "Land" transform once; later moves of it are not followed, and
 * without one the effect stays put.
 */
#include "battle/presentation/effects/LandEffectPosition.h"

#include "platform/engine/Transform.h"

void LandEffectPosition::Start() {
    pf::Transform* parent = transform()->parent();
    pf::Transform* found = parent ? parent->Find("Land") : nullptr;
    if (!found && parent && parent->parent()) found = parent->parent()->Find("Land");
    land = pf::Ref<pf::Transform>(found);
    if (found) transform()->SetPosition(found->Position());
}
