#pragma once
// The engine's locale. Least form: the host builds and initialises it.
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

class ResourceProviderManager;

struct LocalizationConfiguration : Configuration {};

class LocalizationManager : public IEngineService {
public:
    LocalizationManager(const LocalizationConfiguration& config, ResourceProviderManager& providers)
        : config(config), providers_(providers) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    LocalizationConfiguration config;

private:
    ResourceProviderManager& providers_;
};

} // namespace Kestrova
