#pragma once
// The choice handler actors. Stand-in: the host builds and initialises it.
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

struct ChoiceHandlersConfiguration : Configuration {};

class ChoiceHandlerManager : public IEngineService {
public:
    explicit ChoiceHandlerManager(const ChoiceHandlersConfiguration& config) : config(config) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    ChoiceHandlersConfiguration config;
};

} // namespace Kestrova
