/*
 * Holds the state and the stages that a concrete provider builds on. The small queries answer
 * straight from the progress number and the two ordered maps. A derived class must supply the
 * three runner factories and the disposal of a resource, while the run, cancel and handle stages
 * are virtual as well, so one of them can be replaced without touching the others.
 */
#pragma once
// What both concrete providers share: one runner per path (loads) or per
// (folder, type) (locates) at a time, the loaded records by path, the folder
// cache, and the load progress those runners make.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/lib/OrderedMap.h"
#include "story/engine/resources/IResourceProvider.h"
#include "story/engine/resources/ResourceRunner.h"

namespace Kestrova {

class ResourceProvider : public IResourceProvider {
public:
    // Derived from the progress number alone: 0.5 means loading, exactly 1 means idle. Whatever
    // writes LoadProgressValue has to end on 1.0f itself, since a rounded sum such as 0.9999 would
    // still count as loading.
    bool IsLoading() const override { return LoadProgressValue < 1.0f; }
    float LoadProgress() const override { return LoadProgressValue; }
    std::vector<std::shared_ptr<Resource>> LoadedResources() const override { return loadedResources.Values(); }

    pf::Task<std::shared_ptr<Resource>> LoadResourceAsync(const ResourceType& type, std::string path) override;
    pf::Task<std::vector<std::shared_ptr<Resource>>> LoadResourcesAsync(const ResourceType& type,
                                                                        std::string folderPath) override;
    pf::Task<std::vector<std::string>> LocateResourcesAsync(const ResourceType& type, std::string folderPath) override;
    pf::Task<std::vector<Folder>> LocateFoldersAsync(std::string folderPath) override;
    pf::Task<bool> ResourceExistsAsync(const ResourceType& type, std::string path) override;
    void UnloadResource(const std::string& path) override;
    void UnloadResources() override;
    // Asks by path only, so a record of another type counts too; the overload below also checks
    // the type.
    bool ResourceLoaded(const std::string& path) const override { return loadedResources.ContainsKey(path); }
    // Loaded, and the object is exactly of that type.
    bool ResourceLoaded(const ResourceType& type, const std::string& path) const;
    // A path counts as loading for as long as its entry stays in loadRunners, whatever type was
    // asked for.
    bool ResourceLoading(const std::string& path) const override { return loadRunners.ContainsKey(path); }
    bool ResourceLocating(const ResourceType& type, const std::string& path) const;
    std::shared_ptr<Resource> GetLoadedResourceOrNull(const ResourceType& type, const std::string& path) override;

protected:
    ResourceProvider() = default;

    virtual std::shared_ptr<LoadResourceRunner> CreateLoadResourceRunner(const ResourceType& type,
                                                                         const std::string& path) = 0;
    virtual std::shared_ptr<LocateResourcesRunner> CreateLocateResourcesRunner(const ResourceType& type,
                                                                               const std::string& path) = 0;
    // Takes no type, yet a runner's constructor and the key of LocateRunners both need one, so an
    // implementation has to settle on a type for folder searches.
    virtual std::shared_ptr<LocateFoldersRunner> CreateLocateFoldersRunner(const std::string& path) = 0;
    virtual void DisposeResource(const std::shared_ptr<Resource>& resource) = 0;

    virtual void RunResourceLoader(std::shared_ptr<LoadResourceRunner> runner);
    virtual void RunResourcesLocator(std::shared_ptr<LocateResourcesRunner> runner);
    virtual void RunFoldersLocator(std::shared_ptr<LocateFoldersRunner> runner);
    virtual void CancelResourceLoading(const std::string& path);
    virtual void CancelResourceLocating(const ResourceType& type, const std::string& path);
    // The runner comes as a bare pointer without ownership. If the map entry held the last
    // reference, erasing it ends the runner, so read what is needed from it first.
    virtual void HandleResourceLoaded(const std::shared_ptr<Resource>& resource, const LoadResourceRunner* runner);
    virtual void HandleResourcesLocated(const std::vector<std::string>& paths, const std::string& path,
                                        const ResourceType& type, const ResourceRunner<>* runner);
    virtual void HandleFoldersLocated(const std::vector<Folder>& folders, const std::string& path,
                                      const ResourceRunner<>* runner);
    virtual void UpdateLoadProgress();

    // Provider messages reach OnMessage only.
    void LogMessage(const std::string& message) { OnMessage.Raise(message); }

    // Starts at 1 so that a provider that has not been asked for anything reports itself as idle.
    float LoadProgressValue = 1.0f;
    pf::OrderedMap<std::string, std::shared_ptr<Resource>> loadedResources;
    std::map<std::string, std::vector<Folder>> LocatedFolders;
    pf::OrderedMap<std::string, std::shared_ptr<LoadResourceRunner>> loadRunners;
    // The type is part of the key, so one folder searched for two types gives two entries. Values
    // are held by the untyped base because path searches and folder searches have different
    // results; reaching Result or Task() needs a cast to the right runner type.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<ResourceRunner<>>> LocateRunners;
};

} // namespace Kestrova
