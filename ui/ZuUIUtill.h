#pragma once
namespace pf {
class SceneObject;
class Transform;
} // namespace pf

class ZuUIUtill {
public:
    ZuUIUtill() = delete;
    // Parents the object keeping its local placement; with ZeroPositionStays
    // its local position becomes zero. A null object does nothing.
    static void SetParent(pf::SceneObject* object, pf::Transform* parent, bool ZeroPositionStays);
};
