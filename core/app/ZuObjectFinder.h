#pragma once
// The finders with which screens and managers reach the parts of their scene
// objects by name: a child by name or path, the component on a named child,
// the components of a type below an object, and attaching, adding and
// copying components.
//
// - Children are visited in the engine's child order, depth first (an
//   object before its children, children before the next sibling); inactive
//   ones are visited, dying ones skipped. Names compare exactly.
// - The slot forms take the caller's field as a cache: a slot that holds a
//   live component is returned unchanged, whatever is asked; otherwise the
//   search stores what it found in the slot (none included).
// - Nothing raises for a missing object or component: each miss is logged
//   at error level (unless the form says otherwise) and gives none.
//
// Decided: CopyComponent copies what the component's own clone copies
// (pf::Component::CloneComponent, the class's settings); C++ has no
// reflection over public fields, and every component type of the engine
// gives its settings that way.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

class ZuObjectFinder {
public:
    ZuObjectFinder() = delete;

    // The first object named so among the parent and its descendants; an
    // absent parent is logged.
    static pf::SceneObject* FindChild(pf::SceneObject* parent, std::string_view childName);
    // The object at the relative path below the parent ("a/b"; a plain name
    // finds a direct child only); a miss logs "Failed to find child from ".
    static pf::SceneObject* FindChild(pf::Transform* parent, std::string_view path);
    // Appends every object named so, the object itself included.
    static void FindChilds(pf::SceneObject* object, std::string_view name, std::vector<pf::SceneObject*>& list);

    // T of the active scene object of that name (a name with "/" is a path).
    template <class T>
    static T* FindComponent(std::string_view name, pf::Ref<T>& slot, bool add) {
        if (slot) return slot.Get();
        pf::SceneObject* target = pf::SceneObject::Find(name);
        if (!target) {
            LogNotFoundObject(name);
            return nullptr;
        }
        return Fill(target, slot, add, name, true);
    }
    // T of the named descendant (FindChild); a missing descendant logs nothing
    // more than FindChild does.
    template <class T>
    static T* FindComponent(pf::SceneObject* parent, std::string_view name, pf::Ref<T>& slot, bool add) {
        if (slot) return slot.Get();
        pf::SceneObject* target = FindChild(parent, name);
        if (!target) return nullptr;
        return Fill(target, slot, add, name, true);
    }
    // The same without a slot.
    template <class T>
    static T* FindComponent(pf::SceneObject* parent, std::string_view name, bool add) {
        pf::Ref<T> slot;
        pf::SceneObject* target = FindChild(parent, name);
        if (!target) return nullptr;
        return Fill(target, slot, add, name, true);
    }
    // T of that object.
    template <class T>
    static T* FindComponent(pf::SceneObject* object, pf::Ref<T>& slot, bool add) {
        if (slot) return slot.Get();
        if (!object) {
            LogNoObjectGiven();
            return nullptr;
        }
        return Fill(object, slot, add, {}, false);
    }
    // T of the object at the relative path.
    template <class T>
    static T* FindComponent(pf::Transform* parent, std::string_view path) {
        pf::SceneObject* target = FindChild(parent, path);
        if (!target) return nullptr;
        T* found = target->GetComponent<T>();
        if (!found) LogNoComponentOn(target->Name());
        return found;
    }

    // The first T among the descendants, deepest first within the first
    // branch that has one: the parent's own T is not examined, the slot is
    // not consulted first (it is overwritten on the way and holds none when
    // nothing is found), and nothing is ever added whatever the flag says.
    template <class T>
    static T* FindComponentInChild(pf::SceneObject* parent, pf::Ref<T>& slot, bool add) {
        if (!parent) {
            LogNoObjectGiven();
            return nullptr;
        }
        for (pf::SceneObject* child : LiveChildren(parent)) {
            slot = pf::Ref<T>(child->GetComponent<T>());
            if (!slot) FindComponentInChild(child, slot, add);
            if (slot) return slot.Get();
        }
        return nullptr;
    }
    // Appends the parent's own T, then on every branch below it the nearest
    // T: a T below another collected one is not collected. Returns the list.
    template <class T>
    static std::vector<T*>& FindComponentsInchild(pf::SceneObject* parent, std::vector<T*>& list) {
        if (!parent) return list;
        if (T* own = parent->GetComponent<T>()) list.push_back(own);
        CollectNearest(parent, list);
        return list;
    }

    // A new T on the object, which is then set active or inactive by the flag.
    template <class T>
    static T* AddComponent(pf::SceneObject* object, bool active) {
        T* added = object ? object->AddComponent<T>() : nullptr;
        if (!added) {
            LogAddFailed(object ? object->Name() : std::string());
            return nullptr;
        }
        object->SetActive(active);
        return added;
    }
    // A new component of the source's exact type on the destination, holding
    // the source's settings; none when it is not a T.
    template <class T>
    static T* CopyComponent(const pf::Component* source, pf::SceneObject* destination) {
        return dynamic_cast<T*>(pf::CopyComponent(source, destination));
    }
    // Re-parents the child under the active object of that name, at world
    // position zero and local scale one; an unknown parent changes nothing.
    static void Attach(std::string_view parentName, pf::SceneObject* child);

private:
    template <class T>
    static T* Fill(pf::SceneObject* target, pf::Ref<T>& slot, bool add, std::string_view name, bool named) {
        slot = pf::Ref<T>(target->GetComponent<T>());
        if constexpr (std::is_base_of_v<pf::Component, T>)
            if (!slot && add) slot = pf::Ref<T>(target->AddComponent<T>());
        if (!slot) {
            LogNoComponent(name, named);
            return nullptr;
        }
        return slot.Get();
    }
    template <class T>
    static void CollectNearest(pf::SceneObject* object, std::vector<T*>& list) {
        for (pf::SceneObject* child : LiveChildren(object)) {
            if (T* found = child->GetComponent<T>()) list.push_back(found);
            else CollectNearest(child, list);
        }
    }
    // The children in order, dying ones left out.
    static std::vector<pf::SceneObject*> LiveChildren(pf::SceneObject* object);

    static void LogNotFoundObject(std::string_view name);
    static void LogNoObjectGiven();
    static void LogNoComponent(std::string_view name, bool named);
    static void LogNoComponentOn(const std::string& objectName);
    static void LogAddFailed(const std::string& objectName);
};
