#pragma once
// What the battle records read of the game-data tables and of the running
// battle, in one place: names of wild animals, items and skills, skin
// pictures, the local nickname and the play mode. A missing table, row or
// battle answers none, an empty text or 0.
#include <cstdint>
#include <string>

#include "core/config/ModelEnums.h"

namespace pf {
class Texture;
} // namespace pf

class ItemData;
struct SkillData;

namespace dw::battle_names {

// The running battle's local nickname; empty without a battle.
std::string MyNickname();
// The running battle's play mode; NONE without a battle.
Duskwarden::Model::PlayMode CurrentPlayMode();
// The name of a wild-animal class (the monster table's first row of it).
std::string MonsterName(std::int32_t monsterClass);
// The item's row; none without one.
const ItemData* ItemRow(std::int32_t itemCode);
// The item's name, and its name in the colour of its grade ("[{1}]{0}[-]");
// empty when the item has no row.
std::string ItemName(std::int32_t itemCode);
std::string ItemGradeColorName(std::int32_t itemCode);
// The skill row of an id; none without one.
const SkillData* Skill(std::int32_t skillId);
// The full-body skin picture of a skin code; none without one.
pf::Texture* SkinTexture(std::int32_t skinCode);

} // namespace dw::battle_names
