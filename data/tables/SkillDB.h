#pragma once
// The skill table, in the least form the network session manager uses: the
// rows with their ids, found by row id. The game-data loader fills it from the
// server table "skill" (GameDB::skill).
#include <cstdint>
#include <vector>

#include "platform/lib/Json.h"

struct SkillData {
    std::int32_t id = 0;      // row id: every lookup matches it
    std::int32_t skillId = 0; // presentation id: text keys, icons and the server's potential-skill ids
};
PF_JSON_FIELDS(SkillData, PF_JSON_KEY(id, "rid"), PF_JSON_KEY(skillId, "sid"));

class SkillDB {
public:
    struct Model {
        std::vector<SkillData> skillData;
    };

    SkillDB() = default;
    explicit SkillDB(Model model) : skillData(std::move(model.skillData)) {}

    // The first row whose id equals; none when there is none.
    const SkillData* Find(std::int32_t id) const;

    const std::vector<SkillData> skillData;
};
PF_JSON_FIELDS(SkillDB::Model, skillData);
