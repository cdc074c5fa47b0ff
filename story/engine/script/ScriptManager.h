#pragma once
// Loads scripts by name. Least form: the host builds and initialises it; the
// loading is not here yet.
#include <memory>
#include <string>
#include <vector>

#include "story/engine/IEngineService.h"
#include "story/engine/script/ScriptsConfiguration.h"

namespace Kestrova {

class ResourceProviderManager;
class Script;
class LocalizationManager;

class ScriptManager : public IEngineService {
public:
    ScriptManager(const ScriptsConfiguration& config, ResourceProviderManager& providers,
                  LocalizationManager& localization)
        : config(config), providers_(providers), localization_(localization) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    // The script of that name, none when it does not load.
    virtual pf::Task<std::shared_ptr<Script>> LoadScriptAsync(const std::string& name) {
        (void)name;
        co_return nullptr;
    }
    // Every script there is.
    virtual pf::Task<std::vector<std::shared_ptr<Script>>> LoadAllScriptsAsync() { co_return {}; }

    ScriptsConfiguration config;

private:
    ResourceProviderManager& providers_;
    LocalizationManager& localization_;
};

} // namespace Kestrova
