/*
 * Copies live object trees and single components, and turns bad input into a logged error with a
 * null result. Tree copies go through InstantiateObject, which checks original and parent before
 * SceneObject::CloneTree builds the copy detached, remaps its references, places it and starts its
 * creation calls. The copies list that CloneTree fills pairs originals with their clones, which
 * lets InstantiateComponent find its counterpart. Templates share the checks but are made by
 * BuildTemplate, and CopyComponent attaches one clone to an existing object.
 */
#include "platform/engine/Instantiate.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace detail {

// Gives the free functions below one route to SceneObject's tree copy, copy attachment and
// destroying_ flag.
struct CloneAccess {
    static SceneObject* Clone(const SceneObject& original, SceneObject* parent,
                              const std::function<void(SceneObject&)>& place,
                              std::vector<std::pair<const Object*, Object*>>& copies) {
        return SceneObject::CloneTree(original, parent, place, copies);
    }
    static Component* Copy(SceneObject& target, const Component& source) {
        return SceneObject::AttachCopy(target, source);
    }
    static bool Destroying(const SceneObject& o) { return o.destroying_; }
};

} // namespace detail

namespace {

// Game code knows this refusal as a thrown ArgumentException; callers here
// get null and the error in the log instead, so one bad reference does not
// end the frame.
bool Refuse(const std::string& why) {
    // The false result lets a check log and fail in a single return statement.
    LogError("ArgumentException: " + why);
    return false;
}

bool CheckOriginal(const Object* original) {
    if (!original || original->IsDestroyed()) return Refuse("The Object you want to instantiate is null.");
    if (original->IsDying())
        return Refuse("The Object you want to instantiate ('" + original->Name() + "') is being destroyed.");
    return true;
}

bool CheckParent(const SceneObject* parent) {
    // No parent is valid: CloneTree then makes the copy a root of the active scene.
    if (!parent) return true;
    if (parent->IsDestroyed() || detail::CloneAccess::Destroying(*parent))
        return Refuse("Cannot instantiate under '" + parent->Name() + "': it is destroyed.");
    return true;
}

// Position and rotation come as a pair: with a position given, rotation is dereferenced unchecked.
// Without one the result is an empty function, which CloneTree skips, so the root keeps its cloned
// local placement. The lambda holds values, not the caller's pointers.
std::function<void(SceneObject&)> PlaceAt(const Vector3* position, const Quaternion* rotation) {
    if (!position) return {};
    Vector3 p = *position;
    Quaternion r = *rotation;
    return [p, r](SceneObject& root) { root.transform()->SetPositionAndRotation(p, r); };
}

SceneObject* InstantiateObject(const SceneObject* original, InstantiateParent parent, const Vector3* position,
                               const Quaternion* rotation, std::vector<std::pair<const Object*, Object*>>& copies) {
    if (!CheckOriginal(original) || !CheckParent(parent.object)) return nullptr;
    return detail::CloneAccess::Clone(*original, parent.object, PlaceAt(position, rotation), copies);
}

} // namespace

// A null Transform gives a null object, the same as asking for a root.
InstantiateParent::InstantiateParent(Transform* parent) : object(parent ? parent->gameObject() : nullptr) {}

std::string CloneName(std::string_view originalName) { return std::string(originalName) + "(Clone)"; }

SceneObject* Instantiate(const SceneObject* original, InstantiateParent parent) {
    std::vector<std::pair<const Object*, Object*>> copies;
    return InstantiateObject(original, parent, nullptr, nullptr, copies);
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, InstantiateParent parent) {
    std::vector<std::pair<const Object*, Object*>> copies;
    return InstantiateObject(original, parent, &position, &rotation, copies);
}

SceneObject* Instantiate(const Template* source, InstantiateParent parent) {
    if (!CheckOriginal(source) || !CheckParent(parent.object)) return nullptr;
    return BuildTemplate(source, parent.object);
}

Component* detail::InstantiateComponent(const Component* original, InstantiateParent parent, const Vector3* position,
                                        const Quaternion* rotation) {
    if (!CheckOriginal(original)) return nullptr;
    // The tree to copy is found through the owner, so a component without one has nothing to
    // clone.
    if (!original->gameObject()) {
        Refuse("The component you want to instantiate ('" + original->TypeName() + "') is not on an object.");
        return nullptr;
    }
    std::vector<std::pair<const Object*, Object*>> copies;
    SceneObject* root = InstantiateObject(original->gameObject(), parent, position, rotation, copies);
    if (!root) return nullptr;
    // The pairs come from a hash map in no particular order, hence the search by original. The
    // matching clone came from a component's CloneComponent, so the downcast holds. It may have
    // been destroyed by the creation calls even though the root survived, so validity is tested
    // before it is returned.
    for (const auto& [from, to] : copies)
        if (from == original) return IsValid(to) ? static_cast<Component*>(to) : nullptr;
    return nullptr;
}

