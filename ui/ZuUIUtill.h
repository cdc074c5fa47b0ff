#pragma once
// Attaching an object to a new parent and resetting its placement.
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf

class ZuUIUtill {
public:
    PF_ENUM_IN_CLASS(ZuE_InitializeType, int, (ZeroPositionStays, 0), (WorldPositionStays, 1),
                     (LocalPositionStays, 2));

    ZuUIUtill() = delete;
    // Parents the object keeping its local placement; with ZeroPositionStays
    // its local position becomes zero. A null object does nothing.
    static void SetParent(pf::SceneObject* object, pf::Transform* parent, bool ZeroPositionStays);
    // ZeroPositionStays: keep the world placement, then InitializeTransform;
    // WorldPositionStays: keep the world placement; LocalPositionStays: keep
    // the local values; any other value: nothing. A null object does nothing.
    static void SetParent(pf::SceneObject* go, pf::Transform* parent, ZuE_InitializeType InitializeType);
    // Local scale one, rotation zero, position zero; none does nothing.
    static void InitializeTransform(pf::SceneObject* go);
};
