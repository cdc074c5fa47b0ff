/*
 * Looks up a match location by position; failures are logged and give an empty string.
 */
#include "data/records/BattleOptionParam.h"

#include "core/log/ZuLogger.h"

namespace Duskwarden::Model {

std::string BattleOptionParam::GetLocationByIndex(int index) const {
    if (!targetLocationList) {
        ZuLogger::LogError("List<string> targetLocationList is null.");
        return {};
    }
    // An empty list refuses even index 0, since an index equal to the size is outside.
    if (index < 0 || static_cast<std::size_t>(index) >= targetLocationList->size()) {
        ZuLogger::LogError("Index out of range. List<string> targetLocationList");
        return {};
    }
    return (*targetLocationList)[static_cast<std::size_t>(index)];
}

} // namespace Duskwarden::Model
