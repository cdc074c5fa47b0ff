#pragma once
// The base of components a scene holds one of: found, never created.
//
// - Instance() / instance() / inst(): the registered live component, else
//   the first active T in the loaded scenes (stored), else none.
// - Creation (Awake): an empty slot takes this component and runs _OnCreate;
//   a slot held by another live component is taken over by this one (the
//   newest wins) without _OnCreate; a slot already holding this one runs
//   _OnCreate.
// - A copy (Instantiate of a live one, say a tutorial's look-alike of a
//   panel) takes the slot only when it is empty: the scene's own component
//   stays the one found, and the copy runs no _OnCreate of its own.
// - Destruction (OnDestroy): only the registered component clears the slot
//   and runs _OnRemove; a displaced component changes nothing.
// Derived classes that override Awake or OnDestroy call these first.
#include "platform/engine/Finding.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

template <class T>
class ComponentInstance : public pf::ScriptBehaviour {
public:
    static T* Instance() {
        if (!_instance) _instance = pf::Ref<T>(pf::FindObjectOfType<T>());
        return _instance.Get();
    }
    static T* instance() { return Instance(); }
    static T* inst() { return Instance(); }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = pf::Ref<T>(self);
            _OnCreate();
        } else if (_instance.Raw() != self) {
            if (!isCopy_) _instance = pf::Ref<T>(self);
        } else {
            _OnCreate();
        }
    }

    void OnDestroy() override {
        if (_instance.Raw() == static_cast<T*>(this) && _instance.LifeOf() == Life()) {
            _instance.Reset();
            _OnRemove();
        }
    }

protected:
    ComponentInstance() = default;
    ComponentInstance(const ComponentInstance& other) : pf::ScriptBehaviour(other), isCopy_(true) {}

    virtual void _OnCreate() {}
    virtual void _OnRemove() {}

    inline static pf::Ref<T> _instance;

private:
    bool isCopy_ = false;
};
