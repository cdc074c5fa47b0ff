#include "ui/ZuUIUtill.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"

void ZuUIUtill::SetParent(pf::SceneObject* object, pf::Transform* parent, bool ZeroPositionStays) {
    if (!object) return;
    object->transform()->SetParent(parent, false);
    if (ZeroPositionStays) object->transform()->SetLocalPosition(pf::Vector3{0.0f, 0.0f, 0.0f});
}
