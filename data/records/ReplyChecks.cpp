#include "data/records/ReplyChecks.h"

#include "core/log/ZuLogger.h"

namespace Duskwarden::Model {

void ReplyChecksLog(const std::string& line) { ZuLogger::LogError("[Reply] " + line); }

} // namespace Duskwarden::Model
