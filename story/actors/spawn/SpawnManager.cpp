/*
 * Spawns objects from project templates, one per path, and removes, saves and restores them. A
 * spawn loads and holds the template, builds an instance under the engine root, records it, then
 * passes parameters and waits for the object to appear; removal waits for it to disappear, then
 * drops record, instance and hold. Templates are shared through holders and unloaded when the last
 * one lets go. The loader exists only after service initialization, and until then spawning yields
 * nothing.
 */
#include "story/actors/spawn/SpawnManager.h"

#include <algorithm>
#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/engine/TemplateBuilder.h"
#include "story/engine/Engine.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

namespace {

// Static, so the list is shared by all managers in the process.
std::vector<std::string>& RestorablePrefixes() {
    static std::vector<std::string> prefixes{SpawnManager::EffectsPathPrefix};
    return prefixes;
}

template <class T>
T* FirstImplementer(pf::SceneObject* object) {
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

} // namespace

SpawnManager::SpawnManager(ResourceProviderManager& providers) : providers_(providers) {}

SpawnManager::~SpawnManager() { *alive_ = false; }

pf::Task<void> SpawnManager::InitializeServiceAsync() {
    // Paths are the project's resource paths as they are: no prefix.
    loader_ = std::make_unique<ResourceLoader<pf::Template>>(providers_.GetProviderList({ResourceProviderType::Project}));
    co_return;
}

void SpawnManager::ResetService() { DestroyAllSpawnedObjects(); }

// Clearing the flag makes a spawn still waiting on its load give up when it resumes, without
// touching this manager.
void SpawnManager::DestroyService() {
    DestroyAllSpawnedObjects();
    *alive_ = false;
}

// ---- spawning ----

pf::Task<std::optional<SpawnedObject>> SpawnManager::SpawnAsync(std::string path,
                                                                std::optional<SpawnParameters> parameters) {
    // loadingPaths_ covers the time between a request and its entry in spawnedObjects_. Two calls
    // for one path in that gap would otherwise both build an instance; here the second returns
    // empty.
    if (IsObjectSpawned(path) || std::find(loadingPaths_.begin(), loadingPaths_.end(), path) != loadingPaths_.end()) {
        ZuLogger::LogWarning("Object `" + path + "` is already spawned and can't be spawned again before it's destroyed.");
        co_return std::nullopt;
    }
    if (!loader_) co_return std::nullopt;
    const std::shared_ptr<bool> alive = alive_;
    loadingPaths_.push_back(path);
    TypedResource<pf::Template> resource = co_await loader_->LoadAsync(path);
    if (!*alive) co_return std::nullopt;
    // Removed before the result is examined, so a path whose resource proved invalid can be
    // requested again.
    std::erase(loadingPaths_, path);
    if (!resource.IsValid() || !resource.Object()) {
        ZuLogger::LogWarning("Failed to spawn '" + path + "': resource is not valid.");
        co_return std::nullopt;
    }
    resource->Hold(std::shared_ptr<const void>(holder_));
    pf::SceneObject* root = Engine::RootObject();
    if (!root) co_return std::nullopt;
    pf::SceneObject* instance = pf::BuildTemplate(resource.Object(), root);
    instance->SetName(path);
    if (Engine::OverrideObjectsLayer()) instance->SetLayerRecursively(Engine::ObjectsLayer());
    SpawnedObject spawned{pf::Ref<pf::SceneObject>(instance), SpawnedObjectState{path, parameters}};
    // Recorded before the awaited step, so the object counts as spawned, and can be destroyed by
    // path, while it is still appearing.
    spawnedObjects_.push_back(spawned);
    try {
        if (auto* parameterized = FirstImplementer<ISpawnParameterized>(instance))
            parameterized->SetSpawnParameters(parameters.value_or(SpawnParameters{}));
        if (auto* awaitable = FirstImplementer<ISpawnAwaitable>(instance)) co_await awaitable->AwaitSpawnAsync();
    } catch (const std::exception& error) {
        if (!*alive) co_return std::nullopt;
        ZuLogger::LogError("Failed to spawn `" + path + "`: " + error.what());
        // Matched by instance and not by path: during the wait the object may have been destroyed
        // and another spawned under the same path, which must survive this failure. The pointer is
        // only compared, not followed.
        const auto own = std::find_if(spawnedObjects_.begin(), spawnedObjects_.end(),
                                      [&](const SpawnedObject& s) { return s.Object.Get() == instance; });
        if (own != spawnedObjects_.end()) DestroySpawnedObject(path);
        co_return std::nullopt;
    }
    co_return spawned;
}

pf::Task<bool> SpawnManager::DestroySpawnedAsync(std::string path, std::optional<SpawnParameters> parameters) {
    std::optional<SpawnedObject> spawned = GetSpawnedObject(path);
    if (!spawned) {
        LogNotFound(path);
        co_return false;
    }
    pf::SceneObject* instance = spawned->Object.Get();
    if (auto* parameterized = FirstImplementer<IDestroySpawnedParameterized>(instance))
        parameterized->SetDestroyParameters(parameters.value_or(SpawnParameters{}));
    if (auto* awaitable = FirstImplementer<IDestroySpawnedAwaitable>(instance)) {
        const std::shared_ptr<bool> alive = alive_;
        co_await awaitable->AwaitDestroyAsync();
        if (!*alive) co_return false;
    }
    // The object may have gone meanwhile (a reset, its own end).
    if (!IsObjectSpawned(path)) co_return false;
    co_return DestroySpawnedObject(path);
}

bool SpawnManager::DestroySpawnedObject(const std::string& path) {
    const auto found = std::find_if(spawnedObjects_.begin(), spawnedObjects_.end(),
                                    [&](const SpawnedObject& s) { return s.State.Path == path; });
    if (found == spawnedObjects_.end()) {
        LogNotFound(path);
        return false;
    }
    // The reference is copied before erase() invalidates the iterator. The record goes before the
    // instance is destroyed, and the template hold is given up last.
    pf::Ref<pf::SceneObject> object = found->Object;
    spawnedObjects_.erase(found);
    if (object) pf::Destroy(object.Get());
    ReleaseOwnHold(path);
    return true;
}

// Swapping empties the list before the first object is destroyed, so a lookup made during the loop
// finds nothing. Afterwards the manager drops its own hold on the loaded templates; those held by
// someone else stay loaded.
void SpawnManager::DestroyAllSpawnedObjects() {
    std::vector<SpawnedObject> all;
    all.swap(spawnedObjects_);
    for (const SpawnedObject& spawned : all)
        if (spawned.Object) pf::Destroy(spawned.Object.Get());
    if (!loader_) return;
    for (const TypedResource<pf::Template>& resource : loader_->GetAllLoaded()) {
        resource->Release(holder_.get(), false);
        if (resource->HoldersCount() == 0) loader_->Unload(resource.Path(), true);
    }
}

bool SpawnManager::IsObjectSpawned(const std::string& path) const { return GetSpawnedObject(path).has_value(); }

// Returns a copy, so the result doesn't depend on later changes to the list.
std::optional<SpawnedObject> SpawnManager::GetSpawnedObject(const std::string& path) const {
    for (const SpawnedObject& spawned : spawnedObjects_)
        if (spawned.State.Path == path) return spawned;
    return std::nullopt;
}

// ---- resources ----

pf::Task<void> SpawnManager::HoldResourcesAsync(std::shared_ptr<const void> holder, std::string path) {
    if (!loader_) co_return;
    const std::shared_ptr<bool> alive = alive_;
    TypedResource<pf::Template> resource = co_await loader_->LoadAsync(path);
    if (*alive && resource.IsValid()) resource->Hold(holder);
}

void SpawnManager::ReleaseResources(const void* holder, const std::string& path) {
    if (!loader_ || !loader_->IsLoaded(path)) return;
    TypedResource<pf::Template> resource = loader_->GetLoadedOrNull(path);
    if (!resource) return;
    resource->Release(holder, false);
    // A spawned object's own hold counts too. With one hold from a caller and one from the
    // manager, releasing the caller's leaves 1 and the object stays.
    if (resource->HoldersCount() > 0) return;
    if (IsObjectSpawned(path)) DestroySpawnedObject(path);
    // Asked again because destroying the object may already have unloaded the template through
    // ReleaseOwnHold().
    if (loader_->IsLoaded(path)) loader_->Unload(path);
}

void SpawnManager::ReleaseOwnHold(const std::string& path) {
    if (!loader_ || !loader_->IsLoaded(path)) return;
    TypedResource<pf::Template> resource = loader_->GetLoadedOrNull(path);
    if (!resource) return;
    resource->Release(holder_.get(), false);
    if (resource->HoldersCount() == 0) loader_->Unload(path);
}

void SpawnManager::LogNotFound(const std::string& path) const {
    ZuLogger::LogWarning("Failed to destroy spawned object '" + path + "': the object is not found.");
}

// ---- game state ----

pf::Task<void> SpawnManager::SaveServiceStateAsync(GameStateMap& stateMap) {
    GameState state;
    // Only path and parameters are stored; loading builds the objects anew from them.
    for (const SpawnedObject& spawned : spawnedObjects_) state.SpawnedObjects.push_back(spawned.State);
    stateMap.SerializeObject(state);
    co_return;
}

pf::Task<void> SpawnManager::LoadServiceStateAsync(const GameStateMap& stateMap) {
    const GameState state = stateMap.DeserializeObject<GameState>().value_or(GameState{});
    for (const SpawnedObjectState& saved : state.SpawnedObjects) {
        if (!IsRestorablePath(saved.Path)) {
            ZuLogger::LogError("Saved spawned object `" + saved.Path +
                               "` is not under a restorable template folder and is not spawned again.");
            continue;
        }
        // Not awaited: loading the state completes without waiting for the objects to appear. A
        // path that is still spawned is refused by SpawnAsync().
        SpawnAsync(saved.Path, saved.Params).Forget();
    }
    co_return;
}

void SpawnManager::AddRestorablePathPrefix(std::string prefix) {
    std::vector<std::string>& prefixes = RestorablePrefixes();
    // An empty prefix would match any path without `..`, so it is not accepted.
    if (prefix.empty() || std::find(prefixes.begin(), prefixes.end(), prefix) != prefixes.end()) return;
    prefixes.push_back(std::move(prefix));
}

// Prefixes are compared as plain text and the path must be longer. With prefix `Props/`,
// `Props/Lamp` passes, `Props/` alone does not, and `Props/../Lamp` is refused because of the
// dots.
bool SpawnManager::IsRestorablePath(const std::string& path) {
    // A path that climbs out of its folder is under no prefix.
    if (path.find("..") != std::string::npos) return false;
    for (const std::string& prefix : RestorablePrefixes())
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

void SpawnManager::ResetRestorablePathPrefixesForTests() { RestorablePrefixes() = {EffectsPathPrefix}; }

} // namespace Kestrova
