#pragma once
// What the records of a player (the enemy book's, the observer's) read of
// the game-data tables in the same way: a perk row of the perk list, a
// skill's icon and the mastery grade of a weapon type. A missing table or
// row answers none, an empty text or NONE.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/VeteranGrade.h"

class PerkData;

namespace Duskwarden::Model {

struct FamiliarityStatus;

namespace player_lookups {

// The potential icon of a player whose record names no potential skill.
inline constexpr const char* DefaultPotentialSprite = "SkillIcon_6001";

// The perk row of the id at `at` of the list (0 the main perk, 1 and 2 the
// achievement perks); none when the list is shorter or the perk has no row.
const PerkData* PerkRow(const std::vector<std::int32_t>& perkIds, std::size_t at);

// The icon sprite of the skill's row; empty without a row.
std::string SkillIcon(std::int32_t skillId);

// Whether the skill's row is a potential skill.
bool IsPotentialSkill(std::int32_t skillId);

// The grade of the mastery rank row that the entry of `type` holds; NONE
// without a row, and NONE with a warning when the list or its entry is
// missing ("[CharacterAbility] GetVeteranGradeOfEquipedWeapon : ...").
VeteranGrade VeteranGradeOf(const std::optional<std::vector<FamiliarityStatus>>& grades, ZuE_WEAPON_TYPE type);

} // namespace player_lookups
} // namespace Duskwarden::Model
