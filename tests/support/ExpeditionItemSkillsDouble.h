#pragma once
// A double of the expedition's item-skill table as the skill rows ask it
// (dw::DataExpeditionItemSkills): an item skill exists when `exists` says so;
// without it none does. Set() makes it the role's player until the engine's
// static reset or Clear().
#include <functional>

#include "core/app/Roles.h"
#include "data/tables/DataExpeditionItemSkills.h"

namespace dwtest {

struct ExpeditionItemSkillsDouble : dw::DataExpeditionItemSkills {
    std::function<bool(int skillId)> exists;

    bool Exists(int skillId) const override { return exists && exists(skillId); }

    void Set() { dw::SetRole<dw::DataExpeditionItemSkills>(this); }
    static void Clear() {
        dw::SetRole<dw::DataExpeditionItemSkills>(static_cast<dw::DataExpeditionItemSkills*>(nullptr));
    }
};

} // namespace dwtest
