/*
 * Logs refused reply data at error level through the shared throttle.
 */
#include "data/records/ReplyChecks.h"

#include "core/log/LogThrottle.h"

namespace Duskwarden::Model {

void ReplyChecksLog(std::string_view kind, const std::string& line) {
    // The key's prefix separates these kinds from other throttle users' keys.
    dw::LogThrottle::Shared().Write(std::string("[Reply] ") + std::string(kind), dw::LogLevel::Error, "[Reply] " + line);
}

} // namespace Duskwarden::Model
