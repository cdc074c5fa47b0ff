#pragma once
// Puts scene templates into the story scene by resource path and takes them
// out again: the stock effects under "Kestrova/FX/" and any other template a
// script names. An instance is named after its path, which is also its key;
// a path is spawned once until it is destroyed. What was spawned, with the
// parameters it was spawned with, is saved with the game, and a load spawns
// it again with those parameters.
//
// Decided:
// - A saved path is spawned again only under a prefix registered with
//   AddRestorablePathPrefix ("Kestrova/FX/" and the game's own template
//   folders): a save file is outside input, and its paths are not left to
//   name any template of the project. Others are logged and left out; the
//   rest of the record loads.
// - A second spawn of a path whose template is still loading is refused as
//   already spawned, so two overlapping spawns never leave an object that no
//   lookup by its path reaches.
// - A spawn whose object refuses its parameters (or fails while appearing)
//   is logged, the object destroyed and its record removed; the caller gets
//   none.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "story/actors/spawn/SpawnContracts.h"
#include "story/engine/IEngineService.h"
#include "story/engine/resources/ResourceLoader.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

class ResourceProviderManager;

struct SpawnedObjectState {
    std::string Path;
    // None when the spawn had no parameters.
    std::optional<SpawnParameters> Params;
};
PF_JSON_FIELDS(SpawnedObjectState, Path, Params);

struct SpawnManagerGameState {
    static constexpr std::string_view FullTypeName = "Kestrova.SpawnManager+GameState";
    std::vector<SpawnedObjectState> SpawnedObjects;
};
PF_JSON_FIELDS(SpawnManagerGameState, SpawnedObjects);

struct SpawnedObject {
    pf::Ref<pf::SceneObject> Object;
    SpawnedObjectState State;
};

class SpawnManager : public IEngineService, public IStatefulService<GameStateMap> {
public:
    using GameState = SpawnManagerGameState;
    static constexpr const char* EffectsPathPrefix = "Kestrova/FX/";

    explicit SpawnManager(ResourceProviderManager& providers);
    ~SpawnManager() override;

    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override;
    void DestroyService() override;
    pf::Task<void> SaveServiceStateAsync(GameStateMap& stateMap) override;
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& stateMap) override;

    // The new object once it has appeared; none (warned) when the path is
    // spawned already or its template does not load.
    pf::Task<std::optional<SpawnedObject>> SpawnAsync(std::string path, std::optional<SpawnParameters> parameters);
    // Hands the object the parameters, waits for it to disappear, then
    // destroys it; false (warned) when the path is not spawned.
    pf::Task<bool> DestroySpawnedAsync(std::string path, std::optional<SpawnParameters> parameters);
    // Destroys the object at once; false (warned) when the path is not spawned.
    bool DestroySpawnedObject(const std::string& path);
    void DestroyAllSpawnedObjects();
    bool IsObjectSpawned(const std::string& path) const;
    // The first object of the path; none when not spawned.
    std::optional<SpawnedObject> GetSpawnedObject(const std::string& path) const;
    const std::vector<SpawnedObject>& SpawnedObjects() const { return spawnedObjects_; }

    // Loads the template and, when it loads, adds the holder.
    pf::Task<void> HoldResourcesAsync(std::shared_ptr<const void> holder, std::string path);
    // Drops the holder; with nobody left, the object of the path goes and the
    // template is unloaded.
    void ReleaseResources(const void* holder, const std::string& path);

    // The prefixes under which a saved path may be spawned again on load.
    static void AddRestorablePathPrefix(std::string prefix);
    static bool IsRestorablePath(const std::string& path);
    static void ResetRestorablePathPrefixesForTests();

private:
    void ReleaseOwnHold(const std::string& path);
    void LogNotFound(const std::string& path) const;

    ResourceProviderManager& providers_;
    std::unique_ptr<ResourceLoader<pf::Template>> loader_;
    std::vector<SpawnedObject> spawnedObjects_;
    std::vector<std::string> loadingPaths_;
    // The service's own hold on the templates it spawned.
    std::shared_ptr<bool> holder_ = std::make_shared<bool>(true);
    // False once the service is gone, for the spawns still loading.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Kestrova
