#pragma once
// A spectated player's skill as the spectator follows it. Least form: the
// hub hands it to the followed player's panel; the skill's own state and
// its updates from the feed come with the players model.
#include <cstdint>

class PlayerSkillContext {
public:
    std::int64_t userNum = 0;
    std::int32_t skillId = 0;
};
