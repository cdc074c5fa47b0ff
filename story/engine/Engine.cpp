#include "story/engine/Engine.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Box.h"
#include "platform/lib/Exceptions.h"

namespace Kestrova {

namespace {

struct HostState {
    EngineConfiguration config;
    IEngineBehaviour* behaviour = nullptr;
    pf::EventToken destroyToken;
    bool hasServices = false;
    std::vector<std::unique_ptr<IEngineService>> owned;
    std::vector<IEngineService*> services;
    std::optional<pf::TaskCompletionSource<void>> initialization;
    // Bumped by each start-up and each Destroy: a start-up that finds it
    // changed after a wait knows the engine was torn down under it.
    unsigned generation = 0;
    bool destroying = false;
    pf::Event<> onInitialized;
};

HostState& Host() {
    static HostState state;
    static const bool hooked = (pf::Engine::AddStaticResetHook([] { Engine::Destroy(); }), true);
    (void)hooked;
    return state;
}

std::exception_ptr DestroyedDuringStart() {
    return std::make_exception_ptr(pf::OperationCanceledException("The engine was destroyed before its start-up completed."));
}

} // namespace

pf::Event<>& Engine::OnInitialized() { return Host().onInitialized; }
IEngineBehaviour* Engine::Behaviour() { return Host().behaviour; }
pf::SceneObject* Engine::RootObject() { return Host().behaviour ? Host().behaviour->GetRootObject() : nullptr; }
bool Engine::IsInitialized() { return Host().initialization && Host().initialization->Task().IsCompleted(); }
bool Engine::IsInitializing() { return Host().initialization && !Host().initialization->Task().IsCompleted(); }
bool Engine::OverrideObjectsLayer() { return Host().config.OverrideObjectsLayer; }
int Engine::ObjectsLayer() { return Host().config.ObjectsLayer; }
const EngineConfiguration& Engine::Config() { return Host().config; }
bool Engine::HasServices() { return Host().hasServices; }
const std::vector<IEngineService*>& Engine::Services() { return Host().services; }

pf::Task<void> Engine::InitializeAsync(const EngineConfiguration& config, IEngineBehaviour* behaviour,
                                       std::vector<std::unique_ptr<IEngineService>> services) {
    HostState& host = Host();
    if (IsInitialized()) co_return;
    if (IsInitializing()) {
        pf::Task<void> running = host.initialization->Task();
        co_await running;
        co_return;
    }
    host.config = config;
    pf::TaskCompletionSource<void> initialization;
    host.initialization = initialization;
    const unsigned generation = ++host.generation;
    host.behaviour = behaviour;
    if (behaviour) host.destroyToken = behaviour->OnBehaviourDestroy.Add([] { Engine::Destroy(); });
    host.owned = std::move(services);
    host.services.clear();
    for (const auto& service : host.owned) host.services.push_back(service.get());
    host.hasServices = true;

    std::exception_ptr failure;
    for (std::size_t i = 0;; ++i) {
        if (host.generation != generation) {
            failure = DestroyedDuringStart();
            break;
        }
        if (i >= host.services.size()) break;
        try {
            co_await host.services[i]->InitializeServiceAsync();
        } catch (...) {
            failure = std::current_exception();
            break;
        }
    }
    if (failure) {
        initialization.TrySetException(failure);
        if (host.generation == generation) Destroy();
        std::rethrow_exception(failure);
    }
    initialization.TrySetResult();
    host.onInitialized.Raise();
}

void Engine::Reset() {
    HostState& host = Host();
    if (!host.hasServices) return;
    const std::vector<IEngineService*> services = host.services;
    for (IEngineService* service : services) service->ResetService();
}

void Engine::Destroy() {
    HostState& host = Host();
    if (host.destroying) return;
    host.destroying = true;
    ++host.generation;
    if (host.initialization) {
        // Whoever waits on a start-up that will now never finish learns so.
        host.initialization->TrySetException(DestroyedDuringStart());
        host.initialization.reset();
    }
    try {
        if (host.hasServices) {
            const std::vector<IEngineService*> services = host.services;
            for (IEngineService* service : services) service->DestroyService();
        }
    } catch (...) {
        host.hasServices = false;
        host.services.clear();
        host.owned.clear();
        host.destroying = false;
        throw;
    }
    host.hasServices = false;
    host.services.clear();
    std::vector<std::unique_ptr<IEngineService>> dropped = std::move(host.owned);
    host.owned.clear();
    if (IEngineBehaviour* behaviour = host.behaviour) {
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
    ZuLogger::LogError("Failed to resolve service of type '" + pf::detail::RuntimeTypeName(type) + "': service not found.");
}

void Engine::ReportNotReady(const std::string& head) {
    ZuLogger::LogError(head +
                       ": engine is not ready. Make sure you're not using this inside an engine service constructor "
                       "(use InitializeServiceAsync() instead).");
}

pf::SceneObject* Engine::MakeChild(const std::string& name) {
    pf::SceneObject* object = pf::SceneObject::Create(name);
    Host().behaviour->AddChildObject(object);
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

void Engine::ApplyLayer(pf::SceneObject& object, int layer) {
    if (layer >= 0) {
        object.SetLayerRecursively(layer);
    } else if (OverrideObjectsLayer()) {
        object.SetLayerRecursively(ObjectsLayer());
    }
}

pf::SceneObject* Engine::ObjectOf(pf::Component* component) { return component->gameObject(); }

} // namespace Kestrova
