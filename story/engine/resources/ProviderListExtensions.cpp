/*
 * Walks a list of providers in order and merges their answers into one. Loads stop at the first
 * provider that has the path, locates collect from each provider and drop repeats, and unloads are
 * passed to the whole list. No state is kept between calls, so what is loaded or running is known
 * only to the providers. An empty list is valid: it gives empty vectors, false, or a resource
 * without an object.
 */
#include "story/engine/resources/ProviderListExtensions.h"

#include <algorithm>
#include <set>

namespace Kestrova {

pf::Task<std::shared_ptr<Resource>> ProviderListExtensions::LoadResourceAsync(ProviderList providers,
                                                                              const ResourceType& type,
                                                                              std::string path) {
    // With a single provider there is nothing to choose, so the existence check, which may need a
    // locate, is skipped. The provider's own answer then comes back unchanged, including the null
    // that ResourceProvider gives for a type it does not support.
    if (providers.size() == 1) co_return co_await providers.front()->LoadResourceAsync(type, path);
    for (const auto& provider : providers) {
        // The check comes first because a failed load is not retried elsewhere: once a provider
        // says it has the path, its result is final.
        if (co_await provider->ResourceExistsAsync(type, path)) co_return co_await provider->LoadResourceAsync(type, path);
    }
    co_return std::make_shared<Resource>(path, nullptr, std::weak_ptr<IResourceProvider>());
}

pf::Task<std::vector<std::shared_ptr<Resource>>> ProviderListExtensions::LoadResourcesAsync(ProviderList providers,
                                                                                            const ResourceType& type,
                                                                                            std::string folderPath) {
    if (providers.size() == 1) co_return co_await providers.front()->LoadResourcesAsync(type, folderPath);
    // Loads go one path at a time here. If the first provider locates "A" and "B" and the second
    // "B" and "C", then "A" and "B" come from the first and "C" from the second.
    std::vector<std::shared_ptr<Resource>> out;
    std::set<std::string> taken;
    for (const auto& provider : providers) {
        const std::vector<std::string> located = co_await provider->LocateResourcesAsync(type, folderPath);
        for (const auto& path : located) {
            if (taken.contains(path)) continue;
            auto resource = co_await provider->LoadResourceAsync(type, path);
            // The path counts as taken even when its load gave no valid object, so a later
            // provider does not get a second try at it.
            taken.insert(path);
            out.push_back(std::move(resource));
        }
    }
    co_return out;
}

pf::Task<std::vector<std::string>> ProviderListExtensions::LocateResourcesAsync(ProviderList providers,
                                                                                const ResourceType& type,
                                                                                std::string folderPath) {
    std::vector<std::string> out;
    for (const auto& provider : providers) {
        const std::vector<std::string> located = co_await provider->LocateResourcesAsync(type, folderPath);
        for (const auto& path : located) {
            // A linear search rather than a sorted set, because the result must keep provider
            // order: "B", "A" followed by "A", "C" gives "B", "A", "C".
            if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
        }
    }
    co_return out;
}

pf::Task<std::vector<Folder>> ProviderListExtensions::LocateFoldersAsync(ProviderList providers,
                                                                        std::string folderPath) {
    std::vector<Folder> out;
    for (const auto& provider : providers) {
        const std::vector<Folder> located = co_await provider->LocateFoldersAsync(folderPath);
        for (const auto& folder : located) {
            if (std::find(out.begin(), out.end(), folder) == out.end()) out.push_back(folder);
        }
    }
    co_return out;
}

pf::Task<bool> ProviderListExtensions::ResourceExistsAsync(ProviderList providers, const ResourceType& type,
                                                           std::string path) {
    for (const auto& provider : providers) {
        // Stops at the first yes, so later providers are not made to locate anything.
        if (co_await provider->ResourceExistsAsync(type, path)) co_return true;
    }
    co_return false;
}

void ProviderListExtensions::UnloadResource(const ProviderList& providers, const std::string& path) {
    // The call does not stop at the first match, since several providers may hold the same path,
    // each with its own record.
    for (const auto& provider : providers) provider->UnloadResource(path);
}

void ProviderListExtensions::UnloadResources(const ProviderList& providers) {
    for (const auto& provider : providers) provider->UnloadResources();
}

bool ProviderListExtensions::ResourceLoaded(const ProviderList& providers, const std::string& path) {
    return std::any_of(providers.begin(), providers.end(), [&](const auto& p) { return p->ResourceLoaded(path); });
}

bool ProviderListExtensions::ResourceLoading(const ProviderList& providers, const std::string& path) {
    return std::any_of(providers.begin(), providers.end(), [&](const auto& p) { return p->ResourceLoading(path); });
}

bool ProviderListExtensions::AnyIsLoading(const ProviderList& providers) {
    return std::any_of(providers.begin(), providers.end(), [](const auto& p) { return p->IsLoading(); });
}

std::vector<std::shared_ptr<Resource>> ProviderListExtensions::GetLoadedResources(const ProviderList& providers) {
    std::vector<std::shared_ptr<Resource>> out;
    for (const auto& provider : providers) {
        // Repeats are kept: a path loaded by two providers appears twice, once for each record.
        for (auto& resource : provider->LoadedResources()) out.push_back(std::move(resource));
    }
    return out;
}

std::shared_ptr<Resource> ProviderListExtensions::GetLoadedResourceOrNull(const ProviderList& providers,
                                                                          const ResourceType& type,
                                                                          const std::string& path) {
    for (const auto& provider : providers) {
        // The check is by path alone, so the first provider with the path loaded settles the
        // answer. If its object is of another type the result is null, and later providers are not
        // asked.
        if (provider->ResourceLoaded(path)) return provider->GetLoadedResourceOrNull(type, path);
    }
    return nullptr;
}

} // namespace Kestrova
