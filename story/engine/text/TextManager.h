#pragma once
// The engine's managed texts. Least form: the host builds and initialises it;
// the text documents are not here yet.
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

class ResourceProviderManager;
class LocalizationManager;

struct ManagedTextConfiguration : Configuration {};

class TextManager : public IEngineService {
public:
    TextManager(const ManagedTextConfiguration& config, ResourceProviderManager& providers,
                LocalizationManager& localization)
        : config(config), providers_(providers), localization_(localization) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    ManagedTextConfiguration config;

private:
    ResourceProviderManager& providers_;
    LocalizationManager& localization_;
};

} // namespace Kestrova
