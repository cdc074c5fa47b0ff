#pragma once
// The engine's resource providers and their manager. Least form: the host
// builds and initialises it; the providers are not here yet.
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

struct ResourceProviderConfiguration : Configuration {};

class ResourceProviderManager : public IEngineService {
public:
    explicit ResourceProviderManager(const ResourceProviderConfiguration& config) : config(config) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    ResourceProviderConfiguration config;
};

} // namespace Kestrova
