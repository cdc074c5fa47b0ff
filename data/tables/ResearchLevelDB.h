#pragma once
// The researcher level table: the player's account level by experience, with
// the reward of each level. The game-data loader fills it from the server
// table "researcherLevel" (GameDB::researcherLevel); it is read-only
// afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "platform/lib/Json.h"

struct ResearcherLevelData {
    std::int32_t level = 0;
    std::int32_t minExp = 0; // the experience threshold of the level (see ResearchLevelDB::GetLevel)
    Duskwarden::Model::Goods rewardGoods;
};
PF_JSON_FIELDS(ResearcherLevelData, PF_JSON_KEY(level, "l"), PF_JSON_KEY(minExp, "e"), PF_JSON_KEY(rewardGoods, "r"));

class ResearchLevelDB {
public:
    struct Model {
        std::vector<ResearcherLevelData> researcherLevels;
    };

    // An empty table: no rows, maxLevel 0.
    ResearchLevelDB() = default;
    // Keeps the rows in the order received; maxLevel is the last row's level.
    // pf::InvalidOperationException for a table without rows, which the
    // loader treats as any table that fails to build.
    explicit ResearchLevelDB(Model model);

    // The first row of that level; none without one.
    const ResearcherLevelData* GetLevelData(std::int32_t level) const;
    // The first row of level min(level + 1, maxLevel); none without one.
    const ResearcherLevelData* GetNextLevelData(std::int32_t level) const;
    // The level of that much experience: the first row (in list order) whose
    // minExp is at least exp, less one, but at least 1; 0 when exp passes
    // every threshold. So a player is at level L while t(L) < exp <= t(L+1),
    // and the highest level answered is maxLevel - 1 (the screens treat it
    // as the top).
    std::int32_t GetLevel(std::int32_t exp) const;
    // "Icon_Userlevel_01" up to level 10, "_02" to 30, "_03" to 60, "_04" to
    // 90, "_05" above.
    static std::string GetLevelIconName(std::int32_t level);

    const std::vector<ResearcherLevelData> researcherLevels{};
    const std::int32_t maxLevel = 0;
};
PF_JSON_FIELDS(ResearchLevelDB::Model, researcherLevels);
