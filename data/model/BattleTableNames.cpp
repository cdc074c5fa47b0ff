#include "data/model/BattleTableNames.h"

#include "data/model/DataBattleSession.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"

namespace dw::battle_names {

std::string MyNickname() {
    return RunningBattle::MyNickname();
}

Duskwarden::Model::PlayMode CurrentPlayMode() {
    return static_cast<Duskwarden::Model::PlayMode>(
        RunningBattle::PlayMode(static_cast<int>(Duskwarden::Model::PlayMode::NONE)));
}

std::string MonsterName(std::int32_t monsterClass) {
    const MonsterDB* monsters = GameDB::monster();
    return monsters ? monsters->GetName(monsterClass) : std::string();
}

const SkillData* Skill(std::int32_t skillId) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->Find(skillId) : nullptr;
}

const ItemData* ItemRow(std::int32_t itemCode) {
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    return items && items->TryFind(itemCode, row) ? row : nullptr;
}

std::string ItemName(std::int32_t itemCode) {
    const ItemData* row = ItemRow(itemCode);
    return row ? row->GetItemName() : std::string();
}

std::string ItemGradeColorName(std::int32_t itemCode) {
    const ItemData* row = ItemRow(itemCode);
    return row ? row->GetItemColorName() : std::string();
}

pf::Texture* SkinTexture(std::int32_t skinCode) {
    return CharacterDB::GetSkinTexture(skinCode, false);
}

} // namespace dw::battle_names
