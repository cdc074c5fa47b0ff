#pragma once
// The engine service that makes resource providers on demand, one per
// provider type, and hands out ordered provider lists (what loaders walk).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/lib/EnumTable.h"
#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"
#include "story/engine/resources/ProviderListExtensions.h"

namespace Kestrova {

PF_ENUM(ResourceProviderType, int, (Project, 0), (Local, 1), (GoogleDrive, 2));

// Static: a script's resources are held for the whole script when it starts;
// Dynamic: a window of commands ahead, released as play goes on.
PF_ENUM(ResourcePolicy, int, (Static, 0), (Dynamic, 1));

struct ResourceProviderConfiguration : Configuration {
    Kestrova::ResourcePolicy ResourcePolicy = Kestrova::ResourcePolicy::Static;
    int DynamicPolicySteps = 25;
    bool OptimizeLoadingPriority = true;
    bool LogResourceLoading = false;
    // Below the application's data folder.
    std::string LocalRootPath = "Resources";
};
PF_JSON_FIELDS(ResourceProviderConfiguration, ResourcePolicy, DynamicPolicySteps, OptimizeLoadingPriority,
               LogResourceLoading, LocalRootPath);

class ResourceProviderManager : public IEngineService {
public:
    // With the dynamic policy and OptimizeLoadingPriority, background loading
    // is set to low priority here.
    explicit ResourceProviderManager(const ResourceProviderConfiguration& config);
    ~ResourceProviderManager() override;

    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override {}
    void DestroyService() override;

    pf::Event<float> OnLoadProgress;
    // "[<provider class>] <message>".
    pf::Event<const std::string&> OnProviderMessage;
    // Whether any provider is loading, at every progress change.
    pf::Event<bool> OnLoad;

    // Made on the first request; the answer, none included, is kept.
    std::shared_ptr<IResourceProvider> GetProvider(ResourceProviderType type);
    // For each distinct type in order, its provider when it has one.
    ProviderList GetProviderList(const std::vector<ResourceProviderType>& types);
    bool IsProviderInitialized(ResourceProviderType type) const { return providers.contains(type); }

    bool IsAnyLoading() const;
    // The mean progress of the providers made so far; 1 before any exists.
    float AverageLoadProgress() const;
    Kestrova::ResourcePolicy ResourcePolicy() const { return config.ResourcePolicy; }
    int DynamicPolicySteps() const { return config.DynamicPolicySteps < 1 ? 1 : config.DynamicPolicySteps; }
    bool LogResourceLoading() const { return config.LogResourceLoading; }

    ResourceProviderConfiguration config;

private:
    std::shared_ptr<IResourceProvider> CreateProvider(ResourceProviderType type);
    void HandleLowMemory();

    std::map<ResourceProviderType, std::shared_ptr<IResourceProvider>> providers;
    pf::EventToken progressToken_;
    pf::EventToken lowMemoryToken_;
    bool subscribed_ = false;
};

} // namespace Kestrova
