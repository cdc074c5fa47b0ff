#pragma once
// The player's state in one scripted tutorial, as the tutorial service's
// replies carry it (its list, a start's reply) and the tutorial table holds it.
#include <cstdint>

#include "platform/lib/Json.h"

struct UserTutorial {
    std::int64_t userNum = 0;
    std::int32_t tutorialNum = 0; // a tutorial code: 101 the prologue, 201 and 202 the class battles
    bool cleared = false;
};
PF_JSON_FIELDS(UserTutorial, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(tutorialNum, "ttn"), PF_JSON_KEY(cleared, "clr"));
