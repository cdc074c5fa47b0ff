#include "data/model/MatchSideRecords.h"

#include <string>

#include "core/log/ZuLogger.h"

namespace Duskwarden::Model {

namespace {
void LogFlag(const char* method, bool flag) {
    ZuLogger::DebugHighlight(std::string("[MyInfoData.") + method + "] this.isChatRestricted = " +
                             (flag ? "True" : "False"));
}
} // namespace

void MyInfoData::SetChatRestricted(bool restricted) {
    isChatRestricted = restricted;
    LogFlag("SetChatRestricted", isChatRestricted);
}

bool MyInfoData::GetChatRestricted() const {
    LogFlag("GetChatRestricted", isChatRestricted);
    return isChatRestricted;
}

} // namespace Duskwarden::Model
