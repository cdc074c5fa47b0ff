/*
 * Builds and changes the tree of scene objects: each root is owned by its scene, each child by its
 * parent, and each object owns its components, starting with its transform. Activity, attachment
 * and destruction are worked out here, while the engine makes the calls on behaviours. Those calls
 * can come back and change the same tree, so loops that make them walk snapshots of Refs and test
 * each entry again before use. Destruction goes in steps: the subtree is marked dying, gets its
 * disable and destroy calls, is marked destroyed, and is then detached and buried. Messages and
 * searches walk the same tree and pass over dying or inactive objects.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace pf {

// --- layers ---

namespace {

// One table for the whole process, filled on the first call. The flag keeps later calls from
// undoing names set through SetLayerName. Slots without a built-in name, such as 3 and 6 to 31,
// hold empty strings.
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names;
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        names = {};
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
    return names;
}

// A call made during a loop may add or remove components, which would invalidate iterators into
// the live list. Callers loop over this copy and test each Ref, since an entry may be gone by its
// turn.
std::vector<Ref<Component>> SnapshotComponents(const SceneObject& object) {
    std::vector<Ref<Component>> out;
    out.reserve(object.Components().size());
    for (const auto& c : object.Components()) out.emplace_back(c.get());
    return out;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw ArgumentOutOfRangeException("A layer must be in the range 0..31, not " + std::to_string(layer));
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match slot 3,
    // the first unnamed one.
    if (name.empty()) return -1;
    auto& names = LayerNames();
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    CheckLayer(layer);
    return LayerNames()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    LayerNames()[layer] = std::move(name);
}

// Sets one bit per known name: "Default" (0) and "UI" (5) give 1 | 32 = 33. Unknown names add
// nothing, so a list with no known name gives 0. The unsigned 1u keeps the shift valid for layer
// 31.
std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

// Assigning an empty array first clears every custom name, so NameToLayer stops finding them.
void LayerMask::ResetNames() {
    auto& names = LayerNames();
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

// --- creation ---

SceneObject::SceneObject(std::string name, bool rectTransform) : Object(std::move(name)) {
    // The transform goes in before anything else, so it sits at components_[0]. Attach relies on
    // that slot when it swaps in a RectTransform.
    std::unique_ptr<Component> t(rectTransform ? new RectTransform() : new Transform());
    t->owner_ = this;
    transform_ = static_cast<Transform*>(t.get());
    components_.push_back(std::move(t));
}

SceneObject::SceneObject(std::string name, std::unique_ptr<Component> transform) : Object(std::move(name)) {
    auto* t = dynamic_cast<Transform*>(transform.get());
    // The cast also yields null for a null pointer, hence the "nothing" wording. Throwing before
    // the move leaves the component owned by the parameter, which frees it.
    if (!t) throw ArgumentException("A scene object needs a Transform, not " + (transform ? transform->TypeName() : std::string("nothing")));
    transform->owner_ = this;
    transform_ = t;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children first, then components in reverse add order, so nothing
    // outlives what it was attached to.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

// The active scene takes ownership through its roots_ list; the returned pointer does not own the
// object. Needs an engine with an active scene, whose scene_ link is set before the object joins
// the list.
SceneObject* SceneObject::CreateRoot(std::string name, bool rectTransform) {
    Engine& engine = Engine::Require();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), rectTransform));
    SceneObject* raw = object.get();
    raw->scene_ = engine.ActiveScene();
    raw->scene_->roots_.push_back(std::move(object));
    return raw;
}

SceneObject* SceneObject::Create(std::string name) { return CreateRoot(std::move(name), false); }
SceneObject* SceneObject::CreateUI(std::string name) { return CreateRoot(std::move(name), true); }

// Only a root carries scene_; SetParentObject clears it on an object that becomes a child. The
// walk to the root therefore finds the right scene even after an ancestor has moved to another
// one.
Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

SceneObject* SceneObject::RootObject() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Returns the list that holds the owning pointer to this object, so moving an entry out of it
// transfers ownership. An object without a parent must have a scene_ here.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// --- activity ---

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::CallScope scope(Engine::Current());
    // A root has no parent to switch it off, so it counts as having an active one.
    UpdateActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::UpdateActivity(bool parentActive) {
    // Effective activity needs both flags. Under an inactive parent, SetActive(true) gives false
    // && true = false, so nothing changes now; the object wakes when the parent does.
    const bool now = parentActive && activeSelf_;
    // Children depend on this object only through its effective state, so if that stays the same
    // the whole subtree can be left alone.
    if (now == activeInHierarchy_) return;
    // Stored before any behaviour is called, so a call that reads the state sees the new value,
    // and one that flips it back can be noticed by the loops below.
    activeInHierarchy_ = now;
    Engine* engine = Engine::Current();
    // On the way down, every component's routine epoch moves on before the first disable call, and
    // this happens even when there is no engine.
    if (!now)
        for (auto& c : components_) ++c->Life()->routineEpoch;
    if (engine) {
        std::vector<Ref<Component>> comps = SnapshotComponents(*this);
        for (const auto& ref : comps) {
            if (activeInHierarchy_ != now) return; // a call flipped us back; that call did the rest
            Component* c = ref.Get();
            // An earlier call in this loop may have destroyed this component or taken it off the
            // object.
            if (!c || c->owner_ != this) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                if (now) engine->ActivateBehaviour(b);
                else engine->DeactivateBehaviour(b);
            }
        }
    }
    // Taken after the component calls, so children those calls added are included. Each child is
    // checked again before its turn because a sibling's calls may have destroyed or reparented it.
    std::vector<Ref<SceneObject>> kids;
    kids.reserve(children_.size());
    for (auto& k : children_) kids.emplace_back(k.get());
    for (const auto& ref : kids) {
        if (activeInHierarchy_ != now) return;
        SceneObject* child = ref.Get();
        if (!child || child->parent_ != this || child->IsDying()) continue;
        child->UpdateActivity(activeInHierarchy_);
    }
}

void SceneObject::SetLayer(int layer) {
    CheckLayer(layer);
    layer_ = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    // Checked before the first write, so a bad layer throws with the whole subtree unchanged.
    // Inactive children are changed as well.
    CheckLayer(layer);
    layer_ = layer;
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

// --- tree ---

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw ArgumentOutOfRangeException("Child index " + std::to_string(index) + " is out of bounds for '" +
                                          Name() + "' with " + std::to_string(ChildCount()) + " children");
    return children_[static_cast<std::size_t>(index)].get();
}

// A linear search through the owning list, so the cost grows with the number of siblings. Gives 0
// if the object is not found there.
int SceneObject::GetSiblingIndex() const {
    auto& list = const_cast<SceneObject*>(this)->Siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = Siblings();
    int from = GetSiblingIndex();
    // Out-of-range requests go to the nearest end, so -5 means first and a huge index means last.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto moving = std::move(list[static_cast<std::size_t>(from)]);
    // The target counts positions after the removal, so it is the final index: moving A to 2 in A,
    // B, C, D leaves B, C, D, and inserting at 2 gives B, C, A, D.
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moving));
    if (parent_) ++parent_->childrenVersion_;
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

// Moves ownership from one list to the other, then brings activity in line with the new parent. A
// null parent makes the object a root of the scene it is already in.
void SceneObject::SetParentObject(SceneObject* parent) {
    if (parent == parent_ && (parent || scene_)) return;
    // Walks up from the new parent. Meeting this object on the way would mean a cycle, cut off
    // from any scene, so it throws before anything is changed.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this)
            throw ArgumentException("Cannot make '" + Name() + "' a child of itself or of its own descendant");
    // Must be read while the old parent link is in place, since a child finds its scene through
    // its root. Under a parent it becomes null, because only roots keep scene_.
    Scene* targetScene = parent ? nullptr : scene();
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Holds the object while it is in neither list; erasing the entry without this move would
    // delete the object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    if (parent_) ++parent_->childrenVersion_;
    parent_ = parent;
    scene_ = targetScene;
    RectTransform::InvalidateRects();
    if (parent) {
        parent->children_.push_back(std::move(self));
        ++parent->childrenVersion_;
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    Engine::CallScope scope(Engine::Current());
    // Runs after the links are set, since the calls it triggers may look at the tree. Putting an
    // active object under an inactive parent disables it here; if the effective state is the same,
    // no calls are made.
    UpdateActivity(parent ? parent->activeInHierarchy_ : true);
}

void SceneObject::VisitSubtree(bool includeInactive, const std::function<bool(SceneObject*)>& visit) const {
    // Iterative pre-order, so deep trees cannot exhaust the stack.
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        // Children are pushed further down, so skipping a node skips its whole subtree, even
        // children that would pass the test themselves.
        if (o->IsDying() || (!includeInactive && !o->activeInHierarchy_)) continue;
        // A false result ends the whole walk, not just this branch. The stack holds raw pointers,
        // so visit must not free objects still waiting on it.
        if (!visit(const_cast<SceneObject*>(o))) return;
        // Pushed in reverse because the stack pops the last entry first: for children A, B it
        // pushes B then A, and A is visited first.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
}

// Unlike VisitSubtree this keeps dying and inactive objects, because DestroyNow marks the subtree
// dying before collecting it and must still reach all of it.
void SceneObject::CollectSubtree(std::vector<Ref<SceneObject>>& out) {
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        out.emplace_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
}

// --- components ---

bool SceneObject::HasComponentOfExactType(const std::type_info& type) const {
    // Compares the dynamic type exactly, so a subclass does not count. Dying components are passed
    // over.
    for (const auto& c : components_)
        if (const Component& component = *c; !component.IsDying() && typeid(component) == type) return true;
    return false;
}

// Adds a component along with those it requires, and activates it if the object is active. Null
// means it was refused, or that it was destroyed by its own activation. A refused component is
// freed with the parameter that owns it.
Component* SceneObject::Attach(std::unique_ptr<Component> component, const std::type_info& type) {
    Engine* engine = Engine::Current();
    if (!component) return nullptr;
    if (IsDestroyed() || destroying_) {
        LogWarning("Cannot add " + component->TypeName() + " to '" + Name() + "': it is being destroyed");
        return nullptr;
    }
    if (auto* t = dynamic_cast<Transform*>(component.get())) {
        // Only the swap of a plain Transform for a RectTransform exists;
        // an object never has two transforms.
        if (!dynamic_cast<RectTransform*>(t) || dynamic_cast<RectTransform*>(transform_)) {
            LogWarning("Cannot add another " + component->TypeName() + " to '" + Name() + "'");
            return nullptr;
        }
        t->owner_ = this;
        // The new transform takes over the local pose, so the object stays where it was relative
        // to its parent.
        t->SetLocalPosition(transform_->LocalPosition());
        t->SetLocalRotation(transform_->LocalRotation());
        t->SetLocalScale(transform_->LocalScale());
        std::unique_ptr<Component> old = std::move(components_[0]);
        components_[0] = std::move(component);
        transform_ = t;
        ++componentsVersion_;
        // Marked destroyed before its owner link is cleared and it is buried, so holders of its
        // life record can tell it is no longer in use.
        static_cast<Object*>(old.get())->Life()->destroyed = true;
        old->owner_ = nullptr;
        if (engine) engine->Bury(std::move(old));
        return t;
    }
    // Null for an unregistered type; both the duplicate check and the requirements are then
    // skipped.
    const TypeInfo* info = TypeRegistry::Find(type);
    // "One per object" holds for the declaring class and all its subclasses.
    for (const TypeInfo* t = info; t; t = t->Base()) {
        // Passes over a class whose base also disallows multiples, so the test runs at the topmost
        // class of such a run. If B has the rule and D derives from B, adding D is tested against
        // B, and an existing B or any other subclass of it blocks it.
        if (!t->DisallowsMultiple() || (t->Base() && t->Base()->DisallowsMultiple())) continue;
        for (const auto& c : components_) {
            if (c->IsDying()) continue;
            const TypeInfo* other = TypeRegistry::FindFor(*c);
            const Component& component = *c;
            if (typeid(component) == t->CppType() || (other && other->IsA(t->FullName()))) {
                LogWarning("Can't add component '" + info->Name() + "' to '" + Name() +
                           "' because such a component is already added to the object");
                return nullptr;
            }
        }
    }
    Engine::CallScope scope(engine);
    // Attaching a required component can run calls that destroy this object. The life record is
    // taken first so that it can be asked before any member is read.
    auto selfLife = Life();
    if (info) {
        for (const TypeInfo::Requirement* req : info->Requirements()) {
            bool present = false;
            for (const auto& c : components_)
                if (!c->IsDying() && req->isSatisfiedBy(*c)) present = true;
            if (present) continue;
            if (!req->create) {
                LogError("Can't add " + info->Name() + " to '" + Name() + "': a component it requires cannot be created");
                return nullptr;
            }
            std::unique_ptr<Component> needed = req->create();
            const Component& neededComponent = *needed;
            const std::type_info& neededType = typeid(neededComponent);
            // Goes through the full Attach, so the requirement's own requirements are met too.
            // Required components are in the list, and already activated where that applies,
            // before the one that asked for them.
            Attach(std::move(needed), neededType);
            if (selfLife->destroyed || destroying_) return nullptr;
        }
    }
    component->owner_ = this;
    Component* raw = component.get();
    // Activation may destroy the new component, so its life record is taken beforehand and decides
    // whether the pointer may be returned.
    auto life = raw->Life();
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && engine) {
        engine->RegisterBehaviour(b);
        // On an inactive object the behaviour is just registered; UpdateActivity activates it once
        // the object becomes active.
        if (activeInHierarchy_) engine->ActivateBehaviour(b);
    }
    return life->destroyed ? nullptr : raw;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.CanCreate()) {
        LogError("Can't add " + type.Name() + " to '" + Name() + "': the type cannot be created by name");
        return nullptr;
    }
    return Attach(type.Create(), type.CppType());
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) {
        LogError("Can't add the component '" + std::string(typeName) + "' to '" + Name() + "': unknown type");
        return nullptr;
    }
    return AddComponent(*info);
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (c->IsDying()) continue;
        if (const TypeInfo* info = TypeRegistry::FindFor(*c)) {
            // Registered types also match by a base class name; unregistered ones match solely by
            // their own short name. The first match in list order wins.
            if (info->IsA(typeName)) return c.get();
        } else if (const Component& component = *c; ShortTypeName(typeid(component)) == typeName) {
            return c.get();
        }
    }
    return nullptr;
}

// Detaches and buries without making disable or destroy calls itself. A pointer that is not in the
// list, null included, is ignored. With no engine the component is freed on return.
void SceneObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    std::unique_ptr<Component> removed = std::move(*it);
    components_.erase(it);
    ++componentsVersion_;
    removed->owner_ = nullptr;
    if (Engine* engine = Engine::Current()) engine->Bury(std::move(removed));
}

// --- destruction ---

void SceneObject::MarkSubtreeDying() {
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Dying hides objects and components from lookups and messages, while destroyed stays
        // false so that their disable and destroy calls can still be made.
        o->Life()->dying = true;
        for (auto& c : o->components_) c->Life()->dying = true;
        for (auto& k : o->children_) stack.push_back(k.get());
    }
}

// Comes after the last call has been made, since DestroyNow skips anything already marked
// destroyed. Behaviours are unregistered here, before their memory is handed over.
void SceneObject::MarkSubtreeDestroyed(Engine* engine) {
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        LifeRecord& l = *o->Life();
        l.dying = l.destroyed = true;
        ++l.routineEpoch;
        for (auto& c : o->components_) {
            LifeRecord& cl = *c->Life();
            cl.dying = cl.destroyed = true;
            ++cl.routineEpoch;
            if (engine)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) engine->UnregisterBehaviour(b);
        }
        for (auto& k : o->children_) stack.push_back(k.get());
    }
}

void SceneObject::DestroyNow() {
    // Destroy calls may ask for the same object to be destroyed again; the flag turns that into a
    // no-op and also makes Attach refuse new components.
    if (destroying_ || IsDestroyed()) return;
    destroying_ = true;
    Engine* engine = Engine::Current();
    Engine::CallScope scope(engine);
    MarkSubtreeDying();
    // Calls may add objects or components to the dying subtree; rounds
    // repeat until a round makes no call, so late additions get theirs too.
    for (int round = 0; round < 8 && engine; ++round) {
        std::vector<Ref<SceneObject>> objects;
        CollectSubtree(objects);
        bool called = false;
        for (const auto& ref : objects) {
            SceneObject* o = ref.Raw();
            if (ref.LifeOf()->destroyed) continue;
            o->destroying_ = true;
            for (auto& c : o->components_) ++c->Life()->routineEpoch;
            std::vector<Ref<Component>> comps = SnapshotComponents(*o);
            for (const auto& cref : comps) {
                auto* b = dynamic_cast<Behaviour*>(cref.Raw());
                // Only behaviours that were enabled get a disable call, so those on inactive
                // objects are passed over.
                if (!b || cref.LifeOf()->destroyed || !b->enableCalled_) continue;
                called = true;
                engine->DeactivateBehaviour(b);
            }
        }
        // A second pass, so that within a round the whole subtree is disabled before the first
        // destroy call. Behaviours that never awoke get no destroy call, and destroyCalled_ keeps
        // later rounds from repeating one.
        for (const auto& ref : objects) {
            SceneObject* o = ref.Raw();
            if (ref.LifeOf()->destroyed) continue;
            std::vector<Ref<Component>> comps = SnapshotComponents(*o);
            for (const auto& cref : comps) {
                auto* b = dynamic_cast<Behaviour*>(cref.Raw());
                if (!b || cref.LifeOf()->destroyed || !b->awoken_ || b->destroyCalled_) continue;
                called = true;
                engine->CallOnDestroy(b);
            }
        }
        if (!called) break;
    }
    MarkSubtreeDestroyed(engine);
    // Detach and hand the memory to the engine; it is freed once no call is
    // on the stack (the caller may be one of the components just destroyed).
    auto& list = Siblings();
    // Looked up after the calls, because they may have moved the object or reordered its siblings.
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    if (parent_) ++parent_->childrenVersion_;
    if (engine) engine->Bury(std::move(self));
}

// --- messages ---

namespace {

void Deliver(SceneObject* object, std::string_view method, const MessageArg& arg, bool& received) {
    std::vector<Ref<Component>> comps = SnapshotComponents(*object);
    for (const auto& ref : comps) {
        Component* c = ref.Get();
        if (!c || c->IsDying() || c->gameObject() != object) continue;
        if (!FindNamedMethod(*c, method)) continue;
        // Set before the call, so a handler that throws still counts as a receiver. The exception
        // is logged and the remaining components still get the message.
        received = true;
        try {
            CallNamedMethod(*c, method, arg);
        } catch (const std::exception& e) {
            LogException(e, c->TypeName() + "." + std::string(method));
        }
    }
}

void ReportNoReceiver(std::string_view method, SendMessageOptions options, bool received) {
    if (!received && options == SendMessageOptions::RequireReceiver)
        LogError("SendMessage " + std::string(method) + " has no receiver!");
}

} // namespace

void SceneObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    bool received = false;
    Engine::CallScope scope(Engine::Current());
    // An inactive or dying object receives nothing, so RequireReceiver still logs an error for it.
    if (activeInHierarchy_ && !IsDying()) Deliver(this, method, arg, received);
    ReportNoReceiver(method, options, received);
}

void SceneObject::BroadcastMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    std::vector<Ref<SceneObject>> targets;
    // Recipients are fixed before the first handler runs, so objects created by a handler do not
    // get this message. Those destroyed or deactivated meanwhile are dropped by the check below.
    VisitSubtree(false, [&](SceneObject* o) {
        targets.emplace_back(o);
        return true;
    });
    bool received = false;
    Engine::CallScope scope(Engine::Current());
    for (const auto& ref : targets)
        if (SceneObject* o = ref.Get(); o && !o->IsDying() && o->activeInHierarchy_) Deliver(o, method, arg, received);
    ReportNoReceiver(method, options, received);
}

void SceneObject::SendMessageUpwards(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    std::vector<Ref<SceneObject>> targets;
    // Inactive ancestors are collected too and filtered at delivery, so an active parent still
    // gets a message sent from its inactive child.
    for (SceneObject* o = this; o; o = o->parent_) targets.emplace_back(o);
    bool received = false;
    Engine::CallScope scope(Engine::Current());
    for (const auto& ref : targets)
        if (SceneObject* o = ref.Get(); o && !o->IsDying() && o->activeInHierarchy_) Deliver(o, method, arg, received);
    ReportNoReceiver(method, options, received);
}

// --- finding ---

namespace {

// Empty parts are dropped, so "/A//B/" gives A and B, and "/" gives nothing. The parts are views
// into the argument, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Takes the first living child with the right name at each level and does not go back to try a
// later one of the same name. Inactive children are followed, so callers check the result. With no
// parts left, from itself is returned.
SceneObject* FollowPath(SceneObject* from, const std::vector<std::string_view>& parts, std::size_t first) {
    SceneObject* current = from;
    for (std::size_t i = first; i < parts.size() && current; ++i) {
        SceneObject* next = nullptr;
        for (int k = 0; k < current->ChildCount(); ++k) {
            SceneObject* child = current->GetChild(k);
            if (!child->IsDying() && child->Name() == parts[i]) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return current;
}

} // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    Engine* engine = Engine::Current();
    if (!engine || nameOrPath.empty()) return nullptr;
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    // A leading slash ties the first part to a root: "/Canvas/Panel" starts at roots named Canvas,
    // while "Canvas/Panel" starts at any active object of that name, at any depth.
    const bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    const auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    SceneObject* found = nullptr;
    for (Scene* scene : engine->LoadedScenes()) {
        for (SceneObject* root : scene->GetRootGameObjects()) {
            if (fromRoot) {
                if (root->Name() != parts[0]) continue;
                SceneObject* o = FollowPath(root, parts, 1);
                // An inactive or missing end does not stop the search; a later root of the same
                // name may still match.
                if (o && o->ActiveInHierarchy()) return o;
                continue;
            }
            root->VisitSubtree(false, [&](SceneObject* o) {
                if (o->Name() != parts[0]) return true;
                SceneObject* end = isPath ? FollowPath(o, parts, 1) : o;
                if (end && end->ActiveInHierarchy() && !end->IsDying()) {
                    found = end;
                    return false;
                }
                return true;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Finds active objects only, ordered by scene, then root, then parents before children.
// FindWithTag returns the first of these, so it pays for the full search.
std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    Engine* engine = Engine::Current();
    if (!engine) return out;
    for (Scene* scene : engine->LoadedScenes())
        for (SceneObject* root : scene->GetRootGameObjects())
            root->VisitSubtree(false, [&](SceneObject* o) {
                if (o->tag_ == tag) out.push_back(o);
                return true;
            });
    return out;
}

} // namespace pf
