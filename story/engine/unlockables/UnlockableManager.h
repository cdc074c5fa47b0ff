#pragma once
// The engine's unlock flags. Least form: the host builds and initialises it;
// the flags are not here yet.
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

struct UnlockablesConfiguration : Configuration {};

class UnlockableManager : public IEngineService {
public:
    explicit UnlockableManager(const UnlockablesConfiguration& config) : config(config) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    UnlockablesConfiguration config;
};

} // namespace Kestrova
