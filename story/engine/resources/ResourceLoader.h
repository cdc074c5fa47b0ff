#pragma once
// What services and actors hold to load resources of one type: a path
// prefix (callers use short local paths), an ordered provider list, and the
// resources it loaded, so that it can unload exactly those. ResourceLoader<>
// is the untyped base; ResourceLoader<T> the typed loader.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "story/engine/resources/ProviderListExtensions.h"

namespace Kestrova {

template <class T = void>
class ResourceLoader;

template <>
class ResourceLoader<void> {
public:
    explicit ResourceLoader(ProviderList providers, std::string pathPrefix = "")
        : PathPrefix(std::move(pathPrefix)), Providers(std::move(providers)) {}
    virtual ~ResourceLoader() = default;

    std::string PathPrefix;
    ProviderList Providers;

    virtual bool IsLoaded(const std::string& path, bool isFullPath = false) const = 0;
    virtual void Unload(const std::string& path, bool isFullPath = false) = 0;
    virtual void UnloadAll() = 0;

    // "<prefix>/<local path>"; the local path alone without a prefix, the
    // prefix alone for an empty local path.
    std::string BuildFullPath(const std::string& localPath) const;
    // The text after the first "<prefix>/"; none (logged) when the path does
    // not hold it.
    std::optional<std::string> BuildLocalPath(const std::string& fullPath) const;
    bool IsLoadingAny() const { return ProviderListExtensions::AnyIsLoading(Providers); }

protected:
    std::string FullPathOf(const std::string& path, bool isFullPath) const {
        return isFullPath ? path : BuildFullPath(path);
    }
};

template <class T>
class ResourceLoader : public ResourceLoader<> {
public:
    using ResourceLoader<>::ResourceLoader;

    // In load order; a path loaded twice is here twice.
    std::vector<TypedResource<T>> LoadedResources;

    bool IsLoaded(const std::string& path, bool isFullPath = false) const override {
        return ProviderListExtensions::ResourceLoaded(Providers, FullPathOf(path, isFullPath));
    }

    void Unload(const std::string& path, bool isFullPath = false) override {
        const std::string fullPath = FullPathOf(path, isFullPath);
        ProviderListExtensions::UnloadResource(Providers, fullPath);
        std::erase_if(LoadedResources, [&](const TypedResource<T>& r) { return !r || r.Path() == fullPath; });
    }

    void UnloadAll() override {
        for (const auto& resource : LoadedResources) {
            if (!resource) continue;
            if (auto provider = resource->Provider.lock()) provider->UnloadResource(resource.Path());
        }
        LoadedResources.clear();
    }

    virtual TypedResource<T> GetLoadedOrNull(const std::string& path, bool isFullPath = false) {
        return ProviderListExtensions::GetLoadedResourceOrNull(Providers, ResourceType::Of<T>(),
                                                               FullPathOf(path, isFullPath));
    }

    virtual pf::Task<TypedResource<T>> LoadAsync(std::string path, bool isFullPath = false) {
        const std::string fullPath = FullPathOf(path, isFullPath);
        TypedResource<T> resource =
            co_await ProviderListExtensions::LoadResourceAsync(Providers, ResourceType::Of<T>(), fullPath);
        if (resource.IsValid()) LoadedResources.push_back(resource);
        co_return resource;
    }

    virtual pf::Task<std::vector<TypedResource<T>>> LoadAllAsync(std::string path = "", bool isFullPath = false) {
        const std::string fullPath = FullPathOf(path, isFullPath);
        const std::vector<std::shared_ptr<Resource>> loaded =
            co_await ProviderListExtensions::LoadResourcesAsync(Providers, ResourceType::Of<T>(), fullPath);
        std::vector<TypedResource<T>> out;
        for (const auto& resource : loaded) {
            TypedResource<T> typed(resource);
            if (typed.IsValid()) LoadedResources.push_back(typed);
            out.push_back(std::move(typed));
        }
        co_return out;
    }

    virtual pf::Task<std::vector<std::string>> LocateAsync(std::string path = "", bool isFullPath = false) {
        return ProviderListExtensions::LocateResourcesAsync(Providers, ResourceType::Of<T>(),
                                                            FullPathOf(path, isFullPath));
    }

    virtual pf::Task<bool> ExistsAsync(std::string path, bool isFullPath = false) {
        return ProviderListExtensions::ResourceExistsAsync(Providers, ResourceType::Of<T>(),
                                                           FullPathOf(path, isFullPath));
    }

    virtual std::vector<TypedResource<T>> GetAllLoaded() const {
        std::vector<TypedResource<T>> out;
        for (const auto& resource : LoadedResources) {
            if (resource) out.push_back(resource);
        }
        return out;
    }
};

} // namespace Kestrova
