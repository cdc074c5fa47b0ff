#pragma once
// The engine-wide switches.
#include <string>

#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"

namespace Kestrova {

struct EngineConfiguration : Configuration {
    std::string GeneratedDataPath = "KestrovaData";
    bool OverrideObjectsLayer = false;
    int ObjectsLayer = 0;
    bool InitializeOnApplicationLoad = true;
    // Kept in the data; start-up shows no initialisation screen.
    bool ShowInitializationUI = true;
    bool ShowTitleUI = true;
    // On unless the application's configuration resource turns it off: the
    // console runs any script command, so a release build's data should.
    bool EnableDevelopmentConsole = true;
    int ToggleConsoleKey = 96; // the back-quote key
};
PF_JSON_FIELDS(EngineConfiguration, GeneratedDataPath, OverrideObjectsLayer, ObjectsLayer, InitializeOnApplicationLoad,
               ShowInitializationUI, ShowTitleUI, EnableDevelopmentConsole, ToggleConsoleKey);

} // namespace Kestrova
