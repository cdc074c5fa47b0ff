#pragma once
// The engine-wide switches.
#include <string>

#include "story/engine/Configuration.h"

namespace Kestrova {

struct EngineConfiguration : Configuration {
    std::string GeneratedDataPath = "KestrovaData";
    bool OverrideObjectsLayer = false;
    int ObjectsLayer = 0;
    bool InitializeOnApplicationLoad = true;
    bool ShowInitializationUI = true;
    bool ShowTitleUI = true;
    bool EnableDevelopmentConsole = true;
    int ToggleConsoleKey = 96; // the back-quote key
};

} // namespace Kestrova
