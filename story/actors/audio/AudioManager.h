#pragma once
// Music, sounds and voices. Stand-in: the host builds and initialises it.
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

class ResourceProviderManager;
class LocalizationManager;

struct AudioConfiguration : Configuration {};

class AudioManager : public IEngineService {
public:
    AudioManager(const AudioConfiguration& config, ResourceProviderManager& providers,
                 LocalizationManager& localization)
        : config(config), providers_(providers), localization_(localization) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    AudioConfiguration config;

private:
    ResourceProviderManager& providers_;
    LocalizationManager& localization_;
};

} // namespace Kestrova
