#pragma once
// One user of the team room (the list is held by ZuNetworkManager). The
// matchmaking records fill in the rest.
#include <cstdint>
#include <string>

struct MatchingUser {
    std::int64_t userNum = 0;
    std::string nickname;
};
