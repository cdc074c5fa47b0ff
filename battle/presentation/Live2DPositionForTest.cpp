/*
 * Places a test model from the entry it carries, creating that entry on first use.
 */
#include "battle/presentation/Live2DPositionForTest.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

void Live2DPositionForTest::Place(pf::Transform& model) {
    pf::SceneObject* object = model.gameObject();
    if (!object) return;
    auto* entry = object->GetComponent<Live2DPositionForTest>();
    // Only a newly added entry gets DEFAULT_Y; one already there keeps its own y, even 0. A scale
    // of -0.5 gives size 0.5 and a 180 degree turn.
    if (!entry) {
        entry = object->AddComponent<Live2DPositionForTest>();
        entry->y = DEFAULT_Y;
    }
    const pf::Vector3 at = model.LocalPosition();
    model.SetLocalPosition(pf::Vector3(entry->x, entry->y, at.z));
    const float size = std::fabs(entry->scale);
    model.SetLocalScale(pf::Vector3(size, size, model.LocalScale().z));
    model.SetLocalEulerAngles(pf::Vector3(0.f, entry->scale < 0.f ? 180.f : 0.f, 0.f));
}
