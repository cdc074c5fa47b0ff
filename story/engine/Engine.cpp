/*
 * Holds the one engine state of the process and moves it between stopped, starting and running.
 * InitializeAsync takes ownership of the services, then awaits them one by one; Destroy can
 * interrupt it at any of those waits, and the generation number is how the suspended start-up
 * finds out. Lookups and object creation read the same state, so they follow the current engine
 * and not a particular instance. A failed start-up ends in Destroy, which leaves the state ready
 * for another start.
 */
#include "story/engine/Engine.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Box.h"
#include "platform/lib/Exceptions.h"

namespace Kestrova {

namespace {

struct EngineHostState {
    EngineConfiguration config;
    IEngineBehaviour* behaviour = nullptr;
    pf::EventToken destroyToken;
    // Separate from an empty list: an engine started with no services still holds a service list,
    // so a failed GetService is logged.
    bool hasServices = false;
    // Shared with a start-up waiting on one of them, so a Destroy meanwhile
    // never frees a service whose initialisation is still suspended.
    std::vector<std::shared_ptr<IEngineService>> owned;
    // Non-owning pointers in the same order as owned; both lists are filled and cleared together.
    std::vector<IEngineService*> services;
    // Carries the whole life cycle: empty means no engine, a pending task means starting, a
    // completed one means started.
    std::optional<pf::TaskCompletionSource<void>> initialization;
    // Bumped by each start-up and each Destroy: a start-up that finds it
    // changed after a wait knows the engine was torn down under it.
    unsigned generation = 0;
    bool destroying = false;
    pf::Event<> onInitialized;
};

EngineHostState& EngineHost() {
    static EngineHostState state;
    // The comma expression turns the hook registration into a static initialiser, so it happens
    // once, on first use of the state.
    static const bool hooked = (pf::Engine::AddStaticResetHook([] { Engine::Destroy(); }), true);
    (void)hooked;
    return state;
}

std::exception_ptr DestroyedDuringStart() {
    return std::make_exception_ptr(
        pf::OperationCanceledException("The engine was destroyed before its start-up completed."));
}

} // namespace

pf::Event<>& Engine::OnInitialized() { return EngineHost().onInitialized; }
IEngineBehaviour* Engine::Behaviour() { return EngineHost().behaviour; }
pf::SceneObject* Engine::RootObject() {
    return EngineHost().behaviour ? EngineHost().behaviour->GetRootObject() : nullptr;
}
bool Engine::IsInitialized() {
    return EngineHost().initialization && EngineHost().initialization->Task().IsCompleted();
}
bool Engine::IsInitializing() {
    return EngineHost().initialization && !EngineHost().initialization->Task().IsCompleted();
}
unsigned Engine::Generation() { return EngineHost().generation; }
bool Engine::OverrideObjectsLayer() { return EngineHost().config.OverrideObjectsLayer; }
int Engine::ObjectsLayer() { return EngineHost().config.ObjectsLayer; }
const EngineConfiguration& Engine::Config() { return EngineHost().config; }
bool Engine::HasServices() { return EngineHost().hasServices; }
const std::vector<IEngineService*>& Engine::Services() { return EngineHost().services; }

pf::Task<void> Engine::InitializeAsync(const EngineConfiguration& config, IEngineBehaviour* behaviour,
                                       std::vector<std::unique_ptr<IEngineService>> services) {
    EngineHostState& host = EngineHost();
    if (IsInitialized()) co_return;
    if (IsInitializing()) {
        // Held in a local because Destroy empties host.initialization during the wait. If the
        // start-up fails, the co_await throws its error here as well.
        pf::Task<void> running = host.initialization->Task();
        co_await running;
        co_return;
    }
    host.config = config;
    // This local and the host's copy stand for the same start-up. The local one remains usable for
    // settling it after Destroy has reset the host's.
    pf::TaskCompletionSource<void> initialization;
    host.initialization = initialization;
    const unsigned generation = ++host.generation;
    host.behaviour = behaviour;
    if (behaviour) host.destroyToken = behaviour->OnBehaviourDestroy.Add([] { Engine::Destroy(); });
    host.owned.clear();
    host.services.clear();
    for (auto& service : services) {
        // The raw pointer has to be taken before the move below, which leaves the unique_ptr null.
        host.services.push_back(service.get());
        host.owned.emplace_back(std::move(service));
    }
    host.hasServices = true;

    std::exception_ptr failure;
    for (std::size_t i = 0;; ++i) {
        // Checked before the size, and once more after the last service. Destroy empties
        // host.owned, so testing the size first would take a torn-down engine for a finished
        // start-up. With three services, the pass with i = 3 catches a Destroy that came during
        // the third wait.
        if (host.generation != generation) {
            failure = DestroyedDuringStart();
            break;
        }
        if (i >= host.owned.size()) break;
        const std::shared_ptr<IEngineService> service = host.owned[i];
        try {
            co_await service->InitializeServiceAsync();
        } catch (...) {
            failure = std::current_exception();
            break;
        }
    }
    if (failure) {
        // Set before Destroy, whose own TrySetException then comes too late, so waiters get the
        // real error and not the cancellation.
        initialization.TrySetException(failure);
        // With a changed generation the engine is already torn down, and another start-up may own
        // the host by now; destroying here would take that one down.
        if (host.generation == generation) Destroy();
        std::rethrow_exception(failure);
    }
    // Completed before the event, so handlers of OnInitialized already see IsInitialized() as
    // true.
    initialization.TrySetResult();
    host.onInitialized.Raise();
}

void Engine::Reset() {
    EngineHostState& host = EngineHost();
    if (!host.hasServices) return;
    const std::vector<IEngineService*> services = host.services;
    for (IEngineService* service : services) service->ResetService();
}

void Engine::Destroy() {
    EngineHostState& host = EngineHost();
    // Tearing down services or the root object can lead back here; the nested call leaves the work
    // to the outer one.
    if (host.destroying) return;
    host.destroying = true;
    // Wakes no one by itself: a start-up that began as generation 1 finds 2 after its current wait
    // and gives up.
    ++host.generation;
    if (host.initialization) {
        // Whoever waits on a start-up that will now never finish learns so.
        host.initialization->TrySetException(DestroyedDuringStart());
        // With this empty, both IsInitialized and IsInitializing are false, so the next
        // InitializeAsync builds anew. On a start-up that had completed, the exception above
        // changes nothing.
        host.initialization.reset();
    }
    if (host.hasServices) {
        // One service failing to tear down must not keep the others, or the
        // root object, alive.
        const std::vector<IEngineService*> services = host.services;
        for (IEngineService* service : services) {
            try {
                service->DestroyService();
            } catch (const std::exception& error) {
                ZuLogger::LogException(error);
            }
        }
    }
    host.hasServices = false;
    host.services.clear();
    // Keeps the service objects alive until the behaviour has been told to destroy itself, though
    // lookups already find none. A service still being initialised lives on through the start-up's
    // own shared_ptr.
    std::vector<std::shared_ptr<IEngineService>> dropped = std::move(host.owned);
    host.owned.clear();
    if (IEngineBehaviour* behaviour = host.behaviour) {
        // Unhooked first, so the root object's death does not call Destroy again through this
        // subscription.
        behaviour->OnBehaviourDestroy.Remove(host.destroyToken);
        host.destroyToken = {};
        host.behaviour = nullptr;
        behaviour->Destroy();
    }
    dropped.clear();
    host.destroying = false;
}

void Engine::ReportMissingService(const std::type_info& type) {
    // .NET's full name of the type: namespaces joined by dots.
    ZuLogger::LogError("Failed to resolve service of type '" + pf::detail::RuntimeTypeName(type) +
                       "': service not found.");
}

void Engine::ReportNotReady(const std::string& head) {
    ZuLogger::LogError(head +
                       ": engine is not ready. Make sure you're not using this inside an engine service constructor "
                       "(use InitializeServiceAsync() instead).");
}

// Needs a behaviour, which it uses unchecked; the callers test Behaviour() first.
pf::SceneObject* Engine::MakeChild(const std::string& name) {
    pf::SceneObject* object = pf::SceneObject::Create(name);
    EngineHost().behaviour->AddChildObject(object);
    return object;
}

pf::SceneObject* Engine::CreateObject(const std::string& name, int layer) {
    if (!Behaviour()) {
        ReportNotReady("Failed to create `" + name + "` object");
        return nullptr;
    }
    pf::SceneObject* object = MakeChild(name.empty() ? "KestrovaObject" : name);
    ApplyLayer(*object, layer);
    return object;
}

// An explicit layer wins, then the configured one, otherwise the object keeps its own. With the
// override on and ObjectsLayer 8, layer 5 gives 5 and the default -1 gives 8. It acts on the whole
// hierarchy, so callers apply it once components or copies are in place.
void Engine::ApplyLayer(pf::SceneObject& object, int layer) {
    if (layer >= 0) {
        object.SetLayerRecursively(layer);
    } else if (OverrideObjectsLayer()) {
        object.SetLayerRecursively(ObjectsLayer());
    }
}

pf::SceneObject* Engine::ObjectOf(pf::Component* component) { return component->gameObject(); }

} // namespace Kestrova
