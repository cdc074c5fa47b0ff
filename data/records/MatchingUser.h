#pragma once
// One user of the team prepare room, as the matchmaking server lists it (the
// list is held by ZuNetworkManager).
#include <cstdint>
#include <string>

#include "platform/lib/Json.h"

struct MatchingUser {
    std::int64_t userNum = 0;
    std::string nickname;
    std::int32_t rankPoint = 0;
    std::int32_t teamNumber = 0;
    bool batchEnd = false;
    bool isHost = false;
};
PF_JSON_FIELDS(MatchingUser, nickname, userNum, rankPoint, teamNumber, batchEnd, isHost);
