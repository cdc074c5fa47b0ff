/*
 * Finds an object by name within a transform's subtree.
 */
#include "core/app/ObjectSearch.h"

namespace ObjectSearch {

pf::SceneObject* FindChildObject(const pf::Transform* transform, std::string_view name) {
    if (!transform || !transform->gameObject()) return nullptr;
    pf::SceneObject* found = nullptr;
    transform->gameObject()->VisitSubtree(true, [&](pf::SceneObject* o) {
        if (o->Name() == name) found = o;
        // Returning false ends the walk, so a later namesake cannot replace the match.
        return found == nullptr;
    });
    return found;
}

} // namespace ObjectSearch
