#pragma once
// The attendance table the event popup's tests share: a seven-day calendar
// (event 1: an asset, a character, a furniture day outside the kinds a cell
// draws, a ticket, a skin on the last day), a one-day calendar with a lantern (event
// 2), the three first-purchase characters (event 3), a three-day repeat
// (event 5), and the two boards (100 opens with an announcer, 101 with a
// skin; 101 has more days than a board has slots).
#include <memory>

#include "data/tables/AttendanceEventDB.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Json.h"

namespace dwtest {

inline void SetEventPopupAttendanceTable() {
    GameDB::set_attendanceEvent(std::make_shared<AttendanceEventDB>(pf::FromJson<AttendanceEventDB::Model>(R"({
      "attendanceEvent": [
        {"eid": 1, "rwd": {"1": {"c": "1-GOLD", "a": 100}, "2": {"c": "1-GEM", "a": 10}, "3": {"c": "1-GOLD", "a": 200},
                           "4": {"c": "16-CHAIR", "a": 1}, "5": {"c": "2-31", "a": 1}, "6": {"c": "12-CHARACTER_EXP_25", "a": 3},
                           "7": {"c": "4-101", "a": 1}}, "mxs": 7},
        {"eid": 2, "rwd": {"1": {"c": "1-GOLD", "a": 5}, "2": {"c": "19-LANTERN_01", "a": 1}}, "mxs": 2},
        {"eid": 3, "rwd": {"1": {"c": "2-31", "a": 1}, "2": {"c": "2-33", "a": 1}, "3": {"c": "2-34", "a": 1}}, "mxs": 3},
        {"eid": 5, "rwd": {"1": {"c": "1-GOLD", "a": 10}, "2": {"c": "1-GOLD", "a": 20}, "3": {"c": "1-GEM", "a": 5}}, "mxs": 3},
        {"eid": 100, "rwd": {"1": {"c": "18-ANNIVERSARY_6TH", "a": 1}, "2": {"c": "1-GOLD", "a": 100},
                             "3": {"c": "1-GEM", "a": 10}}, "mxs": 3},
        {"eid": 101, "rwd": {"1": {"c": "4-03309", "a": 1}, "2": {"c": "1-GOLD", "a": 1}, "3": {"c": "1-GOLD", "a": 2},
                             "4": {"c": "1-GOLD", "a": 3}, "5": {"c": "1-GOLD", "a": 4}, "6": {"c": "1-GOLD", "a": 5},
                             "7": {"c": "1-GOLD", "a": 6}, "8": {"c": "1-GOLD", "a": 7}}, "mxs": 8}
      ]})")));
}

} // namespace dwtest
