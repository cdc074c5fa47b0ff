#pragma once
// A scene component that names the debug identity of a build. Nothing reads
// it; it stays out of ServiceRecords.h so the records do not pull in the
// engine's component headers.
#include <string>

#include "platform/engine/ScriptBehaviour.h"

class DebugInfo : public pf::ScriptBehaviour {
public:
    std::string id = "anonymous";
    std::string address = "DebugEmailAdress";
};
