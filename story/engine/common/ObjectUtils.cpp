/*
 * Guards, destroys and walks engine objects. Both destroying methods end in the same validity
 * check, so null or already destroyed objects are skipped without a log line, while the
 * required-object check reports them as errors.
 */
#include "story/engine/common/ObjectUtils.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Kestrova {

void ObjectUtils::DestroyOrImmediate(pf::Object* object) {
    if (!IsValid(object)) return;
    pf::DestroyOrImmediate(object);
}

void ObjectUtils::DestroyAllChilds(pf::Transform* transform) {
    if (!IsValid(transform) || !transform->gameObject()) return;
    pf::SceneObject* owner = transform->gameObject();
    // The children are copied out before the first one is destroyed, since at-once destruction
    // while indexing could move child 1 to index 0 and skip it.
    const int count = owner->ChildCount();
    std::vector<pf::SceneObject*> children;
    for (int i = 0; i < count; ++i) children.push_back(owner->GetChild(i));
    for (pf::SceneObject* child : children) DestroyOrImmediate(child);
}

bool ObjectUtils::AssertRequiredObjects(const pf::Object* owner, const std::vector<Required>& required) {
    bool allValid = true;
    const std::string ownerName = owner ? owner->Name() : std::string();
    // No early exit: one call logs every invalid entry, not just the first.
    for (const Required& entry : required) {
        if (IsValid(entry.object)) continue;
        allValid = false;
        const std::string typeName = entry.typeName.empty() ? "Unknown" : entry.typeName;
        ZuLogger::LogError("Required object of type '" + typeName + "' is not valid for '" + ownerName + "'");
    }
    return allValid;
}

void ObjectUtils::ForEachDescendant(pf::SceneObject* object, const std::function<void(pf::SceneObject*)>& action,
                                    bool invokeOnSelf) {
    if (!object) return;
    if (invokeOnSelf && action) action(object);
    // The count is read again at each step, so an action that adds or removes siblings changes
    // which children are visited.
    for (int i = 0; i < object->ChildCount(); ++i) ForEachDescendant(object->GetChild(i), action, true);
}

} // namespace Kestrova
