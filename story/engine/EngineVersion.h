#pragma once
// The engine's version and build date, carried by the application as the
// JSON resource "Kestrova/EngineVersion" ({"engineVersion": ..., "buildDate": ...}).
#include <optional>
#include <string>

#include "platform/lib/Json.h"

namespace Kestrova {

struct EngineVersion {
    static constexpr const char* ResourcePath = "Kestrova/EngineVersion";

    std::string engineVersion;
    std::string buildDate;

    const std::string& Version() const { return engineVersion; }
    const std::string& Build() const { return buildDate; }

    // None when the resource is missing or not a valid version record.
    static std::optional<EngineVersion> LoadFromResources();
};
PF_JSON_FIELDS(EngineVersion, engineVersion, buildDate);

} // namespace Kestrova
