/*
 * Moves an object under a new parent, with the flag given to the transform's SetParent deciding
 * whether world (true) or local (false) placement is kept.
 */
#include "ui/ZuUIUtill.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"

void ZuUIUtill::SetParent(pf::SceneObject* object, pf::Transform* parent, bool ZeroPositionStays) {
    if (!object) return;
    object->transform()->SetParent(parent, false);
    // Only the position is cleared here; local rotation and scale stay, unlike the
    // ZeroPositionStays case of the other overload.
    if (ZeroPositionStays) object->transform()->SetLocalPosition(pf::Vector3{0.0f, 0.0f, 0.0f});
}

void ZuUIUtill::SetParent(pf::SceneObject* go, pf::Transform* parent, ZuE_InitializeType InitializeType) {
    if (!go) return;
    switch (InitializeType) {
    case ZuE_InitializeType::ZeroPositionStays:
        go->transform()->SetParent(parent, true);
        // Overwrites the placement just kept, so the object ends exactly on its parent's origin,
        // with the parent's rotation and scale.
        InitializeTransform(go);
        break;
    case ZuE_InitializeType::WorldPositionStays: go->transform()->SetParent(parent, true); break;
    case ZuE_InitializeType::LocalPositionStays: go->transform()->SetParent(parent, false); break;
    default: break;
    }
}

void ZuUIUtill::InitializeTransform(pf::SceneObject* go) {
    if (!go) return;
    pf::Transform* t = go->transform();
    t->SetLocalScale(pf::Vector3{1.f, 1.f, 1.f});
    t->SetLocalEulerAngles(pf::Vector3{0.f, 0.f, 0.f});
    t->SetLocalPosition(pf::Vector3{0.f, 0.f, 0.f});
}