Component* CopyComponent(const Component* source, SceneObject* target) {
    if (!source || source->IsDestroyed()) {
        LogError("CopyComponent: the component to copy is null");
        return nullptr;
    }
    // Tested after the source, because this message reads the source's type name.
    if (!target || target->IsDestroyed()) {
        LogError("CopyComponent: the object to copy " + source->TypeName() + " onto is null");
        return nullptr;
    }
    return detail::CloneAccess::Copy(*target, *source);
}

// --- the tree copy ---

SceneObject* SceneObject::CloneTree(const SceneObject& original, SceneObject* parent,
                                    const std::function<void(SceneObject&)>& place,
                                    std::vector<std::pair<const Object*, Object*>>& copies) {
    Engine& engine = Engine::Require();

    // 1. The whole copy, detached and without calls. Anything thrown here
    //    (a component that cannot clone) drops the partial copy unseen.
    std::unique_ptr<SceneObject> root;
    // These raw pointers stay good while ownership moves into root or children_, since moving a
    // unique_ptr does not move the object.
    std::vector<SceneObject*> order; // copies in pre-order
    std::unordered_map<const Object*, Object*> toCopy;
    struct Pending {
        const SceneObject* source;
        SceneObject* copyParent;
    };
    std::vector<Pending> stack{{&original, nullptr}};
    while (!stack.empty()) {
        // Taken by value, since the pop and the later pushes would invalidate a reference into the
        // stack.
        Pending next = stack.back();
        stack.pop_back();
        const SceneObject& src = *next.source;
        std::unique_ptr<SceneObject> copy(new SceneObject(src.Name(), src.transform_->CloneComponent()));
        toCopy.emplace(src.transform_, copy->transform_);
        copy->tag_ = src.tag_;
        copy->layer_ = src.layer_;
        copy->activeSelf_ = src.activeSelf_;
        // Off until placed, so the activity update below runs every call.
        copy->activeInHierarchy_ = false;
        for (const auto& c : src.components_) {
            // The Transform was already cloned for the constructor and entered in toCopy; cloning
            // it here would give the copy a second one.
            if (c.get() == src.transform_ || c->IsDying()) continue;
            std::unique_ptr<Component> k = c->CloneComponent();
            if (!k)
                throw InvalidOperationException(c->TypeName() + ".CloneComponent gave nothing while copying '" +
                                                src.Name() + "'");
            k->owner_ = copy.get();
            toCopy.emplace(c.get(), k.get());
            copy->components_.push_back(std::move(k));
        }
        SceneObject* raw = copy.get();
        toCopy.emplace(&src, raw);
        order.push_back(raw);
        if (next.copyParent) {
            raw->parent_ = next.copyParent;
            next.copyParent->children_.push_back(std::move(copy));
        } else {
            root = std::move(copy);
        }
        // Pushed last to first so that they pop first to last: children A, B, C are stacked C, B,
        // A, and A's whole subtree is copied before B. That keeps sibling order in children_ and
        // makes order pre-order.
        for (auto it = src.children_.rbegin(); it != src.children_.rend(); ++it)
            if (!(*it)->IsDying()) stack.push_back({it->get(), raw});
    }
    root->SetName(CloneName(original.Name()));

    // 2. References inside the original tree now name the copies.
    const std::function<Object*(Object*)> remap = [&toCopy](Object* object) -> Object* {
        // An object with no entry, null included, is returned unchanged.
        auto it = toCopy.find(object);
        return it == toCopy.end() ? object : it->second;
    };
    // A separate pass, because a root component may refer to a child whose copy did not exist
    // while the root was being cloned.
    for (SceneObject* o : order)
        for (auto& c : o->components_) c->RemapClonedReferences(remap);

    // 3. Into the hierarchy, placed, then the calls.
    Engine::CallScope scope(&engine);
    SceneObject* raw = root.get();
    // Creation calls may destroy the new root; this reference then yields null for the return.
    Ref<SceneObject> alive(raw);
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(root));
        ++parent->childrenVersion_;
    } else {
        raw->scene_ = engine.ActiveScene();
        raw->scene_->roots_.push_back(std::move(root));
    }
    // The copies' parents were set in place, not through SetParentObject.
    RectTransform::InvalidateRects();
    if (place) place(*raw);
    for (SceneObject* o : order)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) engine.RegisterBehaviour(b);
    // Filled before UpdateActivity, so the caller has the pairs whatever the creation calls do to
    // the tree.
    copies.reserve(toCopy.size());
    for (const auto& entry : toCopy) copies.push_back(entry);
    // Comes last, once references, placement and behaviour registration are complete, because game
    // code may run from here. A root counts as having an active parent.
    raw->UpdateActivity(parent ? parent->activeInHierarchy_ : true);
    return alive.Get();
}

Component* SceneObject::AttachCopy(SceneObject& target, const Component& source) {
    std::unique_ptr<Component> copy = source.CloneComponent();
    if (!copy) throw InvalidOperationException(source.TypeName() + ".CloneComponent gave nothing");
    // typeid on a reference to a polymorphic object gives the clone's dynamic type. It is read
    // before the move, as copy may be empty afterwards; the type_info itself lives until the
    // program ends.
    const Component& copied = *copy;
    const std::type_info& type = typeid(copied);
    return target.Attach(std::move(copy), type);
}

} // namespace pf
