#pragma once
// The attendance events: each event with the reward of every attendance day,
// how long it runs for a user and when it ends. The game-data loader fills it
// from the server table "attendanceEvent" (GameDB::attendanceEvent); it is
// read-only afterwards. The user's record of an event is
// AttendanceEventRecord (data/records/EventRecords.h).
//
// Decided: the table is held by GameDB like every other table, so it has no
// singleton access of its own.
#include <cstdint>
#include <map>
#include <vector>

#include "data/model/BattleEnums.h"
#include "data/records/Goods.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

// One attendance event.
struct AttendanceEvent {
    std::int32_t eventId = 0;          // an AttendanceEventRecord::EventID number
    std::int32_t daysToExpiration = 0; // days the event runs for a user
    std::map<std::int32_t, Duskwarden::Model::Goods> rewards; // by attendance day
    Duskwarden::Model::GameEventType gameEventType = Duskwarden::Model::GameEventType::NONE;
    pf::DateTime eventExpiration; // held in local time
    std::int32_t maxSize = 0;     // the most attendance days
};
PF_JSON_FIELDS(AttendanceEvent, PF_JSON_KEY(eventId, "eid"), PF_JSON_KEY(daysToExpiration, "exp"),
               PF_JSON_KEY(rewards, "rwd"), PF_JSON_KEY(gameEventType, "get"),
               PF_JSON_WITH(eventExpiration, "evex", pf::JsonEpochMs), PF_JSON_KEY(maxSize, "mxs"));

class AttendanceEventDB {
public:
    struct Model {
        std::vector<AttendanceEvent> attendanceEvent;
    };

    AttendanceEventDB() = default;
    // A row whose event id or event kind its enumeration lacks, or with a
    // day reward of a goods type that does not exist, is left out with one
    // "[AttendanceEventDB]" error line naming it; the other rows stay.
    explicit AttendanceEventDB(Model model);

    // The first row with that id; none when there is none.
    const AttendanceEvent* Find(std::int32_t eventId) const;

    const std::vector<AttendanceEvent> attendanceEvent{};
};
PF_JSON_FIELDS(AttendanceEventDB::Model, attendanceEvent);
