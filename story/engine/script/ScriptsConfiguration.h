#pragma once
// Where scripts come from and what plays at start-up.
#include <string>

#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"

namespace Kestrova {

struct ScriptsConfiguration : Configuration {
    static constexpr const char* DefaultScriptsPathPrefix = "Scripts";

    ResourceLoaderConfiguration Loader{DefaultScriptsPathPrefix};
    // The script whose define lines apply to every script; none when empty.
    std::string GlobalDefinesScript;
    // Played from its first line once the engine has started; none when empty.
    std::string InitializationScript;
    // What the title menu plays.
    std::string TitleScript;
    // What a new game starts with; empty: the first script found.
    std::string StartGameScript;
    // External scripts from local files: their commands run like ours, so
    // only a build made for modding turns this on.
    bool EnableCommunityModding = false;
    ResourceLoaderConfiguration ExternalLoader{DefaultScriptsPathPrefix, {ResourceProviderType::Local}};
    bool EnableNavigator = true;
    bool ShowNavigatorOnInit = false;
    int NavigatorSortOrder = 900;
};
PF_JSON_FIELDS(ScriptsConfiguration, Loader, GlobalDefinesScript, InitializationScript, TitleScript, StartGameScript,
               EnableCommunityModding, ExternalLoader, EnableNavigator, ShowNavigatorOnInit, NavigatorSortOrder);

} // namespace Kestrova
