#pragma once
// The static host of the story engine's services.
//
// Everything in the story mode reaches a service through GetService; nothing
// keeps services in globals of its own. RuntimeInitializer builds the
// services in their fixed order and hands them to InitializeAsync, which
// initialises them one after the other; Destroy (or the root object going
// away with its scene) tears every one down in the same order.
//
// Decided:
// - A service whose initialisation fails fails the start-up with its error,
//   and the engine then destroys itself (services in order, root object), so
//   a later start builds afresh instead of waiting on a start-up that will
//   never complete; a start-up waiting on the failed one gets the same error.
// - GetService before a start-up or after Destroy gives none and logs
//   nothing; with services held, a class nobody registered is logged once
//   per call by its full name ("Kestrova.ScriptPlayer").
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/lib/Event.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

class Engine {
public:
    Engine() = delete;

    // Raised each time a start-up has completed.
    static pf::Event<>& OnInitialized();

    // Set at initialisation, none after Destroy.
    static IEngineBehaviour* Behaviour();
    static pf::SceneObject* RootObject();
    static bool IsInitialized();
    static bool IsInitializing();
    // Changes with each start-up and each Destroy: work that waited across a
    // change knows the services it listed before may be gone.
    static unsigned Generation();
    static bool OverrideObjectsLayer();
    static int ObjectsLayer();
    // The configuration the running (or last) start-up was given.
    static const EngineConfiguration& Config();

    // Takes the services in initialisation order. A call while a start-up
    // runs waits for that one (and ignores its own arguments); a call after
    // it completed returns at once.
    static pf::Task<void> InitializeAsync(const EngineConfiguration& config, IEngineBehaviour* behaviour,
                                          std::vector<std::unique_ptr<IEngineService>> services);

    // The first service in order that is a T (class, base or interface) and
    // passes the predicate; none without a service list or a match (logged).
    template <class T>
    static T* GetService(const std::function<bool(T&)>& predicate = {}) {
        if (!HasServices()) return nullptr;
        for (IEngineService* service : Services()) {
            T* match = dynamic_cast<T*>(service);
            if (match && (!predicate || predicate(*match))) return match;
        }
        ReportMissingService(typeid(T));
        return nullptr;
    }

    // Every matching service in order; empty when none; never logs.
    template <class T>
    static std::vector<T*> GetAllServices(const std::function<bool(T&)>& predicate = {}) {
        std::vector<T*> all;
        for (IEngineService* service : Services()) {
            T* match = dynamic_cast<T*>(service);
            if (match && (!predicate || predicate(*match))) all.push_back(match);
        }
        return all;
    }

    // ResetService on every service in order; nothing without services.
    static void Reset();
    // Drops the start-up, destroys every service in order, then the root object.
    static void Destroy();

    // A new object under the root object ("KestrovaObject" when unnamed);
    // none, logged, before the engine has a behaviour.
    static pf::SceneObject* CreateObject(const std::string& name = {}, int layer = -1);
    // The same carrying components of the given types.
    template <class... Components>
    static pf::SceneObject* CreateObjectWith(const std::string& name = {}, int layer = -1) {
        pf::SceneObject* object = CreateObject(name, -1);
        if (!object) return nullptr;
        (object->AddComponent<Components>(), ...);
        ApplyLayer(*object, layer);
        return object;
    }
    // An object named after T's short class name (when unnamed) carrying a T.
    template <class T>
    static T* CreateObject(const std::string& name = {}, int layer = -1) {
        if (!Behaviour()) {
            ReportNotReady("Failed to create `" + name + "` object of type `" + pf::ShortTypeName(typeid(T)) + "`");
            return nullptr;
        }
        pf::SceneObject* object = MakeChild(name.empty() ? pf::ShortTypeName(typeid(T)) : name);
        T* component = object->AddComponent<T>();
        ApplyLayer(*object, layer);
        return component;
    }
    // A copy of the prototype (object or component) under the root object.
    template <class T>
    static T* Instantiate(const T* prototype, const std::string& name = {}, int layer = -1) {
        if (!Behaviour()) {
            ReportNotReady("Failed to instatiate `" + (name.empty() && prototype ? prototype->Name() : name) + "`");
            return nullptr;
        }
        T* copy = pf::Instantiate(prototype, pf::InstantiateParent(RootObject()));
        if (!copy) return nullptr;
        pf::SceneObject* object = ObjectOf(copy);
        if (!name.empty()) object->SetName(name);
        ApplyLayer(*object, layer);
        return copy;
    }

private:
    static bool HasServices();
    static const std::vector<IEngineService*>& Services();
    static void ReportMissingService(const std::type_info& type);
    static void ReportNotReady(const std::string& head);
    static pf::SceneObject* MakeChild(const std::string& name);
    static void ApplyLayer(pf::SceneObject& object, int layer);
    static pf::SceneObject* ObjectOf(pf::SceneObject* object) { return object; }
    static pf::SceneObject* ObjectOf(pf::Component* component);
};

} // namespace Kestrova
