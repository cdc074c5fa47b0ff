#pragma once
// Component look-ups below an object.
#include <algorithm>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace Kestrova {

class ComponentUtils {
public:
    ComponentUtils() = delete;
    // The T components of the object's subtree (active objects, as the
    // engine's GetComponentsInChildren) without the first T of the object
    // itself; a second T on the object stays in the list.
    template <class T>
    static std::vector<T*> GetComponentsOnChildren(const pf::Component* component) {
        if (!component || !pf::IsValid(component)) return {};
        std::vector<T*> found = component->GetComponentsInChildren<T>();
        if (T* own = component->GetComponent<T>()) {
            if (auto at = std::find(found.begin(), found.end(), own); at != found.end()) found.erase(at);
        }
        return found;
    }
};

} // namespace Kestrova
