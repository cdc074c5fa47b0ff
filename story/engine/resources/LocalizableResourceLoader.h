/*
 * Puts the localized version of a resource in front of the one ResourceLoader holds. Lookups and
 * single loads work out the full path, ask the localization manager first and otherwise go to the
 * base class, passing true for isFullPath so that the prefix is not applied twice. Valid localized
 * results are recorded in LoadedLocalizedResources, which listing and unloading handle beside the
 * base class's own records. With a null manager, lookups and loads go straight to the base class.
 */
#pragma once
// A typed loader that, for a language other than the source one, loads a
// resource's localized version (Localization/<locale>/<full path>) in place
// of the source resource when the localization service has it.
#include <string>
#include <vector>

#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceLoader.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"

namespace Kestrova {

template <class T>
class LocalizableResourceLoader : public ResourceLoader<T> {
public:
    LocalizableResourceLoader(ProviderList providers, LocalizationManager* localizationManager,
                              std::string pathPrefix = "")
        : ResourceLoader<T>(std::move(providers), std::move(pathPrefix)), localizationManager_(localizationManager) {}
    LocalizableResourceLoader(const ResourceLoaderConfiguration& config, ResourceProviderManager& providers,
                              LocalizationManager* localizationManager)
        : LocalizableResourceLoader(providers.GetProviderList(config.ProviderTypes), localizationManager,
                                    config.PathPrefix) {}

    // Those that came from the localization service.
    std::vector<TypedResource<T>> LoadedLocalizedResources;

    LocalizationManager* GetLocalizationManager() const { return localizationManager_; }

    bool IsLoaded(const std::string& path, bool isFullPath = false) const override {
        const std::string fullPath = this->FullPathOf(path, isFullPath);
        if (localizationManager_ && localizationManager_->IsLocalizedResourceLoaded(fullPath)) return true;
        return ResourceLoader<T>::IsLoaded(fullPath, true);
    }

    TypedResource<T> GetLoadedOrNull(const std::string& path, bool isFullPath = false) override {
        const std::string fullPath = this->FullPathOf(path, isFullPath);
        if (localizationManager_) {
            if (auto localized = localizationManager_->GetLoadedLocalizedResourceOrNull(ResourceType::Of<T>(), fullPath))
                return localized;
        }
        return ResourceLoader<T>::GetLoadedOrNull(fullPath, true);
    }

    pf::Task<TypedResource<T>> LoadAsync(std::string path, bool isFullPath = false) override {
        const std::string fullPath = this->FullPathOf(path, isFullPath);
        if (!localizationManager_) co_return co_await ResourceLoader<T>::LoadAsync(fullPath, true);
        // Once the service says it has a localized version, its answer is final: a result that is
        // not valid is returned without being recorded, and the source version is not tried.
        if (co_await localizationManager_->template IsLocalizedResourceAvailableAsync<T>(fullPath)) {
            TypedResource<T> localized = co_await localizationManager_->template LoadLocalizedResourceAsync<T>(fullPath);
            if (localized.IsValid()) LoadedLocalizedResources.push_back(localized);
            co_return localized;
        }
        co_return co_await ResourceLoader<T>::LoadAsync(fullPath, true);
    }

    pf::Task<std::vector<TypedResource<T>>> LoadAllAsync(std::string path = "", bool isFullPath = false) override {
        if (!localizationManager_) co_return co_await ResourceLoader<T>::LoadAllAsync(std::move(path), isFullPath);
        const std::string fullPath = this->FullPathOf(path, isFullPath);
        // The listing goes by the source path. LoadAsync then picks the localized or the source
        // version for each located path, so one result can mix both.
        const std::vector<std::string> located = co_await ResourceLoader<T>::LocateAsync(fullPath, true);
        std::vector<pf::Task<TypedResource<T>>> loads;
        for (const auto& each : located) loads.push_back(LoadAsync(each, true));
        co_return co_await pf::WhenAll(std::move(loads));
    }

    void Unload(const std::string& path, bool isFullPath = false) override {
        const std::string fullPath = this->FullPathOf(path, isFullPath);
        if (localizationManager_) localizationManager_->UnloadLocalizedResource(fullPath);
        // Records are matched by either path, since one from the service may carry its localized
        // path: for Text/Intro and the locale fr, that is Localization/fr/Text/Intro. Empty
        // records are dropped in the same pass.
        const std::string localizedPath =
            localizationManager_ ? localizationManager_->BuildLocalizedResourcePath(fullPath) : fullPath;
        std::erase_if(LoadedLocalizedResources, [&](const TypedResource<T>& r) {
            return !r || r.Path() == fullPath || r.Path() == localizedPath;
        });
        // The base class is asked as well, because the source version may be loaded beside the
        // localized one.
        ResourceLoader<T>::Unload(fullPath, true);
    }

    void UnloadAll() override {
        for (const auto& resource : LoadedLocalizedResources) {
            if (!resource) continue;
            // Each resource is unloaded through the provider it names; one whose provider is gone
            // is skipped. The base class does not know this list, so its UnloadAll would leave
            // these resources loaded.
            if (auto provider = resource->Provider.lock()) provider->UnloadResource(resource.Path());
        }
        LoadedLocalizedResources.clear();
        ResourceLoader<T>::UnloadAll();
    }

    std::vector<TypedResource<T>> GetAllLoaded() const override {
        std::vector<TypedResource<T>> out = ResourceLoader<T>::GetAllLoaded();
        for (const auto& resource : LoadedLocalizedResources) {
            if (resource) out.push_back(resource);
        }
        return out;
    }

private:
    // Borrowed, not owned: it may be null, and otherwise has to outlive the loader.
    LocalizationManager* localizationManager_;
};

} // namespace Kestrova
