#pragma once
// Plays scripts command by command. Least form: the host builds and
// initialises it; playing does nothing yet.
#include <string>

#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

class ScriptManager;
class InputManager;
class ResourceProviderManager;

struct ScriptPlayerConfiguration : Configuration {};

class ScriptPlayer : public IEngineService {
public:
    ScriptPlayer(const ScriptPlayerConfiguration& config, ScriptManager& scripts, InputManager& input,
                 ResourceProviderManager& providers)
        : config(config), scripts_(scripts), input_(input), providers_(providers) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    // Loads the script by name and plays it from the given spot.
    virtual pf::Task<void> PreloadAndPlayAsync(const std::string& scriptName, int startLineIndex = 0,
                                               int startInlineIndex = 0, const std::string& label = {}) {
        (void)scriptName;
        (void)startLineIndex;
        (void)startInlineIndex;
        (void)label;
        co_return;
    }

    ScriptPlayerConfiguration config;
    // Commands of every script, counted at start-up.
    int TotalCommandsCount = 0;
    // Distinct commands ever played.
    int PlayedCommandsCount() const { return 0; }

private:
    ScriptManager& scripts_;
    InputManager& input_;
    ResourceProviderManager& providers_;
};

} // namespace Kestrova
