#pragma once
// The entry window of a battle mode (the reply of the beta-mode entry check):
// from when to when the mode can be entered, and whether it can at all.
#include <string>

#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// Read-only once decoded.
class BattleTime {
public:
    pf::DateTime startTime;  // local time
    pf::DateTime expireTime; // local time
    bool isEnterable = false;

    // Whether the mode can be entered now (device clock), both bounds
    // inclusive; desc receives the reason when not: the window's message
    // when the clock is outside it (also when entry is off as well), else
    // the closed message.
    bool IsEnterableTime(std::string& desc) const;
};
PF_JSON_FIELDS(BattleTime, PF_JSON_WITH(startTime, "stm", pf::JsonEpochMs),
               PF_JSON_WITH(expireTime, "etm", pf::JsonEpochMs), PF_JSON_KEY(isEnterable, "csm"));

} // namespace Duskwarden::Model
