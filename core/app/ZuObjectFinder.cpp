/*
 * Searches scene objects by name or path and re-parents them, with the log lines shared by the
 * header's templates. The recursive searches and those templates step down through LiveChildren,
 * which decides what counts as a child. Returned pointers are plain and carry no ownership.
 */
#include "core/app/ZuObjectFinder.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Vector.h"

pf::SceneObject* ZuObjectFinder::FindChild(pf::SceneObject* parent, std::string_view childName) {
    if (!pf::IsValid(parent)) {
        ZuLogger::LogError("[ZuObjectFinder.FindChild] the parent object is missing; child : " +
                           std::string(childName));
        return nullptr;
    }
    // The object itself is tested first, then each branch to its full depth. If the root's
    // children are A, holding an X, and then another X, the X under A is returned.
    if (parent->Name() == childName) return parent;
    for (pf::SceneObject* child : LiveChildren(parent))
        if (pf::SceneObject* found = FindChild(child, childName)) return found;
    return nullptr;
}

pf::SceneObject* ZuObjectFinder::FindChild(pf::Transform* parent, std::string_view path) {
    pf::Transform* found = parent ? parent->Find(path) : nullptr;
    if (!found) {
        ZuLogger::LogError("Failed to find child from " + std::string(path));
        return nullptr;
    }
    return found->gameObject();
}

// Appends without clearing the list, and goes on below a match, so nested objects of the same name
// are collected too.
void ZuObjectFinder::FindChilds(pf::SceneObject* object, std::string_view name, std::vector<pf::SceneObject*>& list) {
    if (!pf::IsValid(object)) return;
    if (object->Name() == name) list.push_back(object);
    for (pf::SceneObject* child : LiveChildren(object)) FindChilds(child, name, list);
}

void ZuObjectFinder::Attach(std::string_view parentName, pf::SceneObject* child) {
    pf::SceneObject* parent = pf::SceneObject::Find(parentName);
    if (!parent) {
        LogNotFoundObject(parentName);
        return;
    }
    if (!pf::IsValid(child)) return;
    // Re-parenting comes first: the local scale is relative to the new parent, and whatever
    // position the move leaves is then overwritten.
    child->transform()->SetParent(parent->transform(), true);
    child->transform()->SetPosition(pf::Vector3{0.0f, 0.0f, 0.0f});
    child->transform()->SetLocalScale(pf::Vector3{1.0f, 1.0f, 1.0f});
}

// Returns a separate list, so callers walk a fixed set of pointers while they recurse. Null and
// dying children are left out, which makes the reserved size an upper bound.
std::vector<pf::SceneObject*> ZuObjectFinder::LiveChildren(pf::SceneObject* object) {
    std::vector<pf::SceneObject*> children;
    children.reserve(static_cast<std::size_t>(object->ChildCount()));
    for (int i = 0; i < object->ChildCount(); ++i)
        if (pf::SceneObject* child = object->GetChild(i); child && !child->IsDying()) children.push_back(child);
    return children;
}

void ZuObjectFinder::LogNotFoundObject(std::string_view name) {
    ZuLogger::LogError("[ZuObjectFinder] Not found object : " + std::string(name));
}

void ZuObjectFinder::LogNoObjectGiven() { ZuLogger::LogError("[ZuObjectFinder] no object was given"); }

// The flag tells whether the search went by name; without one the line leaves the name out.
void ZuObjectFinder::LogNoComponent(std::string_view name, bool named) {
    if (named) ZuLogger::LogError("Not found Component of " + std::string(name));
    else ZuLogger::LogError("Not found Component");
}

void ZuObjectFinder::LogNoComponentOn(const std::string& objectName) {
    ZuLogger::LogError("Failed to retrieve component from " + objectName);
}

void ZuObjectFinder::LogAddFailed(const std::string& objectName) {
    ZuLogger::LogError("Failed AddComponent (" + objectName + ")");
}
