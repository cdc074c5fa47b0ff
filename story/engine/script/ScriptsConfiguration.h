#pragma once
// Where scripts come from and what plays at start-up.
#include <string>

#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"

namespace Kestrova {

struct ScriptsConfiguration : Configuration {
    // Played from its first line once the engine has started; none when empty.
    std::string InitializationScript;
};
PF_JSON_FIELDS(ScriptsConfiguration, InitializationScript);

} // namespace Kestrova
