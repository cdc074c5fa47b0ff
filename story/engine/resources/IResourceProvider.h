#pragma once
// A source of resources: turns a path and a resource type into a loaded
// object, keeps what it loaded, and says what lies under a folder. Paths use
// "/" and carry no extension.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/lib/Event.h"
#include "story/engine/resources/Resource.h"
#include "story/engine/resources/ResourceType.h"

namespace Kestrova {

class IResourceProvider : public std::enable_shared_from_this<IResourceProvider> {
public:
    virtual ~IResourceProvider() = default;

    pf::Event<float> OnLoadProgress;
    pf::Event<const std::string&> OnMessage;

    virtual bool IsLoading() const = 0;
    virtual float LoadProgress() const = 0;
    virtual std::vector<std::shared_ptr<Resource>> LoadedResources() const = 0;

    virtual bool SupportsType(const ResourceType& type) const = 0;
    // None when the type is not supported; otherwise a record that is not
    // valid when the resource could not be loaded.
    virtual pf::Task<std::shared_ptr<Resource>> LoadResourceAsync(const ResourceType& type, std::string path) = 0;
    virtual pf::Task<std::vector<std::shared_ptr<Resource>>> LoadResourcesAsync(const ResourceType& type,
                                                                                std::string folderPath) = 0;
    virtual pf::Task<std::vector<std::string>> LocateResourcesAsync(const ResourceType& type,
                                                                    std::string folderPath) = 0;
    virtual pf::Task<std::vector<Folder>> LocateFoldersAsync(std::string folderPath) = 0;
    virtual pf::Task<bool> ResourceExistsAsync(const ResourceType& type, std::string path) = 0;
    virtual void UnloadResource(const std::string& path) = 0;
    virtual void UnloadResources() = 0;
    virtual bool ResourceLoaded(const std::string& path) const = 0;
    virtual bool ResourceLoading(const std::string& path) const = 0;
    virtual std::shared_ptr<Resource> GetLoadedResourceOrNull(const ResourceType& type, const std::string& path) = 0;

    // The class name messages are prefixed with.
    virtual std::string ClassName() const = 0;
};

} // namespace Kestrova
