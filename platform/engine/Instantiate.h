#pragma once
// Copies of live object trees (Instantiate in game code) and of single
// components.
//
// How a copy is made:
// - Every live (not dying) object of the original's subtree is copied with
//   its name, tag, layer, own active flag and sibling order; every live
//   component through its CloneComponent(), the Transform included, so the
//   local placement (scale too) is kept. Dying objects and components are
//   left out: they are on their way out of the original as well.
// - Then every copied component gets RemapClonedReferences: references to
//   objects or components inside the original tree (handler targets
//   included) are pointed at their copies; references outside stay.
// - The copy's root is named after the original plus "(Clone)" (a copy of
//   "A(Clone)" is "A(Clone)(Clone)"), as templates built by BuildTemplate are;
//   everything below keeps its name.
// - The root goes under `parent` with its local placement, or becomes a
//   root of the active scene. With a position and rotation those are set in
//   world space once it is placed.
// - Only then do calls run: for an active copy, Awake and OnEnable inside
//   Instantiate (parent first, pre-order, components in order), Start at the
//   next start pass. A copy whose own flag (or new parent) is inactive stays
//   inactive; its calls wait for its first activation.
//
// Decided:
// - A null, destroyed or dying original, or a destroyed parent, is an
//   error logged as an ArgumentException's text; nothing is made and null is
//   returned, so the frame goes on as it would once a thrown
//   ArgumentException was caught and logged.
// - A component that cannot clone itself (NotSupportedException from
//   CloneComponent) makes the whole call throw before anything is placed:
//   no half-copied tree is left behind.
// - A copy destroyed at once by its own Awake gives null.
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace pf {

class SceneObject;
class Template;
class Transform;

// Where a copy goes: an object, its Transform, or nowhere (a root).
struct InstantiateParent {
    InstantiateParent(std::nullptr_t = nullptr) {}
    InstantiateParent(SceneObject* parent) : object(parent) {}
    InstantiateParent(Transform* parent);
    SceneObject* object = nullptr;
};

// The name Instantiate and BuildTemplate give a copy's root.
std::string CloneName(std::string_view originalName);

SceneObject* Instantiate(const SceneObject* original, InstantiateParent parent = {});
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         InstantiateParent parent = {});
// A template goes through its builder (TemplateBuilder.h: BuildTemplate).
SceneObject* Instantiate(const Template* source, InstantiateParent parent = {});

namespace detail {
Component* InstantiateComponent(const Component* original, InstantiateParent parent, const Vector3* position,
                                const Quaternion* rotation);
}

// Copies the component's whole object tree and returns the copy's
// component that corresponds to `original`.
template <class T>
    requires std::derived_from<T, Component>
T* Instantiate(const T* original, InstantiateParent parent = {}) {
    return static_cast<T*>(detail::InstantiateComponent(original, parent, nullptr, nullptr));
}
template <class T>
    requires std::derived_from<T, Component>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, InstantiateParent parent = {}) {
    return static_cast<T*>(detail::InstantiateComponent(original, parent, &position, &rotation));
}

// Adds to `target` a new component of the source's type holding a copy of
// its settings (CloneComponent), with its creation calls run as by
// AddComponent. Null (logged) for a missing or destroyed source or target,
// or when the target refuses the type (one per object, a second Transform).
Component* CopyComponent(const Component* source, SceneObject* target);
template <class T>
    requires std::derived_from<T, Component>
T* CopyComponent(const T* source, SceneObject* target) {
    return static_cast<T*>(CopyComponent(static_cast<const Component*>(source), target));
}

} // namespace pf
