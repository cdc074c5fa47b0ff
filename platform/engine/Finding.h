#pragma once
// Finding components across the loaded scenes (the persistent one last),
// roots in order, each tree in pre-order. Dying objects are skipped;
// inactive ones only when includeInactive is false. Component enabled flags
// do not matter.
#include <functional>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace pf {

// Visits the objects as described; returning false stops the walk.
void VisitLoadedObjects(bool includeInactive, const std::function<bool(SceneObject*)>& visit);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitLoadedObjects(includeInactive, [&](SceneObject* o) {
        found = o->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitLoadedObjects(includeInactive, [&](SceneObject* o) {
        for (T* t : o->GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

} // namespace pf
