#include "data/model/BattleTableNames.h"

#include "data/model/GoodsCatalog.h"
#include "data/model/IngameHooks.h"
#include "data/tables/GameDB.h"

namespace dw::battle_names {

std::string MyNickname() {
    const auto& slot = IngameHooks::Get().myNickname;
    return slot ? slot() : std::string();
}

Duskwarden::Model::PlayMode CurrentPlayMode() {
    const auto& slot = IngameHooks::Get().playMode;
    return slot ? static_cast<Duskwarden::Model::PlayMode>(slot()) : Duskwarden::Model::PlayMode::NONE;
}

std::string MonsterName(std::int32_t monsterClass) {
    const MonsterDB* monsters = GameDB::monster();
    return monsters ? monsters->GetName(monsterClass) : std::string();
}

const SkillData* Skill(std::int32_t skillId) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->Find(skillId) : nullptr;
}

pf::Texture* SkinTexture(std::int32_t skinCode) {
    const auto& slot = GoodsCatalog::Get().skinTexture;
    return slot ? slot(skinCode) : nullptr;
}

} // namespace dw::battle_names

namespace dw::battle_names {

// The item table's rows come with the item table's own class; until then no
// item has a row.
const ItemData* ItemRow(std::int32_t) { return nullptr; }
std::string ItemName(std::int32_t) { return std::string(); }
std::string ItemGradeColorName(std::int32_t) { return std::string(); }

} // namespace dw::battle_names
