/*
 * Declares stateless helpers that take the provider list with each call, so the order of the list
 * passed in decides which provider wins. The asynchronous ones take the list and the strings by
 * value, because a coroutine may still need them after its caller has moved on. The resource type
 * is taken by reference and must outlive the returned task.
 */
#pragma once
// An ordered list of providers used as one: the first that has a resource
// loads it, locates are unions in provider order.
#include <memory>
#include <string>
#include <vector>

#include "story/engine/resources/IResourceProvider.h"

namespace Kestrova {

using ProviderList = std::vector<std::shared_ptr<IResourceProvider>>;

class ProviderListExtensions {
public:
    // Nobody has it: a record with the path and no object or provider.
    static pf::Task<std::shared_ptr<Resource>> LoadResourceAsync(ProviderList providers, const ResourceType& type,
                                                                 std::string path);
    // A path that several providers locate is loaded once, from the earliest of them.
    static pf::Task<std::vector<std::shared_ptr<Resource>>> LoadResourcesAsync(ProviderList providers,
                                                                               const ResourceType& type,
                                                                               std::string folderPath);
    static pf::Task<std::vector<std::string>> LocateResourcesAsync(ProviderList providers, const ResourceType& type,
                                                                   std::string folderPath);
    static pf::Task<std::vector<Folder>> LocateFoldersAsync(ProviderList providers, std::string folderPath);
    // True as soon as one provider has the path.
    static pf::Task<bool> ResourceExistsAsync(ProviderList providers, const ResourceType& type, std::string path);

    static void UnloadResource(const ProviderList& providers, const std::string& path);
    static void UnloadResources(const ProviderList& providers);
    // Asks by path only; the type of the loaded object plays no part.
    static bool ResourceLoaded(const ProviderList& providers, const std::string& path);
    static bool ResourceLoading(const ProviderList& providers, const std::string& path);
    static bool AnyIsLoading(const ProviderList& providers);
    static std::vector<std::shared_ptr<Resource>> GetLoadedResources(const ProviderList& providers);
    // Null when no provider has the path loaded, or when the first one that has it holds another
    // type.
    static std::shared_ptr<Resource> GetLoadedResourceOrNull(const ProviderList& providers, const ResourceType& type,
                                                             const std::string& path);
};

} // namespace Kestrova
