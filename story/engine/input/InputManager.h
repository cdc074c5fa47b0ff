#pragma once
// The engine's named inputs. Least form: the host builds and initialises it;
// the inputs and their samplers are not here yet.
#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

struct InputConfiguration : Configuration {};

class InputManager : public IEngineService {
public:
    InputManager(const InputConfiguration& config, IEngineBehaviour& behaviour)
        : config(config), behaviour_(behaviour) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    InputConfiguration config;

private:
    IEngineBehaviour& behaviour_;
};

} // namespace Kestrova
