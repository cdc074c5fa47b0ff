#pragma once
// Base of the objects that parametrise the engine's services. A configuration
// class is a plain struct deriving from Configuration whose fields carry their
// defaults and are listed once with PF_JSON_FIELDS (platform/lib/Json.h); the
// application may carry a JSON resource "Kestrova/Configuration/<class name>"
// that overrides them. The host (Engine.h) loads one for each service it builds.
#include <string>

namespace Kestrova {

class Configuration {
public:
    static constexpr const char* ResourcesPath = "Kestrova/Configuration";
    virtual ~Configuration() = default;
};

} // namespace Kestrova
