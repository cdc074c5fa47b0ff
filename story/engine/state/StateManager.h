#pragma once
// Saves, loads and resets the engine's state. Least form: the host builds and
// initialises it.
#include "story/engine/Configuration.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

struct StateConfiguration : Configuration {};

class StateManager : public IEngineService {
public:
    StateManager(const StateConfiguration& config, const EngineConfiguration& engineConfig)
        : config(config), engineConfig_(engineConfig) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    StateConfiguration config;

private:
    EngineConfiguration engineConfig_;
};

} // namespace Kestrova
