#include "data/tables/SkillDB.h"

const SkillData* SkillDB::Find(std::int32_t id) const {
    for (const SkillData& row : skillData)
        if (row.id == id) return &row;
    return nullptr;
}
