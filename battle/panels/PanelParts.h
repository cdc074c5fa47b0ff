#pragma once
// Finding a panel's parts in its template by path: a missing part is an
// empty reference, so a template without it leaves that step inert.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace dw::parts {

template <class T>
pf::Ref<T> At(pf::Transform* root, const std::string& path) {
    pf::Transform* at = root ? root->Find(path) : nullptr;
    return pf::Ref<T>(at ? at->gameObject()->GetComponent<T>() : nullptr);
}

inline pf::Ref<pf::SceneObject> ObjectAt(pf::Transform* root, const std::string& path) {
    pf::Transform* at = root ? root->Find(path) : nullptr;
    return pf::Ref<pf::SceneObject>(at ? at->gameObject() : nullptr);
}

// --- showing parts ---
inline void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(active);
}

} // namespace dw::parts
