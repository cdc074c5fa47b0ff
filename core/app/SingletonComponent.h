#pragma once
// The base of managers that are components: found in the loaded scenes or
// created on first use, one registered instance per closed type.
//
// - Instance(): the registered live component; else the first active T in
//   the loaded scenes; else a new scene object named after the class (its
//   plain name, "GameDBLoader") carrying a new T. The new object is not
//   persistent: a class that must outlive the scene marks its object so in
//   OnCreateSingleton.
// - Creation (Awake): an empty slot takes this component and runs
//   OnCreateSingleton; a slot held by another live component destroys this
//   component only (its object stays) and runs no hook; a slot already
//   holding this component runs OnCreateSingleton.
// - Destruction (OnDestroy): only the registered component clears the slot
//   and runs OnRemoveSingleton.
// Slots are weak handles: a destroyed component reads as none. Derived
// classes that override Awake or OnDestroy call these first.
#include <typeinfo>

#include "platform/engine/Finding.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"

template <class T>
class SingletonComponent : public pf::ScriptBehaviour {
public:
    static T* Instance() {
        if (!instance) instance = pf::Ref<T>(pf::FindObjectOfType<T>());
        if (!instance) {
            pf::SceneObject* object = pf::SceneObject::Create(pf::ShortTypeName(typeid(T)));
            if (T* added = object->AddComponent<T>()) instance = pf::Ref<T>(added);
        }
        return instance.Get();
    }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = pf::Ref<T>(self);
            OnCreateSingleton();
        } else if (instance.Raw() != self) {
            pf::Destroy(static_cast<pf::Object*>(this));
        } else {
            OnCreateSingleton();
        }
    }

    void OnDestroy() override {
        if (instance.Raw() == static_cast<T*>(this) && instance.LifeOf() == Life()) {
            instance.Reset();
            OnRemoveSingleton();
        }
    }

protected:
    SingletonComponent() = default;
    SingletonComponent(const SingletonComponent& other) : pf::ScriptBehaviour(other) {}

    virtual void OnCreateSingleton() {}
    virtual void OnRemoveSingleton() {}

    inline static pf::Ref<T> instance;
};
