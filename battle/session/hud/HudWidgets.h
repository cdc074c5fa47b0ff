#pragma once
// Finding a HUD widget once, at creation, by its child path under a root
// ("FieldCommand/Button_03/Spr_Icon"); a missing root, path or component
// gives none, and the caller skips what needs it.
#include <string_view>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace dw::hud {

inline pf::SceneObject* ObjectAt(pf::SceneObject* root, std::string_view path) {
    if (!root) return nullptr;
    pf::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

template <class T>
T* ComponentAt(pf::SceneObject* root, std::string_view path) {
    pf::SceneObject* found = ObjectAt(root, path);
    return found ? found->GetComponent<T>() : nullptr;
}

} // namespace dw::hud
