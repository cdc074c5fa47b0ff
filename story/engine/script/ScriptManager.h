#pragma once
// Loads scripts by name. Least form: the host builds and initialises it; the
// loading is not here yet.
#include "story/engine/IEngineService.h"
#include "story/engine/script/ScriptsConfiguration.h"

namespace Kestrova {

class ResourceProviderManager;
class LocalizationManager;

class ScriptManager : public IEngineService {
public:
    ScriptManager(const ScriptsConfiguration& config, ResourceProviderManager& providers,
                  LocalizationManager& localization)
        : config(config), providers_(providers), localization_(localization) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    ScriptsConfiguration config;

private:
    ResourceProviderManager& providers_;
    LocalizationManager& localization_;
};

} // namespace Kestrova
