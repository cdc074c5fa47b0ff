#pragma once
// The engine's start-up: builds the services of the service table in their
// order, hands them to Engine::InitializeAsync, then plays the intro movie
// and the initialisation script when configured and shows the title UI.
//
// Order: the table's classes by priority (stable: ties keep the declared
// order), then depth first by constructor dependencies, so every service
// comes after those it takes.
//
// Decided:
// - A start-up requested while one is running waits for that one instead of
//   building a second root object and second services.
// - A start-up that fails (a constructor or an initialisation throws) leaves
//   nothing behind: the engine is destroyed, root object included, the error
//   reaches the caller, and the next start builds afresh.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Task.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/IEngineService.h"
#include "story/engine/ServiceTable.h"

namespace Kestrova {

class RuntimeInitializer : public pf::ScriptBehaviour {
public:
    // When set (the default), a new initializer component starts the engine
    // without waiting.
    bool initializeOnAwake = true;

    // Once at application load: loads the engine configuration and, when it
    // says so, starts the engine without waiting.
    static void OnApplicationLoaded();
    // The whole start-up; returns at once when the engine is initialised.
    static pf::Task<void> InitializeAsync();

    // The table's classes in construction order (exposed for tests and the
    // developer's view of the start-up).
    static std::vector<ServiceTable::Entry> OrderedEntries();
    // The engine configuration start-up uses (loaded at application load, or
    // on the first start-up).
    static const EngineConfiguration& EngineConfig();

protected:
    void Awake() override;

private:
    static pf::Task<void> RunStartUp();
    static std::vector<std::unique_ptr<IEngineService>> ConstructServices(IEngineBehaviour& behaviour);
};

} // namespace Kestrova
