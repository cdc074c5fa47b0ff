/*
 * Reads the engine's version record from its JSON resource, giving none both when there is no text
 * to read and when the text does not parse; the latter also logs a warning.
 */
#include "story/engine/EngineVersion.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "story/engine/Configuration.h"

namespace Kestrova {

std::optional<EngineVersion> EngineVersion::LoadFromResources() {
    std::string text;
    if (!Configuration::ReadResourceText(ResourcePath, text)) return std::nullopt;
    try {
        return pf::FromJson<EngineVersion>(text);
    } catch (const std::exception& error) {
        ZuLogger::LogWarning(std::string("The engine version resource `") + ResourcePath +
                             "` is not valid: " + error.what());
        return std::nullopt;
    }
}

} // namespace Kestrova
