/*
 * Answers small questions about a player's record by asking the GameDB tables afresh on each call,
 * keeping nothing between calls. Each lookup tests its table pointer first, so a call made while
 * that table is absent gives the empty answer. Only the mastery grade lookup logs, and only for
 * gaps in the record itself; an absent battle table gives NONE silently.
 */
#include "data/model/PlayerRecordLookups.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "data/model/CharacterAbility.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model::player_lookups {

const PerkData* PerkRow(const std::vector<std::int32_t>& perkIds, std::size_t at) {
    const PerkDB* perks = GameDB::perk();
    // With two ids in the list, position 1 is read and position 2 already gives nullptr.
    if (!perks || perkIds.size() <= at) return nullptr;
    return perks->GetPerkData(perkIds[at]);
}

std::string SkillIcon(std::int32_t skillId) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->GetIconSprite(skillId) : std::string();
}

bool IsPotentialSkill(std::int32_t skillId) {
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(skillId) : nullptr;
    return row && row->holder == SkillHolder::POTENTIAL;
}

VeteranGrade VeteranGradeOf(const std::optional<std::vector<FamiliarityStatus>>& grades, ZuE_WEAPON_TYPE type) {
    const auto warn = [type](const char* what) {
        ZuLogger::LogWarning(std::string("[CharacterAbility] GetVeteranGradeOfEquipedWeapon : ") + what +
                             " is null : type =" + PfEnumTable(type).ToString(type));
    };
    if (!grades) {
        warn("weaponVeteranGrades");
        return VeteranGrade::NONE;
    }
    // If the list holds the weapon type twice, the first entry decides.
    const auto entry = std::find_if(grades->begin(), grades->end(),
                                    [type](const FamiliarityStatus& f) { return f.weaponType == type; });
    if (entry == grades->end()) {
        warn("FamiliarityStatus");
        return VeteranGrade::NONE;
    }
    const BattleDB* table = GameDB::battle();
    return table ? table->GetMasteryRankData(entry->masteryRank).grade : VeteranGrade::NONE;
}

} // namespace Duskwarden::Model::player_lookups
