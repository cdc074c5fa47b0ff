/*
 * Loads, locates and unloads resources, leaving the actual work to runners. A request uses a kept
 * result or joins a runner already on the same job; otherwise it creates a runner, enters it in
 * loadRunners or LocateRunners, starts it detached and awaits its task. The caller that started
 * the runner then does the bookkeeping through a Handle method, while callers that joined only
 * take the result. Loaded records are kept one per path, whatever their type, and the sizes of the
 * two runner maps give the load progress.
 */
#include "story/engine/resources/ResourceProvider.h"

#include <algorithm>
#include <exception>

#include "core/log/ZuLogger.h"

namespace Kestrova {

namespace {

// Drives a runner to its end; a run that throws ends the runner's wait with
// that error instead of leaving its waiters without an answer.
pf::Task<void> DriveResourceRunner(std::shared_ptr<ResourceRunner<>> runner) {
    // The run is detached, so nobody else would see an exception that leaves it.
    try {
        co_await runner->RunAsync();
    } catch (...) {
        runner->Fail(std::current_exception());
    }
}

// "Text/Intro" gives "Text"; a path without a slash lies in the root, written as an empty string.
std::string ParentFolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

pf::Task<std::shared_ptr<Resource>> ResourceProvider::LoadResourceAsync(const ResourceType& type, std::string path) {
    // Keeps the provider alive while the coroutine is suspended, as its members are used again
    // after the wait.
    const auto self = shared_from_this();
    if (!SupportsType(type)) co_return nullptr;

    if (const auto* running = loadRunners.Find(path)) {
        if (*(*running)->ResourceType == type) {
            // A copy of the pointer, since the map entry may be removed while this caller waits.
            const auto runner = *running;
            co_return co_await runner->Task();
        }
        // A path has one slot, so a request for another type cancels the running load and takes
        // its place.
        UnloadResource(path);
    }
    if (const auto* loaded = loadedResources.Find(path)) {
        // The same record is handed out again, which lets its holders count across callers. An
        // object of another type is unloaded first to free the path.
        if (type.IsExactly((*loaded)->Object.Get())) co_return *loaded;
        UnloadResource(path);
    }

    const auto runner = CreateLoadResourceRunner(type, path);
    // Entered before it starts, so that a request for the same path made during the run joins it
    // instead of loading twice.
    loadRunners.Set(path, runner);
    UpdateLoadProgress();
    RunResourceLoader(runner);
    std::shared_ptr<Resource> result = co_await runner->Task();
    HandleResourceLoaded(result, runner.get());
    co_return result;
}

pf::Task<std::vector<std::shared_ptr<Resource>>> ResourceProvider::LoadResourcesAsync(const ResourceType& type,
                                                                                      std::string folderPath) {
    const auto self = shared_from_this();
    const std::vector<std::string> paths = co_await LocateResourcesAsync(type, folderPath);
    std::vector<pf::Task<std::shared_ptr<Resource>>> loads;
    loads.reserve(paths.size());
    // The loads are gathered and awaited together, not one after another.
    for (const auto& path : paths) loads.push_back(LoadResourceAsync(type, path));
    co_return co_await pf::WhenAll(std::move(loads));
}

pf::Task<std::vector<std::string>> ResourceProvider::LocateResourcesAsync(const ResourceType& type,
                                                                          std::string folderPath) {
    const auto self = shared_from_this();
    if (!SupportsType(type)) co_return std::vector<std::string>{};
    // Locates of one folder for two types are separate jobs, so the type is part of the key.
    // Nothing is kept once a locate ends; the next call runs a new one.
    const auto key = std::make_pair(folderPath, type.Id());
    if (const auto it = LocateRunners.find(key); it != LocateRunners.end()) {
        const auto runner = std::static_pointer_cast<LocateResourcesRunner>(it->second);
        co_return co_await runner->Task();
    }
    const auto runner = CreateLocateResourcesRunner(type, folderPath);
    LocateRunners[key] = runner;
    UpdateLoadProgress();
    RunResourcesLocator(runner);
    std::vector<std::string> paths = co_await runner->Task();
    HandleResourcesLocated(paths, folderPath, type, runner.get());
    co_return paths;
}

pf::Task<std::vector<Folder>> ResourceProvider::LocateFoldersAsync(std::string folderPath) {
    const auto self = shared_from_this();
    if (const auto it = LocatedFolders.find(folderPath); it != LocatedFolders.end()) co_return it->second;
    // Folder's own type id keeps these runners apart from resource locates in the shared map. The
    // key thus tells which runner class is stored, and the static casts rely on that.
    const auto key = std::make_pair(folderPath, std::type_index(typeid(Folder)));
    if (const auto it = LocateRunners.find(key); it != LocateRunners.end()) {
        const auto runner = std::static_pointer_cast<LocateFoldersRunner>(it->second);
        co_return co_await runner->Task();
    }
    const auto runner = CreateLocateFoldersRunner(folderPath);
    LocateRunners[key] = runner;
    UpdateLoadProgress();
    RunFoldersLocator(runner);
    std::vector<Folder> folders = co_await runner->Task();
    HandleFoldersLocated(folders, folderPath, runner.get());
    co_return folders;
}

pf::Task<bool> ResourceProvider::ResourceExistsAsync(const ResourceType& type, std::string path) {
    const auto self = shared_from_this();
    if (!SupportsType(type)) co_return false;
    if (ResourceLoaded(type, path)) co_return true;
    // There is no direct test for one path: its parent folder is located and the result searched,
    // so the path must be spelled exactly as the locate returns it.
    const std::vector<std::string> located = co_await LocateResourcesAsync(type, ParentFolderOf(path));
    co_return std::find(located.begin(), located.end(), path) != located.end();
}

void ResourceProvider::UnloadResource(const std::string& path) {
    if (ResourceLoading(path)) CancelResourceLoading(path);
    const auto* loaded = loadedResources.Find(path);
    if (loaded == nullptr) return;
    // This copy keeps the record alive after the map lets go of it. It also keeps `path` valid to
    // the last line, because Resource::Release passes the record's own Path by reference.
    const std::shared_ptr<Resource> resource = *loaded;
    loadedResources.Remove(path);
    DisposeResource(resource);
    LogMessage("Resource '" + path + "' unloaded.");
}

// What is still on its way goes too, as UnloadResource does for one path:
// its waiters end with a cancellation rather than waiting on a provider the
// engine's teardown drops, which would hold their frames for good.
void ResourceProvider::UnloadResources() {
    for (const auto& path : loadRunners.Keys()) CancelResourceLoading(path);
    while (!LocateRunners.empty()) {
        // The first entry is taken anew on each round and erased before Cancel, so no iterator is
        // held if waiters woken by the cancellation change the map.
        const auto runner = LocateRunners.begin()->second;
        LocateRunners.erase(LocateRunners.begin());
        runner->Cancel();
    }
    UpdateLoadProgress();
    for (const auto& path : loadedResources.Keys()) UnloadResource(path);
}

bool ResourceProvider::ResourceLoaded(const ResourceType& type, const std::string& path) const {
    const auto* loaded = loadedResources.Find(path);
    // Stricter than asking by path alone: a path loaded as another type counts as not loaded.
    return loaded != nullptr && type.IsExactly((*loaded)->Object.Get());
}

bool ResourceProvider::ResourceLocating(const ResourceType& type, const std::string& path) const {
    return LocateRunners.contains(std::make_pair(path, type.Id()));
}

std::shared_ptr<Resource> ResourceProvider::GetLoadedResourceOrNull(const ResourceType& type,
                                                                    const std::string& path) {
    const auto* loaded = loadedResources.Find(path);
    if (loaded == nullptr) return nullptr;
    const pf::Object* object = (*loaded)->Object.Get();
    if (!type.IsExactly(object)) {
        // The object may be null here, in which case the logged type name is empty.
        ZuLogger::LogError("Failed to get a loaded resource with path `" + path +
                           "`: the loaded resource is of type `" + (object ? object->TypeName() : std::string()) +
                           "`, while the requested type is `" + type.Name() + "`.");
        return nullptr;
    }
    return *loaded;
}

void ResourceProvider::RunResourceLoader(std::shared_ptr<LoadResourceRunner> runner) {
    // The result reaches callers through the runner's own task, so the driving task can be let go.
    // The driver holds the runner by shared pointer until the run ends.
    DriveResourceRunner(std::move(runner)).Forget();
}

void ResourceProvider::RunResourcesLocator(std::shared_ptr<LocateResourcesRunner> runner) {
    DriveResourceRunner(std::move(runner)).Forget();
}

void ResourceProvider::RunFoldersLocator(std::shared_ptr<LocateFoldersRunner> runner) {
    DriveResourceRunner(std::move(runner)).Forget();
}

void ResourceProvider::CancelResourceLoading(const std::string& path) {
    const auto* running = loadRunners.Find(path);
    if (running == nullptr) return;
    const auto runner = *running;
    // Out of the map before Cancel, so that a request made in response to the cancellation starts
    // a new load instead of joining this one.
    loadRunners.Remove(path);
    runner->Cancel();
    UpdateLoadProgress();
}

void ResourceProvider::CancelResourceLocating(const ResourceType& type, const std::string& path) {
    const auto it = LocateRunners.find(std::make_pair(path, type.Id()));
    if (it == LocateRunners.end()) return;
    const auto runner = it->second;
    LocateRunners.erase(it);
    runner->Cancel();
    UpdateLoadProgress();
}

void ResourceProvider::HandleResourceLoaded(const std::shared_ptr<Resource>& resource,
                                            const LoadResourceRunner* runner) {
    // A null or invalid result is logged and not stored, so the next request for the path tries
    // again.
    if (resource && resource->IsValid()) {
        loadedResources.Set(resource->Path, resource);
    } else {
        ZuLogger::LogError("Resource '" + runner->Path + "' failed to load.");
    }
    // A newer load of the path may have taken the slot meanwhile; it stays.
    if (const auto* running = loadRunners.Find(runner->Path); running && running->get() == runner) {
        loadRunners.Remove(runner->Path);
    }
    UpdateLoadProgress();
}

void ResourceProvider::HandleResourcesLocated(const std::vector<std::string>& /*paths*/, const std::string& path,
                                              const ResourceType& type, const ResourceRunner<>* runner) {
    const auto it = LocateRunners.find(std::make_pair(path, type.Id()));
    // Erases the entry only if it is still this runner's; after a cancel, the same key may belong
    // to a newer locate.
    if (it != LocateRunners.end() && it->second.get() == runner) LocateRunners.erase(it);
    UpdateLoadProgress();
}

void ResourceProvider::HandleFoldersLocated(const std::vector<Folder>& folders, const std::string& path,
                                            const ResourceRunner<>* runner) {
    // Later calls for this folder are answered from here without a runner, even when the list is
    // empty.
    LocatedFolders[path] = folders;
    const auto it = LocateRunners.find(std::make_pair(path, std::type_index(typeid(Folder))));
    if (it != LocateRunners.end() && it->second.get() == runner) LocateRunners.erase(it);
    UpdateLoadProgress();
}

void ResourceProvider::UpdateLoadProgress() {
    const std::size_t running = loadRunners.size() + LocateRunners.size();
    // One over the number of running jobs: four give 0.25, two give 0.5. A single job would give
    // 1, so it is capped at 0.999 and 1 is left to mean idle.
    const float progress = running == 0 ? 1.0f : std::min(1.0f / static_cast<float>(running), 0.999f);
    if (progress == LoadProgressValue) return;
    // Stored before the event is raised, so a handler that leads back here compares with the new
    // value.
    LoadProgressValue = progress;
    OnLoadProgress.Raise(progress);
}

} // namespace Kestrova
