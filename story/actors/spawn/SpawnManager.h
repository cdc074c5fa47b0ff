#pragma once
// Spawned scene objects. Stand-in: the host builds and initialises it.
#include "story/engine/IEngineService.h"

namespace Kestrova {

class ResourceProviderManager;

class SpawnManager : public IEngineService {
public:
    explicit SpawnManager(ResourceProviderManager& providers) : providers_(providers) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

private:
    ResourceProviderManager& providers_;
};

} // namespace Kestrova
