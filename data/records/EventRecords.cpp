/*
 * Decides from the stored dates and counters whether an event is over or rewardable, and picks the
 * text and icon of a bonus event. Nothing is cached, so IsExpired reads the device clock on each
 * call and its answer can change between two calls.
 */
#include "data/records/EventRecords.h"

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

// The date is held in local time, so it is converted before it meets the UTC clock; an end equal
// to now is already expired.
bool AttendanceEventRecord::IsExpired() const { return expireDtm.ToUniversalTime() <= pf::DateTime::UtcNow(); }

bool AttendanceEventRecord::IsContainEventView() const { return eventId != static_cast<int>(EventID::SEASON_VOTE); }

AttendanceEventRecord::EventID AttendanceEventRecord::GetEventID() const {
    return ZuEnum::ConvertInt<EventID>(eventId);
}

bool AttendanceEventRecord::IsGetRewardable() const { return attendanceCount >= 1 && !rewarded; }

bool BonusRewardEvent::IsExpired() const {
    const pf::DateTime now = pf::DateTime::Now();
    // Both bounds are exclusive: an event from 10:00 to 12:00 runs at 11:00, but not at exactly
    // 10:00 or 12:00.
    if (beginDtm >= now) return true;
    return endDtm <= now;
}

std::string BonusRewardEvent::GetDesc() const {
    // GOLD for DAILY_QUEST gives "BonusEvent/GOLD/DAILY_QUEST", so renaming an enumeration member
    // changes which text is looked up.
    const std::string key =
        pf::Format("BonusEvent/{0}/{1}", PfEnumTable(type).ToString(type), PfEnumTable(target).ToString(target));
    ZuLogger::DebugHighlight(pf::Format("[BonusRewadEvent.GetDesc] key = {0}    :    reate = {1}", key, bonusRate));
    return LocalizationDB::StringFormat(key, bonusRate);
}

std::string BounusRewardEventExtension::GetIconName(BonusRewardEventType bonusType, BonusRewardEventTarget target) {
    // Tested before the type, so GOLD on WEEKLY_QUEST gets the quest icon.
    if (IsQuest(target)) return "Lobby_Icon_Quest";
    switch (bonusType) {
    case BonusRewardEventType::GOLD: return "Lobby_Icon_EventGold";
    case BonusRewardEventType::VORNPOINT: return "Lobby_Icon_EventVP";
    case BonusRewardEventType::CHARACTER_EXP: return "Lobby_Icon_EventConfidence";
    case BonusRewardEventType::CREDIT: return "Lobby_Icon_EventCredit";
    default: return std::string();
    }
}

bool BounusRewardEventExtension::IsQuest(BonusRewardEventTarget target) {
    return target == BonusRewardEventTarget::DAILY_QUEST || target == BonusRewardEventTarget::WEEKLY_QUEST ||
           target == BonusRewardEventTarget::ALL_QUEST;
}

} // namespace Duskwarden::Model
