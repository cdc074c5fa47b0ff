/*
 * Decides whether a battle mode can be entered, from the server's flag and its time window, and
 * hands back a localized reason for a refusal.
 */
#include "data/records/BattleTime.h"

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

bool BattleTime::IsEnterableTime(std::string& desc) const {
    desc.clear();
    bool enterable = true;
    if (!isEnterable) {
        desc = LocalizationDB::Dynamic("입장이 불가능합니다.");
        ZuLogger::Debug("[BattleTime] Status is not enterable");
        enterable = false;
    }
    // Read once, so both bounds and the log line judge the same instant.
    const pf::DateTime now = pf::DateTime::Now();
    if (now < startTime || now > expireTime) {
        desc = LocalizationDB::Dynamic("입장 가능한 시간이 아니에요.");
        ZuLogger::Debug("[BattleTime] now " + now.ToString());
        ZuLogger::Debug(pf::Format("[BattleTime] Time is not enterable in range {0} ~ {1}", startTime, expireTime));
        enterable = false;
    }
    return enterable;
}

} // namespace Duskwarden::Model
