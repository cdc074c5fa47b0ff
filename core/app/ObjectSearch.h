#pragma once
// The tree walks behind the UI finders (ZuUIComponent) and the script-object
// wrapper (ZuScriptObject): kept here so both share one definition.
//
// - FindChildObject: the transform itself first, then its descendants depth
//   first in child order, inactive ones included; the first one named so.
// - FindComponent<T>(transform, includeInactive): the transform's own T,
//   else the first T among its descendants (inactive ones only when asked).
// - FindComponent<T>(transform, name, includeInactive): the transform's own
//   T when its name matches, else the first T on an object of that name
//   among the transform and its descendants.
// Dying objects are skipped, as every engine walk does. A null transform
// finds nothing.
#include <string_view>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace ObjectSearch {

pf::SceneObject* FindChildObject(const pf::Transform* transform, std::string_view name);

template <class T>
T* FindComponent(const pf::Transform* transform, bool includeInactive) {
    if (!transform || !transform->gameObject()) return nullptr;
    pf::SceneObject* root = transform->gameObject();
    if (T* own = root->GetComponent<T>()) return own;
    T* found = nullptr;
    root->VisitSubtree(includeInactive, [&](pf::SceneObject* o) {
        if (o == root) return true;
        found = o->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
T* FindComponent(const pf::Transform* transform, std::string_view name, bool includeInactive) {
    if (!transform || !transform->gameObject()) return nullptr;
    pf::SceneObject* root = transform->gameObject();
    if (root->Name() == name)
        if (T* own = root->GetComponent<T>()) return own;
    T* found = nullptr;
    root->VisitSubtree(includeInactive, [&](pf::SceneObject* o) {
        if (o->Name() == name) found = o->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

} // namespace ObjectSearch
