#pragma once
// Components: what a scene object is made of.
//
// Component    — attached to one SceneObject for its whole life; no calls.
// Behaviour    — adds the enabled flag and the lifecycle calls the engine
//                makes (Awake ... OnGUI). Engine stand-ins (animators,
//                cameras, tweens) derive from it to be ticked.
// ScriptBehaviour (ScriptBehaviour.h) — game scripts: routines, delayed
//                calls by name, messages.
//
// Lifecycle, as the frame loop runs it (see Engine.h for the frame order):
// - Awake once, at the first moment the object is active in the hierarchy
//   (inside AddComponent/Instantiate when active, else inside the later
//   SetActive(true)), even when the component is disabled.
// - OnEnable each time the component becomes enabled and active in the
//   hierarchy; OnDisable each time it stops being so, and before OnDestroy.
// - On activation, per object parent first (depth-first pre-order), per
//   component in add order: Awake (first time) then OnEnable, before the
//   next component. Deactivation runs OnDisable in the same order.
// - Start once, at the next start pass after the first enable (never inside
//   the activating call); Update, LateUpdate and FixedUpdate only after
//   Start and while enabled and active.
// - Destroying runs OnDisable (if it was enabled) then OnDestroy (if it was
//   awoken) per component, subtree parent first.
// - An exception thrown by any lifecycle call is caught and logged with the
//   component's type; the frame goes on.
// - Overrides of lifecycle calls in base classes provided by kits call the
//   base first.
//
// The frame loop walks, for each of FixedUpdate, Update, LateUpdate and
// OnGUI, only the behaviours whose class overrides that call (Engine.h):
// a frame of thousands of behaviours that only Update must not pay for
// three walks that call empty functions. Which calls a class overrides is
// read from the class when it is first added by type, registered with the
// TypeRegistry, or named as a requirement (TickPhasesOf below); clones and
// additions by name look the record up by the dynamic type. A class never
// seen that way is walked in every phase, as a class that overrides all.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"

namespace pf {

class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    SceneObject* gameObject() const { return owner_; }
    Transform* transform() const;

    // A component's name is its object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // By registered short or full type name, or a base/interface name.
    Component* GetComponent(std::string_view typeName) const;

    // Builds an unattached copy of this component's own settings, for
    // Instantiate. The default copies through the copy constructor the type
    // registry recorded; types without one throw NotSupportedException.
    virtual std::unique_ptr<Component> CloneComponent() const;
    // After a whole tree was cloned: point references at objects inside the
    // source tree to their copies. `remap` returns its argument for objects
    // outside the tree.
    virtual void RemapClonedReferences(const std::function<Object*(Object*)>& remap);

    bool IsTransform() const { return isTransform_; }

protected:
    Component();
    // Copy for cloning: settings only, new identity, no owner.
    Component(const Component& other);
    // Called by derived component classes once they know they are one.
    void MarkTransform() { isTransform_ = true; }

    // Removing this component from its object, after the calls.
    void DestroyNow() override;

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* owner_ = nullptr;
    bool isTransform_ = false;
    bool tearingDown_ = false;
};

// The per-frame calls the engine walks behaviours for, as bits.
enum TickPhase : std::uint8_t {
    kTickFixedUpdate = 1u << 0,
    kTickUpdate = 1u << 1,
    kTickLateUpdate = 1u << 2,
    kTickOnGUI = 1u << 3,
    kTickAllPhases = kTickFixedUpdate | kTickUpdate | kTickLateUpdate | kTickOnGUI,
};
inline constexpr int kTickPhaseCount = 4;

class Behaviour;

namespace detail {
// Each holds only when `&T::Call` is Behaviour's own member: nothing
// between Behaviour and T declares the name. Any redeclaration (an
// override, a hiding overload, a private or protected override out of
// reach here, a second base with the same name) makes the expression
// another type or ill-formed, and counts as overriding: a needless walk
// costs time, a missed one loses calls.
template <class T>
concept KeepsBaseFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
template <class T>
concept KeepsBaseUpdate = std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
template <class T>
concept KeepsBaseLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
template <class T>
concept KeepsBaseOnGUI = std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>;

template <class T>
constexpr std::uint8_t TickPhasesOf() {
    return (KeepsBaseFixedUpdate<T> ? 0 : kTickFixedUpdate) | (KeepsBaseUpdate<T> ? 0 : kTickUpdate) |
           (KeepsBaseLateUpdate<T> ? 0 : kTickLateUpdate) | (KeepsBaseOnGUI<T> ? 0 : kTickOnGUI);
}

// The process-wide record of the calls each behaviour class overrides, by
// C++ type. Main thread only, like adding components.
void NoteTickPhases(const std::type_info& type, std::uint8_t phases);
// kTickAllPhases for a type never noted.
std::uint8_t TickPhasesFor(const std::type_info& type);

// Notes T once per process; nothing for non-behaviours.
template <class T>
void NoteTickPhasesOf() {
    if constexpr (std::is_base_of_v<Behaviour, T> && !std::is_abstract_v<T>) {
        static const bool noted = (NoteTickPhases(typeid(T), TickPhasesOf<T>()), true);
        (void)noted;
    }
}
} // namespace detail

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    // Runs OnEnable/OnDisable before returning when the object is active.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    bool IsAwake() const { return awoken_; }
    bool IsStarted() const { return started_; }

    // --- lifecycle calls, made by the engine ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnGUI() {}

    ~Behaviour() override;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

private:
    friend class SceneObject;
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
    bool destroyCalled_ = false;
    int engineSlot_ = -1; // index in the engine's list of all behaviours
    int phaseSlots_[kTickPhaseCount] = {-1, -1, -1, -1}; // index in each phase's list, or -1
};

// For RemapClonedReferences overrides: points a handle (or pointer) at the
// copy when it names something inside the cloned tree. A copy of another
// type than the field holds leaves the field as it was.
template <class T>
void RemapClonedRef(Ref<T>& ref, const std::function<Object*(Object*)>& remap) {
    if (T* current = ref.Get())
        if (auto* copy = dynamic_cast<T*>(remap(current)); copy && copy != current) ref = Ref<T>(copy);
}
template <class T>
void RemapClonedRef(T*& pointer, const std::function<Object*(Object*)>& remap) {
    if (pointer && !pointer->IsDestroyed())
        if (auto* copy = dynamic_cast<T*>(remap(pointer))) pointer = copy;
}

} // namespace pf

// The template members need the SceneObject definition.
#include "platform/engine/SceneObject.h"
