#pragma once
// The scene object: a named node of the scene tree that owns its
// Transform, its components and its children.
//
// - Roots belong to a Scene (Engine.h); a parent owns its children, in
//   sibling order (inactive children included).
// - ActiveSelf() is the own flag; ActiveInHierarchy() also needs every
//   ancestor active. SetActive runs the enable/disable calls of everything
//   whose effective activity changed before it returns (see Component.h).
// - Dying objects (Destroy called, end-of-frame pass pending) stay children
//   but every finder and walk here skips them, and GetComponent skips dying
//   components.
// - Child and component lists carry a version that changes on every change,
//   so walks elsewhere can see they were modified under them. Walks here
//   that run user code (activation, messages, destruction) iterate a
//   snapshot, so changes made by that code take effect after the walk.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/Object.h"

namespace pf {

class Component;
class Transform;
class Scene;
class TypeInfo;
namespace detail {
struct CloneAccess;
}

// Layer names by index, 0..31. Defaults: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the rest empty until set.
class LayerMask {
public:
    LayerMask() = delete;
    // -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer; ArgumentOutOfRangeException outside 0..31.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // Bits of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static void ResetNames();
};

class SceneObject : public Object {
public:
    // A new active root in the active scene, with a plain Transform.
    static SceneObject* Create(std::string name = "New Game Object");
    // The same, with a RectTransform in place of the plain one.
    static SceneObject* CreateUI(std::string name = "New Game Object");
    // With components added in order (each one's creation call runs inside).
    template <class... Ts>
    static SceneObject* CreateWith(std::string name);

    ~SceneObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    // ArgumentOutOfRangeException outside 0..31.
    void SetLayer(int layer);
    // The layer on this object and its whole subtree (dying ones included).
    void SetLayerRecursively(int layer);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // --- tree (also through Transform) ---
    SceneObject* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // ArgumentOutOfRangeException outside 0..ChildCount()-1.
    SceneObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Clamped to the valid range: an index past either end moves the object
    // to that end, and is not an error.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Null makes a root of the active scene. Refuses making an object its
    // own ancestor (ArgumentException). Placement is the Transform's job:
    // use Transform::SetParent to keep the world placement.
    void SetParentObject(SceneObject* parent);
    std::uint64_t ChildrenVersion() const { return childrenVersion_; }

    // --- components ---
    // Runs Awake (and OnEnable when active and enabled) before returning.
    // Returns null when the type allows one per object and one is there, or
    // when the new component was destroyed during its own creation call.
    // Components the type requires are added first.
    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    // By registered short or full name; null for an unknown name.
    Component* AddComponent(std::string_view typeName);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Self first, then the subtree in pre-order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each ancestor up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // By registered short or full name, or a registered base/interface name.
    Component* GetComponent(std::string_view typeName) const;
    // All components, dying ones included, in add order (Transform first).
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    std::uint64_t ComponentsVersion() const { return componentsVersion_; }

    // Visits live objects of the subtree (self first, pre-order); returning
    // false from `visit` stops the walk.
    void VisitSubtree(bool includeInactive, const std::function<bool(SceneObject*)>& visit) const;

    // --- messages ---
    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    void SendMessage(std::string_view method, SendMessageOptions options) { SendMessage(method, {}, options); }
    // This object and its active subtree.
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    // This object and its ancestors.
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    // --- finding across the loaded scenes ---
    // An active object by name; "a/b/c" walks a path from a root (a leading
    // "/" requires the first name to be a root). Null when none.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);

protected:
    void DestroyNow() override;

private:
    friend class Engine;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    friend class Scene;
    friend struct detail::CloneAccess;

    SceneObject(std::string name, bool rectTransform);
    // A new root of the active scene; Create and CreateUI differ only in the transform.
    static SceneObject* CreateRoot(std::string name, bool rectTransform);
    // With a ready transform (a clone's copy of the original's).
    SceneObject(std::string name, std::unique_ptr<Component> transform);
    // Cloning, in Instantiate.cpp. `place` runs once the copy is in the
    // hierarchy and before any call; `copies` receives original -> copy for
    // every object and component cloned.
    static SceneObject* CloneTree(const SceneObject& original, SceneObject* parent,
                                  const std::function<void(SceneObject&)>& place,
                                  std::vector<std::pair<const Object*, Object*>>& copies);
    static Component* AttachCopy(SceneObject& target, const Component& source);
    Component* Attach(std::unique_ptr<Component> component, const std::type_info& type);
    bool HasComponentOfExactType(const std::type_info& type) const;
    void UpdateActivity(bool parentActive);
    void RemoveComponent(Component* component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    void MarkSubtreeDying();
    void MarkSubtreeDestroyed(Engine* engine);
    void CollectSubtree(std::vector<Ref<SceneObject>>& out);
    SceneObject* RootObject();

    std::string tag_ = "Untagged";
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t childrenVersion_ = 0;
    std::uint64_t componentsVersion_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

// --- templates ---

template <class... Ts>
SceneObject* SceneObject::CreateWith(std::string name) {
    SceneObject* object = Create(std::move(name));
    (object->AddComponent<Ts>(), ...);
    return object;
}

template <class T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    detail::NoteTickPhasesOf<T>();
    Component* added = Attach(std::unique_ptr<Component>(new T()), typeid(T));
    return static_cast<T*>(added);
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->IsDying())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->IsDying())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](SceneObject* o) {
        found = o->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](SceneObject* o) {
        for (T* t : o->GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o->IsDying() || (!includeInactive && !o->activeInHierarchy_)) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return owner_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

} // namespace pf
