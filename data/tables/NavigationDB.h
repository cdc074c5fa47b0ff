#pragma once
// The crafting navigator's action scores by navigator type. The game-data
// loader does not load it (GameDB::navigation stays none) and nothing asks
// it; it reads its server form when one is given.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/lib/Json.h"

struct ActionScoreData {
    std::int32_t navigatorType = 0;
    std::int32_t actionScore = 0;
};
PF_JSON_FIELDS(ActionScoreData, PF_JSON_KEY(navigatorType, "cod"), PF_JSON_KEY(actionScore, "asr"));

class NavigationDB {
public:
    struct Model {
        std::vector<ActionScoreData> navigation;
    };

    NavigationDB() = default;
    // The scores by type in list order: a later row of a type replaces the
    // earlier score.
    explicit NavigationDB(Model model);

    // Decided: a type without a row scores 0, the score of no action.
    std::int32_t GetActionScore(std::int32_t navigatorType) const;

private:
    std::vector<ActionScoreData> actionScores;
    std::map<std::int32_t, std::int32_t> actionScoreMap;
};
PF_JSON_FIELDS(NavigationDB::Model, navigation);
