#pragma once
// The background actors. Stand-in: the host builds and initialises it.
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

class CameraManager;

struct BackgroundsConfiguration : Configuration {};

class BackgroundManager : public IEngineService {
public:
    BackgroundManager(const BackgroundsConfiguration& config, CameraManager& camera)
        : config(config), camera_(camera) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    BackgroundsConfiguration config;

private:
    CameraManager& camera_;
};

} // namespace Kestrova
