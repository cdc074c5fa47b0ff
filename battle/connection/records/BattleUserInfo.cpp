/*
 * Builds the opponent record of a fight from a player's record, a wild animal's record or a bare
 * skin, copying out the fields shown and then keeping the whole record.
 */
#include "battle/connection/records/BattleUserInfo.h"

#include <utility>

#include "data/model/DataBattleSession.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"

BattleUserInfo::BattleUserInfo(Duskwarden::Model::EnemyInfomation enemy)
    : nickname(enemy.userNickname), skinType(enemy.activeCharacterSkinType), watchWord(enemy.userWatchword),
      transformMode(enemy.transformMode) {
    // Moved last, because the initialisers above still read from the record.
    enemyInfo = std::move(enemy);
}

BattleUserInfo::BattleUserInfo(Duskwarden::Model::MonsterInfomation monster)
    : isMonster(true), monsterClass(monster.monsterClass) {
    const MonsterDB* table = GameDB::monster();
    const auto mode = static_cast<Duskwarden::Model::PlayMode>(dw::RunningBattle::PlayMode());
    if (const MonsterData* row = table ? table->Find(monster.monsterClass, mode) : nullptr) {
        nickname = row->GetName();
        watchWord = row->GetWatchword();
    }
    // Moved after the lookup, which needs the monster's class.
    monsterInfo = std::move(monster);
}

BattleUserInfo BattleUserInfo::FromSkin(std::int32_t skinType) {
    BattleUserInfo info;
    info.skinType = skinType;
    return info;
}
