#pragma once
// The user's attendance records (one per attendance event) and the bonus
// reward events that raise a reward kind for a while, as the REST replies
// carry them. The attendance table itself is AttendanceEventDB
// (data/tables/AttendanceEventDB.h).
#include <cstdint>
#include <string>

#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// The user's state in one attendance event.
class AttendanceEventRecord {
public:
    PF_ENUM_IN_CLASS(EventID, std::int32_t, (NONE, 0), (NEW_USER, 1), (X_MAS, 2), (FIRST_INAPP, 3),
                     (SEASON_VOTE, 4), (REPEAT, 5), (SIXTH_ATTENDANCE, 100), (NEW_YEAR_ATTENDANCE, 101));

    std::int32_t eventId = 0;
    std::int32_t attendanceCount = 0; // days attended
    bool isActivatedNow = false;      // running for the user now
    pf::DateTime startDtm;            // dates held in local time
    pf::DateTime lastAttendDtm;
    pf::DateTime expireDtm;
    bool rewarded = false;

    // The end is not after the device's current UTC time.
    bool IsExpired() const;
    // Every event but the season vote, which the event view leaves out.
    bool IsContainEventView() const;
    // The event as EventID; NONE for a number the enumeration lacks.
    EventID GetEventID() const;
    // Attended at least once and not yet rewarded.
    bool IsGetRewardable() const;
};
PF_JSON_FIELDS(AttendanceEventRecord, PF_JSON_KEY(eventId, "eid"), PF_JSON_KEY(attendanceCount, "cnt"),
               PF_JSON_KEY(isActivatedNow, "atv"), PF_JSON_WITH(startDtm, "sd", pf::JsonEpochMs),
               PF_JSON_WITH(lastAttendDtm, "lad", pf::JsonEpochMs), PF_JSON_WITH(expireDtm, "ed", pf::JsonEpochMs),
               PF_JSON_KEY(rewarded, "rwd"));

PF_ENUM(BonusRewardEventType, std::int32_t, (NONE, 0), (GOLD, 1), (VORNPOINT, 2), (CHARACTER_EXP, 3), (CREDIT, 4));
PF_ENUM(BonusRewardEventTarget, std::int32_t, (NONE, 0), (NORMAL, 1), (RANK, 2), (NORMAL_RANK, 3), (TEAM, 4),
        (ALL, 11), (DAILY_QUEST, 101), (WEEKLY_QUEST, 102), (ALL_QUEST, 111));

// A reward kind raised by a rate for a while, for some game modes or quests.
class BonusRewardEvent {
public:
    BonusRewardEventType type = BonusRewardEventType::NONE;
    BonusRewardEventTarget target = BonusRewardEventTarget::NONE;
    std::int32_t bonusRate = 0; // shown as a number
    pf::DateTime beginDtm;      // dates held in local time
    pf::DateTime endDtm;

    // Against the device's local time: false only while begin < now < end
    // (an event that has not started yet counts as expired too).
    bool IsExpired() const;
    // The text of "BonusEvent/{type}/{target}" (member names) formatted with
    // the rate.
    std::string GetDesc() const;
};
PF_JSON_FIELDS(BonusRewardEvent, PF_JSON_KEY(type, "ty"), PF_JSON_KEY(target, "tg"), PF_JSON_KEY(bonusRate, "r"),
               PF_JSON_WITH(beginDtm, "bd", pf::JsonEpochMs), PF_JSON_WITH(endDtm, "ed", pf::JsonEpochMs));

struct BounusRewardEventExtension {
    // "Lobby_Icon_Quest" for the quest targets whatever the type; otherwise
    // the type's lobby icon, an empty text for a type without one.
    static std::string GetIconName(BonusRewardEventType bonusType, BonusRewardEventTarget target);
    // DAILY_QUEST, WEEKLY_QUEST or ALL_QUEST.
    static bool IsQuest(BonusRewardEventTarget target);
};

} // namespace Duskwarden::Model
