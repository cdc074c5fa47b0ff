/*
 * Makes providers on demand, keeps them by type and passes their events on as the manager's own. A
 * progress change goes from a provider to OnLoadProgress, and from there to the handler added at
 * initialization, which raises OnLoad. The map may hold null for a type without a provider, so
 * each loop over it skips such entries. Destroying the service unloads the providers but keeps
 * them; the destructor is what cuts their events off.
 */
#include "story/engine/resources/ResourceProviderManager.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "platform/engine/BackgroundLoading.h"
#include "platform/engine/Resources.h"
#include "platform/lib/Format.h"
#include "story/engine/resources/AudioConverters.h"
#include "story/engine/resources/ImageConverters.h"
#include "story/engine/resources/LocalResourceProvider.h"
#include "story/engine/resources/ProjectResourceProvider.h"
#include "story/engine/script/ScriptAssetConverters.h"

namespace Kestrova {

ResourceProviderManager::ResourceProviderManager(const ResourceProviderConfiguration& config) : config(config) {
    // The name config here means the parameter, which hides the member just copied from it. With
    // the Static policy the priority is left as it is.
    if (config.ResourcePolicy == ResourcePolicy::Dynamic && config.OptimizeLoadingPriority) {
        pf::BackgroundLoading::SetPriority(pf::ThreadPriority::Low);
    }
}

ResourceProviderManager::~ResourceProviderManager() {
    // Loaders may keep providers beyond the manager; their events must not
    // reach it any more.
    for (const auto& [type, provider] : providers) {
        if (!provider) continue;
        // Clear drops all handlers of the provider's event, not only the manager's own.
        provider->OnLoadProgress.Clear();
        provider->OnMessage.Clear();
    }
    // The low-memory event lives outside the manager and its handler captures this, so it must be
    // removed before the manager goes. After DestroyService the flag is false and nothing is
    // removed twice.
    if (subscribed_) {
        OnLoadProgress.Remove(progressToken_);
        pf::Resources::LowMemory().Remove(lowMemoryToken_);
    }
}

pf::Task<void> ResourceProviderManager::InitializeServiceAsync() {
    // Guards against a second call: new tokens would overwrite the old ones, and the first
    // handlers could then no longer be removed.
    if (!subscribed_) {
        // The progress value is ignored because it belongs to one provider. If one has just
        // reached 1 while another stands at 0.4, OnLoad still has to report true.
        progressToken_ = OnLoadProgress.Add([this](float) { OnLoad.Raise(IsAnyLoading()); });
        lowMemoryToken_ = pf::Resources::LowMemory().Add([this] { HandleLowMemory(); });
        subscribed_ = true;
    }
    co_return;
}

// Unsubscribes before unloading, so progress raised by the unloading does not reach OnLoad.
// Resetting the flag lets a later InitializeServiceAsync subscribe again.
void ResourceProviderManager::DestroyService() {
    if (subscribed_) {
        OnLoadProgress.Remove(progressToken_);
        pf::Resources::LowMemory().Remove(lowMemoryToken_);
        subscribed_ = false;
    }
    for (const auto& [type, provider] : providers) {
        if (provider) provider->UnloadResources();
    }
}

std::shared_ptr<IResourceProvider> ResourceProviderManager::GetProvider(ResourceProviderType type) {
    // Tests for the key, not for a non-null value, so a type that gave null is not tried again.
    if (const auto it = providers.find(type); it != providers.end()) return it->second;
    auto provider = CreateProvider(type);
    providers[type] = provider;
    if (provider) {
        provider->OnLoadProgress.Add([this](float progress) { OnLoadProgress.Raise(progress); });
        // Captures the name by value rather than the provider: a shared pointer to the provider
        // inside its own event would keep it alive for good.
        provider->OnMessage.Add([this, name = provider->ClassName()](const std::string& message) {
            OnProviderMessage.Raise("[" + name + "] " + message);
        });
    }
    return provider;
}

// Asking for a list also creates the providers in it. For Local, GoogleDrive, Local, Project the
// result is the Local provider and then the Project one: the repeat is skipped and GoogleDrive
// yields null.
ProviderList ResourceProviderManager::GetProviderList(const std::vector<ResourceProviderType>& types) {
    ProviderList list;
    std::vector<ResourceProviderType> seen;
    for (const auto type : types) {
        if (std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
        seen.push_back(type);
        if (auto provider = GetProvider(type)) list.push_back(std::move(provider));
    }
    return list;
}

bool ResourceProviderManager::IsAnyLoading() const {
    return std::any_of(providers.begin(), providers.end(),
                       [](const auto& entry) { return entry.second && entry.second->IsLoading(); });
}

// Null entries count neither in the sum nor in the divisor. With Project at 0.5, Local at 1 and a
// null GoogleDrive entry the result is 1.5 / 2 = 0.75.
float ResourceProviderManager::AverageLoadProgress() const {
    float sum = 0.0f;
    int count = 0;
    for (const auto& [type, provider] : providers) {
        if (!provider) continue;
        sum += provider->LoadProgress();
        ++count;
    }
    return count == 0 ? 1.0f : sum / static_cast<float>(count);
}

std::shared_ptr<IResourceProvider> ResourceProviderManager::CreateProvider(ResourceProviderType type) {
    switch (type) {
    case ResourceProviderType::Project:
        return std::make_shared<ProjectResourceProvider>();
    case ResourceProviderType::Local: {
        // LocalRootPath is read at this moment, on the first request for the Local provider, not
        // when the manager is built.
        auto local = std::make_shared<LocalResourceProvider>(config.LocalRootPath);
        local->AddConverter(std::make_shared<JpgOrPngToTextureConverter>());
        local->AddConverter(std::make_shared<KestoToScriptAssetConverter>());
        local->AddConverter(std::make_shared<WavToAudioClipConverter>());
        // Audio is already taken by WAV: the first converter of a type wins.
        local->AddConverter(std::make_shared<Mp3ToAudioClipConverter>());
        return local;
    }
    case ResourceProviderType::GoogleDrive:
        // Returns null without logging an error; GetProvider stores that answer.
        return nullptr;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    ZuLogger::LogError(pf::Format("Failed to initialize provider '{0}'.", type));
    return nullptr;
}

// Asks the engine to drop unused assets and does not call the providers, so the records they hold
// stay in place.
void ResourceProviderManager::HandleLowMemory() {
    ZuLogger::LogWarning("Forcing resource unloading due to out of memory.");
    pf::Resources::UnloadUnusedAssets();
}

} // namespace Kestrova
